// The game's start-up through the game's own code, ending after the main
// window's first paint instead of running on.

#include "first_paint.h"
#include "game_start.h"
#include "language_start.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    setUpApplication();
    startInLanguage(GameLanguage::Japanese);
    plovant::ClockRandomSource random;
    GameStart game(random);
    quitAfterFirstPaint(game.mainWindow());
    game.mainWindow().show();
    return QApplication::exec();
}
