#include "game_language.h"
#include "game_start.h"
#include "plovant_version.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QtGlobal>

#include <cstdio>
#include <cstring>
#include <optional>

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

    // The game's one option of its own is its language; --help and --version
    // answer and exit before any window exists, and anything else is refused
    // by the parser with its message and a failing status.
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("PLOVANT %1: coach a swimmer through a ten-year career of training and races.")
            .arg(QApplication::applicationVersion()));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption language(QStringLiteral("language"),
                                      QStringLiteral("The game's language: ja (Japanese, the default) or en (English)."),
                                      QStringLiteral("ja|en"), QStringLiteral("ja"));
    parser.addOption(language);
    parser.process(app);
    const std::optional<GameLanguage> chosen = gameLanguageNamed(parser.value(language));
    if (!chosen) {
        std::fprintf(stderr, "plovant: unknown language '%s' for --language (use ja or en)\n",
                     qUtf8Printable(parser.value(language)));
        return 2;
    }
    if (!useGameLanguage(*chosen)) {
        std::fputs("plovant: the English translation is missing from this build\n", stderr);
        return 1;
    }

    plovant::ClockRandomSource random;
    GameStart game(random);
    game.mainWindow().show();
    return QApplication::exec();
}
