// The game's start-up through the game's own code, as main() starts it (its
// journal's folder looked at, a career file opened when one is given), ending
// after the main window's first paint instead of running on.

#include "career_file_read_ahead.h"
#include "first_paint.h"
#include "game_start.h"
#include "language_start.h"

#include <QApplication>
#include <QStandardPaths>

#include <cstdio>
#include <cstdlib>
#include <memory>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    setUpApplication();
    std::unique_ptr<CareerFileReadAhead> given;
    if (argc > 1)
        given = std::make_unique<CareerFileReadAhead>(QByteArray(argv[1]));
    startInLanguage(GameLanguage::Japanese);
    plovant::ClockRandomSource random;
    GameStart game(random, TForm2::kTickMs,
                   QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/recovery"));
    // A file that cannot be opened ends the run with its reason, instead of
    // a message box that nobody is there to answer.
    game.files().setComplaint([](QWidget&, const QString&, const QString& text, const QString& reason) {
        std::fprintf(stderr, "%s %s\n", qUtf8Printable(text), qUtf8Printable(reason));
        std::exit(1);
    });
    quitAfterFirstPaint(game.mainWindow());
    game.mainWindow().show();
    const bool restored = game.offerLeftCareer();
    if (!restored && given)
        game.files().openFileAtStart(*given);
    return QApplication::exec();
}
