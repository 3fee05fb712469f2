#include "game_start.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    setUpApplication();
    GameStart game;
    game.mainWindow().show();
    return QApplication::exec();
}
