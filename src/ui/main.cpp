#include "game_start.h"
#include "plovant_version.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QtGlobal>

#include <cstring>

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
namespace {

// Whether the command line asks for the help or the version, which only
// print. The parser decides for real once the application exists; this only
// picks where that application can come up.
bool asksForHelpOrVersion(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        for (const char* option : {"-h", "--help", "--help-all", "-v", "--version"}) {
            if (std::strcmp(argv[i], option) == 0)
                return true;
        }
    }
    return false;
}

} // namespace
#endif

int main(int argc, char* argv[])
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // Answering --help or --version needs no window. Where there is no X11
    // or Wayland display at all (a terminal over ssh, a build machine) the
    // usual platform would stop the program before it could answer, so
    // those come up on Qt's display-less platform instead.
    if (asksForHelpOrVersion(argc, argv) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif

    QApplication app(argc, argv);
    setUpApplication();
    QApplication::setApplicationVersion(QStringLiteral(PLOVANT_VERSION));

    // A saved career's file is the one argument; --help and --version answer and
    // exit before any window exists, and anything else is refused by the
    // parser with its message and a failing status.
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("PLOVANT %1: coach a swimmer through a ten-year career of training and races.")
            .arg(QApplication::applicationVersion()));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("A saved career (.plovant) to go on with."),
                                 QStringLiteral("[FILE]"));
    parser.process(app);

    plovant::ClockRandomSource random;
    GameStart game(random);
    game.mainWindow().show();
    // A file that cannot be opened is told; the fresh career stays.
    if (!parser.positionalArguments().isEmpty())
        game.files().openFile(parser.positionalArguments().constFirst());
    return QApplication::exec();
}
