#include "career_file_read_ahead.h"
#include "game_language.h"
#include "game_start.h"
#include "language_start.h"
#include "plovant_version.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QSessionManager>
#include <QStandardPaths>
#include <QtGlobal>

#include <cstdio>
#include <memory>
#include <optional>

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
namespace {

// Whether the command line only prints: the help, the version, or why it is
// refused. The parser decides for real once the application exists; this
// only picks where that application can come up.
bool onlyPrints(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption language(QStringLiteral("language"), QString(), QStringLiteral("ja|en"));
    parser.addOption(language);
    return !parser.parse(arguments) || parser.isSet(help) || parser.isSet(version) ||
           parser.isSet(QStringLiteral("help-all")) || parser.positionalArguments().size() > 1 ||
           (parser.isSet(language) && !gameLanguageNamed(parser.value(language)));
}

} // namespace
#endif

namespace {

// The command line's file by the bytes the system gave: Qt's decoded
// arguments lose a name that is not UTF-8, and open another file or none.
QByteArray nativeArgument(int argc, char* argv[], const QString& decoded)
{
    for (int i = argc - 1; i > 0; --i) {
        if (QString::fromLocal8Bit(argv[i]) == decoded)
            return QByteArray(argv[i]);
    }
    return QFile::encodeName(decoded);
}

} // namespace

int main(int argc, char* argv[])
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // Answering --help or --version, or refusing an option, needs no window.
    // Where there is no X11 or Wayland display at all (a terminal over ssh, a
    // build machine) the usual platform would stop the program before it
    // could answer, so those come up on Qt's display-less platform instead.
    const bool withoutDisplay = qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
                                qEnvironmentVariableIsEmpty("DISPLAY") &&
                                qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && onlyPrints(argc, argv);
    if (withoutDisplay)
        qputenv("QT_QPA_PLATFORM", "offscreen");
#else
    const bool withoutDisplay = false;
#endif

    QApplication app(argc, argv);
    setUpApplication();
    QApplication::setApplicationVersion(QStringLiteral(PLOVANT_VERSION));

    // A saved career's file is the one argument and the game's own option
    // is its language; --help and --version answer and exit before any
    // window exists, and anything else is refused with one line and status
    // 2, as plovant-sim refuses a bad command line.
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
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("A saved career (.plovant) to go on with."),
                                 QStringLiteral("[FILE]"));
    if (!parser.parse(QApplication::arguments())) {
        std::fprintf(stderr, "plovant: %s (see --help)\n", qPrintable(parser.errorText()));
        return 2;
    }
    if (parser.positionalArguments().size() > 1) {
        std::fprintf(stderr, "plovant: one career file at most (see --help)\n");
        return 2;
    }
    parser.process(app);
    const std::optional<GameLanguage> chosen = gameLanguageNamed(parser.value(language));
    if (!chosen) {
        std::fprintf(stderr, "plovant: unknown language '%s' for --language (use ja or en)\n",
                     qUtf8Printable(parser.value(language)));
        return 2;
    }
    // Qt's own options (-style ...) read as ours before the application took
    // them away: without a display there is still nowhere to play.
    if (withoutDisplay) {
        std::fprintf(stderr, "plovant: no display to open the game's window on (DISPLAY and WAYLAND_DISPLAY are unset)\n");
        return 1;
    }
    // The file is read while the window is built; it waits to be shown.
    std::unique_ptr<CareerFileReadAhead> given;
    if (!parser.positionalArguments().isEmpty())
        given = std::make_unique<CareerFileReadAhead>(nativeArgument(argc, argv, parser.positionalArguments().constFirst()));
    if (!startInLanguage(*chosen)) {
        std::fputs("plovant: the English translation is missing from this build\n", stderr);
        return 1;
    }

    plovant::ClockRandomSource random;
    // The journal of unsaved days lives in the game's own data folder,
    // never beside the player's files.
    GameStart game(random, TForm2::kTickMs,
                   QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/recovery"));
    game.mainWindow().show();
    // A career a crash left unsaved is asked about first, a file given or
    // not; brought back, it is the one played, and the file waits.
    const bool restored = game.offerLeftCareer();
    // A file that cannot be opened is told; the fresh career stays.
    if (!restored && given)
        game.files().openFileAtStart(*given);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &app, [&game](QSessionManager& manager) {
        const bool mayAsk = manager.allowsInteraction();
        const bool goAhead = game.commitData(mayAsk);
        if (mayAsk)
            manager.release();
        if (!goAhead)
            manager.cancel();
    });
    return QApplication::exec();
}
