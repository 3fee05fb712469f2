#include "game_start.h"
#include "plovant_version.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    setUpApplication();
    QApplication::setApplicationVersion(QStringLiteral(PLOVANT_VERSION));

    // The game takes no options of its own; --help and --version answer and
    // exit before any window exists, and anything else is refused by the
    // parser with its message and a failing status.
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("PLOVANT %1: coach a swimmer through a ten-year career of training and races.")
            .arg(QApplication::applicationVersion()));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.process(app);

    plovant::ClockRandomSource random;
    GameStart game(random);
    game.mainWindow().show();
    return QApplication::exec();
}
