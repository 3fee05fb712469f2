/*
 * Plays a recorded career again from its own trace. parseTrace turns the text into events;
 * replayTrace collects the draws and menu boxes from them, then drives the core with both. The
 * random source, the meet race and the replay share one TraceWriter, so draws, set-ups, ticks and
 * days land in a single stream in the order they happen. Where the core asks for other draws than
 * the trace holds, a problem is noted and the replay goes on.
 */
#include "trace_replayer.h"

#include "career.h"
#include "race_canvas.h"
#include "race_setup.h"
#include "race_tick.h"
#include "random_source.h"
#include "trace_writer.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <deque>
#include <sstream>

namespace plovant::sim::test {

namespace {

struct Draw {
    std::int32_t n;
    std::int32_t value;
};

// Hands out the traced draws in order and writes each one as it goes, as the
// sim's tracing source does; a draw asked with another n is a problem.
class ReplayRandomSource final : public RandomSource {
public:
    ReplayRandomSource(std::deque<Draw> draws, TraceWriter& writer, std::vector<std::string>& problems)
        : draws_(std::move(draws)), writer_(writer), problems_(problems)
    {
    }

    std::int32_t R(std::int32_t n) override
    {
        ++asked_;
        // Past the end of the trace the core still needs a number: it gets 0, and no draw line is
        // written, so the replayed trace comes out different as well.
        if (draws_.empty()) {
            problems_.push_back("draw " + std::to_string(asked_) + ": R(" + std::to_string(n) + ") asked after the trace's last draw");
            return 0;
        }
        const Draw draw = draws_.front();
        draws_.pop_front();
        // The traced value is used even when n differs, which keeps later draws in step. The line
        // is written with the n that was asked: a trace altered to 47 where the core asks R(46)
        // gives a line with 46.
        if (draw.n != n)
            problems_.push_back("draw " + std::to_string(asked_) + ": R(" + std::to_string(n) + ") asked, the trace has R(" +
                                std::to_string(draw.n) + ")");
        writer_.drawn(n, draw.value);
        return draw.value;
    }

    std::size_t left() const { return draws_.size(); }

private:
    std::deque<Draw> draws_;
    TraceWriter& writer_;
    std::vector<std::string>& problems_;
    std::size_t asked_ = 0;
};

// A meet's race as the race window runs it, written step by step.
class ReplayMeetRace final : public MeetRace {
public:
    ReplayMeetRace(RandomSource& random, TraceWriter& writer) : random_(random), writer_(writer) {}

    std::int32_t raceMeet(RaceState& race, const Athlete& athlete) override
    {
        NullRaceCanvas canvas;
        raceSetup(race, athlete, random_);
        writer_.raceSetUp(race, athlete);
        while (!race.finished) {
            raceTick(race, athlete, canvas);
            writer_.raceTicked(race);
        }
        writer_.meetRaced(race);
        return race.rank;
    }

private:
    RandomSource& random_;
    TraceWriter& writer_;
};

} // namespace

// A blank line counts as an error too, but the newline that ends the last line does not start
// another one. On success error is left as the caller passed it.
std::vector<TraceLine> parseTrace(const std::string& text, std::string& error)
{
    std::vector<TraceLine> lines;
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(line), &parseError);
        if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
            error = "line " + std::to_string(number) + " is not a JSON object: " + line.substr(0, 80);
            return {};
        }
        const QJsonObject json = document.object();
        lines.push_back({line, json, json["event"].toString().toStdString()});
    }
    return lines;
}

Replay replayTrace(const std::vector<TraceLine>& lines)
{
    std::deque<Draw> draws;
    std::vector<TrainingSelection> days;
    for (const TraceLine& line : lines) {
        if (line.event == "draw")
            draws.push_back({line.json["n"].toInt(), line.json["value"].toInt()});
        // The trace has a day's event after the draws and ticks of its meet, yet playDay needs the
        // boxes first, so they are gathered before the replay starts.
        if (line.event == "day") {
            TrainingSelection boxes{};
            const QJsonArray flags = line.json["menuFlags"].toArray();
            // Flags missing from the array leave their boxes unticked, and flags beyond
            // kTrainingItemCount are ignored.
            for (qsizetype i = 0; i < flags.size() && i < kTrainingItemCount; ++i)
                boxes[static_cast<std::size_t>(i)] = flags[i].toInt() == 1;
            days.push_back(boxes);
        }
    }

    Replay replay;
    std::ostringstream out;
    TraceWriter writer(out);
    ReplayRandomSource random(std::move(draws), writer, replay.problems);

    Athlete athlete;
    RaceState race;
    // The draws are handed out by position alone, so the calls from here on must keep the order of
    // the recorded run: athlete, start-up race, then the days.
    createAthlete(athlete, random);
    writer.athleteCreated(athlete);
    // The hidden start-up race: its set-up and its one tick.
    NullRaceCanvas canvas;
    raceSetup(race, athlete, random);
    writer.raceSetUp(race, athlete);
    raceTick(race, athlete, canvas);
    writer.raceTicked(race);

    // The days through the core's career, from the start replayed here step
    // by step.
    Career career(athlete, race, {});
    ReplayMeetRace meetRace(random, writer);
    for (const TrainingSelection& boxes : days) {
        const DayOutcome outcome = career.playDay(boxes, meetRace);
        if (!outcome.advanced)
            replay.problems.push_back("a day event after the career had ended");
        writer.dayPlayed(career.athlete(), outcome);
    }
    // Draws left over mean the core asked for fewer than the recorded run did, which no single R
    // call can notice.
    if (random.left() != 0)
        replay.problems.push_back(std::to_string(random.left()) + " traced draws were never asked for");
    replay.trace = out.str();
    return replay;
}

} // namespace plovant::sim::test
