// A debug look at the race window: a fresh athlete from a seed, entered in a
// chosen meet, raced at the game's normal pace or one chosen with --pace.
// With --screenshot it saves the window after a while and quits, for
// screenshots under xvfb-run.

#include "athlete.h"
#include "lane_table.h"
#include "meets.h"
#include "race_window.h"
#include "random_source.h"
#include "shared_race.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QPixmap>
#include <QTextStream>
#include <QTimer>

#include <cstdio>
#include <optional>
#include <utility>

namespace {

// Names match exactly, capitals included; anything else gives nullopt, which main turns into an
// error.
std::optional<plovant::MeetKind> meetKindNamed(const QString& name)
{
    static const std::pair<const char*, plovant::MeetKind> kNames[] = {
        {"local", plovant::MeetKind::Local},       {"national", plovant::MeetKind::National},
        {"olympics", plovant::MeetKind::Olympics}, {"world", plovant::MeetKind::World},
        {"panpacific", plovant::MeetKind::PanPacific},
    };
    for (const auto& [text, kind] : kNames) {
        if (name == QLatin1String(text))
            return kind;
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

// The meet's years joined by spaces, for the message that refuses a year it is not held in.
QString heldYears(const plovant::Meet& meet)
{
    QStringList years;
    for (int i = 0; i < meet.yearCount; ++i)
        years << QString::number(meet.years[i].year);
    return years.join(QLatin1Char(' '));
}

// Returns the exit code, so that main can report and leave in one statement. 2 marks a bad command
// line, apart from the 1 of a screenshot that could not be saved.
int fail(const QString& message)
{
    QTextStream(stderr) << "plovant-race-preview: " << message << '\n';
    return 2;
}

} // namespace

// Checks the whole command line before anything is created, then sets up the athlete, the shared
// race and the window in that order, and leaves the rest to the event loop. The window and both
// lambdas refer to these locals, which works because they live until exec() returns.
int main(int argc, char* argv[])
{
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
    // showHelp() ends the process. It is asked for before the values are checked, so --help works
    // beside an unknown meet or year.
    if (parser.isSet(helpOption))
        parser.showHelp(0);
    if (!parser.positionalArguments().isEmpty())
        return fail(QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().constFirst()));

    const std::optional<plovant::MeetKind> kind = meetKindNamed(parser.value(meetOption));
    if (!kind)
        return fail(QStringLiteral("unknown meet '%1'").arg(parser.value(meetOption)));
    const plovant::Meet& meet = plovant::meetOf(*kind);

    // Starts true because no conversion runs when --year is absent and the meet's first year is
    // taken; each later conversion sets it afresh.
    bool ok = true;
    const std::int32_t year =
        parser.isSet(yearOption) ? parser.value(yearOption).toInt(&ok) : meet.years[0].year;
    if (!ok)
        return fail(QStringLiteral("--year needs a number"));
    // Null means the meet has no row for that year; past the check, the row can be dereferenced
    // for the entry.
    const plovant::MeetYear* row = plovant::meetYear(meet, year);
    if (row == nullptr)
        return fail(QStringLiteral("%1 is held in years %2 only").arg(parser.value(meetOption), heldYears(meet)));
    // Unsigned, so a negative seed is refused here as much as a word is; 0 is accepted.
    const std::uint32_t seed = parser.value(seedOption).toUInt(&ok);
    if (!ok)
        return fail(QStringLiteral("--seed needs a number"));
    const std::optional<RacePace> pace = paceNamed(parser.value(paceOption));
    if (!pace)
        return fail(QStringLiteral("--pace is 1, 4, 16 or finish"));
    // 0 is allowed and takes the picture as soon as the event loop gets to it.
    const int afterMs = parser.value(afterOption).toInt(&ok);
    if (!ok || afterMs < 0)
        return fail(QStringLiteral("--after-ms needs a number of milliseconds"));

    // A seeded source never reseeds from the clock, so a seed replays its race.
    plovant::SeededRandomSource random(seed);
    plovant::Athlete athlete;
    // Draws from the same source that the window later uses to set up the race, so moving or
    // adding a draw changes the race a seed gives. The date is written afterwards, so it is the
    // meet's whatever the creation left there.
    plovant::createAthlete(athlete, random);
    athlete.year = year;
    athlete.month = meet.month;
    athlete.day = meet.day;
    plovant::enterMeet(athlete, meet, *row);

    SharedRace shared;
    // As a pace chosen in an earlier race of the run would.
    shared.setPace(*pace);
    // A reference, not a copy: the lambdas below print the tick count as it stands when they run.
    const plovant::RaceState& race = shared.state();
    // The constructor reads the pace from the shared race, sets up the lanes and starts the timer,
    // so the pace has to be in place before this line. Ticks begin to run only with the event
    // loop.
    TForm2 window(shared, athlete, random);
    // Reached when the window is done, by End or its keys after the finish. Closing it before the
    // screenshot is due quits without saving one.
    QObject::connect(&window, &QDialog::finished, &app, [&] {
        std::printf("place %d after %d ticks\n", static_cast<int>(window.rank()), static_cast<int>(race.ticks));
        QApplication::quit();
    });

    const QString screenshot = parser.value(screenshotOption);
    if (!screenshot.isEmpty()) {
        // At ×1, with 100 ms a tick, the default 2500 ms falls near tick 25; ×4 is near tick 100
        // and ×16 near 400, unless the race finishes sooner.
        QTimer::singleShot(afterMs, &app, [&] {
            // The format is named, so the file is a PNG whatever its extension.
            const bool saved = window.grab().save(screenshot, "PNG");
            std::printf("%s %s after %d ticks\n", saved ? "saved" : "could not save",
                        qPrintable(screenshot), static_cast<int>(race.ticks));
            // Leaves the event loop with the code that main returns, so a script can tell a failed
            // save from a good one.
            QApplication::exit(saved ? 0 : 1);
        });
    }
    // The first show builds the window's controls and surfaces. With --pace finish, the first
    // timer event then runs the whole race at once.
    window.show();
    return app.exec();
}
