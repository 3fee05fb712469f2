#include "output_file.h"
#include "sim_app.h"

#include <csignal>
#include <exception>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#ifdef PLOVANT_SIM_CHART
#include "game_language.h"

#include <QGuiApplication>
#endif
#ifdef _WIN32
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#endif

namespace {

#ifdef PLOVANT_SIM_CHART
// Qt's start-up notes (a missing runtime directory and the like) say nothing
// about the chart; only the sim's own one-line messages belong on stderr.
void dropQtNotes(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        qt_message_output(type, context, message);
}

bool asksForChart(const std::vector<std::string>& args)
{
    for (const std::string& arg : args) {
        if (arg == "--chart" || arg.rfind("--chart=", 0) == 0)
            return true;
    }
    return false;
}

// The word given to --language, as --language=en or --language en; runSim
// checks it with every other option and refuses a bad one.
std::string askedLanguage(const std::vector<std::string>& args)
{
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i].rfind("--language=", 0) == 0)
            return args[i].substr(std::string("--language=").size());
        if (args[i] == "--language" && i + 1 < args.size())
            return args[i + 1];
    }
    return {};
}

// The chart's fonts need an application object. Its platform is the
// offscreen one, named on its own command line (which outranks
// QT_QPA_PLATFORM): any other, xcb without a DISPLAY say, would end the
// program as the application starts, after the whole career was played.
// `qtArgc` and `qtArgv` must outlive the application.
std::unique_ptr<QGuiApplication> chartApplication(const std::vector<std::string>& args, int& qtArgc, char** qtArgv)
{
    if (!asksForChart(args))
        return nullptr;
    qInstallMessageHandler(dropQtNotes);
    auto app = std::make_unique<QGuiApplication>(qtArgc, qtArgv);
    // The chart's labels in English come through the game's own translation,
    // which needs the application to hang on.
    if (gameLanguageNamed(QString::fromStdString(askedLanguage(args))) == GameLanguage::English &&
        !useGameLanguage(GameLanguage::English))
        throw std::runtime_error("the English translation is missing from this build");
    return app;
}
#endif

} // namespace

int main(int argc, char* argv[])
{
#ifdef SIGPIPE
    // A reader that went away (plovant-sim | head -1) is a failed write, told
    // in one line with exit status 1, not a silent death by signal.
    std::signal(SIGPIPE, SIG_IGN);
#endif
#ifdef _WIN32
    // The summary's lines end in LF on every system, as the files it is
    // compared with do; a text-mode stdout would make them CRLF.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
    if (!plovant::reserveStandardDescriptors()) {
        std::cerr << "plovant-sim: cannot write to standard output: it is closed\n";
        return 1;
    }
    // Bad input is answered inside runSim; what still escapes (no memory)
    // ends the run with one line too, never an abort.
    int status = 1;
    try {
        std::vector<std::string> args(argv + 1, argv + argc);
#ifdef PLOVANT_SIM_CHART
        char platformOption[] = "-platform";
        char platformName[] = "offscreen";
        char* qtArgv[] = {argv[0], platformOption, platformName, nullptr};
        int qtArgc = 3;
        const std::unique_ptr<QGuiApplication> app = chartApplication(args, qtArgc, qtArgv);
#endif
        status = plovant::sim::runSim(args, std::cout, std::cerr, plovant::sim::standardErrorIsTerminal());
    } catch (const std::exception& error) {
        std::cerr << "plovant-sim: " << error.what() << '\n';
        return 1;
    }
    return plovant::sim::finishStandardOutput(status, std::cerr);
}
