// A debug look at the race window: a fresh athlete from a seed, entered in a
// chosen meet, raced at the game's normal pace or one chosen with --pace.
// With --screenshot it saves the window after a while and quits, for
// screenshots under xvfb-run.

#include "athlete.h"
#include "lane_table.h"
#include "meets.h"
#include "output_file.h"
#include "race_window.h"
#include "random_source.h"
#include "shared_race.h"
#include "shown_text.h"

#include <QApplication>
#include <QBuffer>
#include <QCommandLineParser>
#include <QFile>
#include <QPixmap>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A meet by its English name, in any case and with or without its hyphen:
// local, national, olympics, world, panpacific.
std::optional<plovant::MeetKind> meetKindNamed(const QString& name)
{
    const auto folded = [](QString text) { return text.remove(QLatin1Char('-')).toCaseFolded(); };
    for (const plovant::Meet& meet : plovant::kMeets) {
        if (folded(name) == folded(QString::fromLatin1(meet.englishName)))
            return meet.kind;
    }
    return std::nullopt;
}

std::optional<RacePace> paceNamed(const QString& name)
{
    static const std::pair<const char*, RacePace> kNames[] = {
        {"1", RacePace::Times1}, {"4", RacePace::Times4}, {"16", RacePace::Times16}, {"finish", RacePace::ToTheFinish},
    };
    for (const auto& [text, pace] : kNames) {
        if (name == QLatin1String(text))
            return pace;
    }
    return std::nullopt;
}

QString heldYears(const plovant::Meet& meet)
{
    QStringList years;
    for (int i = 0; i < meet.yearCount; ++i)
        years << QString::number(meet.years[i].year);
    return years.join(QLatin1Char(' '));
}

// One line on stderr; `line` shows its values escaped already.
int report(const std::string& line, int status)
{
    std::fprintf(stderr, "plovant-race-preview: %s\n", line.c_str());
    return status;
}

// One line on stderr, whatever a value in the message holds.
int fail(const QString& message)
{
    return report(plovant::shownText(message.toStdString()), 2);
}

// The screenshot's name as the bytes given. The parser holds it decoded, and
// a name that is not UTF-8 does not survive decoding: it would be saved under
// another name.
std::string screenshotName(const std::vector<std::string>& arguments, const QString& decoded)
{
    std::string name = QFile::encodeName(decoded).toStdString();
    const std::string option = "--screenshot";
    for (std::size_t i = 1; i < arguments.size() && arguments[i] != "--"; ++i) {
        std::string given;
        if (arguments[i] == option && i + 1 < arguments.size())
            given = arguments[i + 1];
        else if (arguments[i].rfind(option + "=", 0) == 0)
            given = arguments[i].substr(option.size() + 1);
        else
            continue;
        if (QString::fromLocal8Bit(given.c_str()) == decoded)
            name = given;
    }
    return name;
}

// Whether `name` is where standard output goes, so that the picture would be
// mixed with the lines the preview prints. The null device mixes nothing.
bool isStandardOutput(const std::string& name)
{
    struct stat out {};
    struct stat named {};
    if (::fstat(STDOUT_FILENO, &out) != 0 || ::stat(name.c_str(), &named) != 0)
        return false;
    if (named.st_dev != out.st_dev || named.st_ino != out.st_ino)
        return false;
    return !S_ISCHR(named.st_mode) || ::isatty(STDOUT_FILENO) != 0;
}

// The window as PNG bytes, written whole or not at all.
bool saveScreenshot(const QPixmap& shot, plovant::OutputFile& file, std::string& error)
{
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !shot.save(&buffer, "PNG")) {
        error = "cannot encode the picture";
        return false;
    }
    file.write(std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
    return file.commit(error);
}

} // namespace

int main(int argc, char* argv[])
{
    if (!plovant::reserveStandardDescriptors())
        return report("cannot write to standard output: it is closed", 1);
    // A reader that has gone is a failed write, told as one, never a silent
    // end by the signal.
    std::signal(SIGPIPE, SIG_IGN);
    const std::vector<std::string> arguments(argv, argv + argc);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("plovant-race-preview"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Opens the race window for one meet."));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption meetOption(QStringLiteral("meet"),
        QStringLiteral("local, national, olympics, world or panpacific (default national)."), QStringLiteral("name"),
        QStringLiteral("national"));
    const QCommandLineOption yearOption(QStringLiteral("year"),
        QStringLiteral("Career year of the meet (default: its first year)."), QStringLiteral("N"));
    const QCommandLineOption seedOption(QStringLiteral("seed"),
        QStringLiteral("Seed for the athlete and the rivals (default 1)."), QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption screenshotOption(QStringLiteral("screenshot"),
        QStringLiteral("Save the window as a PNG and quit."), QStringLiteral("file"));
    const QCommandLineOption afterOption(QStringLiteral("after-ms"),
        QStringLiteral("When to take the screenshot (default 2500)."), QStringLiteral("ms"), QStringLiteral("2500"));
    const QCommandLineOption paceOption(QStringLiteral("pace"),
        QStringLiteral("1, 4, 16 or finish: the race at x1, x4, x16 or straight to the finish (default 1)."),
        QStringLiteral("pace"), QStringLiteral("1"));
    parser.addOptions({meetOption, yearOption, seedOption, screenshotOption, afterOption, paceOption});
    // Not process(): its errors exit with 1, and a bad command line is 2 here.
    if (!parser.parse(QApplication::arguments()))
        return fail(parser.errorText());
    if (parser.isSet(helpOption))
        parser.showHelp(0);
    if (!parser.positionalArguments().isEmpty())
        return fail(QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().constFirst()));

    const std::optional<plovant::MeetKind> kind = meetKindNamed(parser.value(meetOption));
    if (!kind)
        return fail(QStringLiteral("unknown meet '%1'").arg(parser.value(meetOption)));
    const plovant::Meet& meet = plovant::meetOf(*kind);

    bool ok = true;
    const std::int32_t year =
        parser.isSet(yearOption) ? parser.value(yearOption).toInt(&ok) : meet.years[0].year;
    if (!ok)
        return fail(QStringLiteral("--year needs a number"));
    const plovant::MeetYear* row = plovant::meetYear(meet, year);
    if (row == nullptr)
        return fail(QStringLiteral("%1 is held in years %2 only").arg(parser.value(meetOption), heldYears(meet)));
    const std::uint32_t seed = parser.value(seedOption).toUInt(&ok);
    if (!ok)
        return fail(QStringLiteral("--seed needs a number"));
    const std::optional<RacePace> pace = paceNamed(parser.value(paceOption));
    if (!pace)
        return fail(QStringLiteral("--pace is 1, 4, 16 or finish"));
    const int afterMs = parser.value(afterOption).toInt(&ok);
    if (!ok || afterMs < 0)
        return fail(QStringLiteral("--after-ms needs a number of milliseconds"));

    // A seeded source never reseeds from the clock, so a seed replays its race.
    plovant::SeededRandomSource random(seed);
    plovant::Athlete athlete;
    plovant::createAthlete(athlete, random);
    athlete.year = year;
    athlete.month = meet.month;
    athlete.day = meet.day;
    plovant::enterMeet(athlete, meet, *row);

    SharedRace shared;
    // As a pace chosen in an earlier race of the run would.
    shared.setPace(*pace);
    plovant::RaceState race;
    TForm2 window(shared, race, athlete, random);
    QObject::connect(&window, &QDialog::finished, &app, [&] {
        std::printf("place %d after %d ticks\n", static_cast<int>(window.rank()), static_cast<int>(race.ticks));
        QApplication::quit();
    });

    // The new file is made before the race starts, so a folder that cannot
    // be written is told at once; the named file is only replaced when the
    // whole picture is written.
    std::unique_ptr<plovant::OutputFile> screenshot;
    if (parser.isSet(screenshotOption)) {
        const std::string name = screenshotName(arguments, parser.value(screenshotOption));
        if (name.empty())
            return report("--screenshot needs a file name", 2);
        if (isStandardOutput(name))
            return report("--screenshot " + plovant::shownText(name) +
                              " is standard output, where the preview tells what it did: give it a file of its own",
                          2);
        std::string error;
        if (!(screenshot = plovant::OutputFile::open(name, error)))
            return report("--screenshot " + plovant::shownText(name) + ": cannot write the file: " + error, 2);
        QTimer::singleShot(afterMs, &app, [&] {
            std::string why;
            if (!saveScreenshot(window.grab(), *screenshot, why)) {
                report("cannot save the screenshot to " + plovant::shownText(screenshot->path()) + ": " + why, 1);
                QApplication::exit(1);
                return;
            }
            std::printf("saved %s after %d ticks\n", plovant::shownText(screenshot->path()).c_str(),
                        static_cast<int>(race.ticks));
            QApplication::exit(0);
        });
    }
    window.show();
    const int status = app.exec();
    // What was printed is only written out here: a full disk or a closed
    // pipe is a failure too.
    if (std::fflush(stdout) != 0 && status == 0)
        return report("cannot write to standard output: " + plovant::systemReason(errno), 1);
    return status;
}
