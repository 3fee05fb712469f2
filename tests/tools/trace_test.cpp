// The trace: its events in the game's order with the game's field names,
// replayed through the core to the same career, and the same bytes for the
// same seed and plan.

#include "athlete.h"
#include "meets.h"
#include "sim_test_support.h"
#include "trace_replayer.h"

#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>

namespace plovant::sim::test {
namespace {

// Runs the program with a trace and gives the trace's text.
std::string traceOf(std::vector<std::string> args, const QTemporaryDir& dir)
{
    const std::string path = dir.path().toStdString() + "/trace.jsonl";
    args.insert(args.end(), {"--trace", path});
    const SimRun run = runSimWith(args);
    EXPECT_EQ(run.status, 0) << run.err;
    return readWholeFile(path);
}

std::vector<TraceLine> parsedTrace(const std::string& text)
{
    std::string error;
    std::vector<TraceLine> lines = parseTrace(text, error);
    EXPECT_EQ(error, "");
    return lines;
}

// The members of an event, in the order the line writes them.
void expectMembersInOrder(const TraceLine& line, const std::vector<const char*>& keys)
{
    std::size_t at = 0;
    for (const char* key : keys) {
        const std::size_t found = line.text.find("\"" + std::string(key) + "\":", at);
        ASSERT_NE(found, std::string::npos) << key << " missing or out of order in " << line.text.substr(0, 120);
        at = found;
    }
    EXPECT_EQ(line.json.size(), static_cast<qsizetype>(keys.size())) << line.text.substr(0, 120);
}

const std::vector<const char*> kAthleteKeys{"event", "year", "month", "day", "speed", "stamina", "technique",
                                            "tired", "kickPower", "strokePower", "turnSkill", "diveSkill", "formSkill",
                                            "menuFlags", "wins", "nationalTeam", "mes1", "mes2", "menuEnabled"};
const std::vector<const char*> kLaneKeys{"laneDrawX", "laneTurnX", "laneFrame", "laneProgress", "laneDistance", "laneSpeed",
                                         "laneKick", "laneStroke", "laneStamina", "laneDive", "laneTurn", "laneForm"};
// The seven draws of each lane's set-up, by their n.
constexpr std::array<int, 7> kLaneDraws{1000, 1000, 1000, 46, 10, 1000, 1000};

void expectLanes(const TraceLine& line, int lastLane)
{
    const QJsonArray lanes = line.json["lanes"].toArray();
    ASSERT_EQ(lanes.size(), lastLane + 1) << line.text.substr(0, 120);
    for (const QJsonValue lane : lanes) {
        const QJsonObject columns = lane.toObject();
        ASSERT_EQ(columns.size(), static_cast<qsizetype>(kLaneKeys.size()));
        for (const char* key : kLaneKeys)
            EXPECT_TRUE(columns[key].isDouble()) << key;
    }
}

// Walks a whole trace by the order the game does things in:
//   6 draws, start, 7 draws, setup, tick 1 (the hidden start-up race), then
//   per use of the menu: [on a meet day: 7 draws a lane, setup, ticks 1..k,
//   meet], day — until the day that switches the menu off.
TEST(TraceTest, EventsComeInTheGamesOrderWithItsFields)
{
    QTemporaryDir dir;
    // This plan wins nationals, so every kind of meet is in the trace.
    const std::vector<TraceLine> lines = parsedTrace(traceOf({"--seed", "7", "--train", "1,4,7"}, dir));
    ASSERT_GT(lines.size(), 3600u);
    std::size_t i = 0;
    const auto next = [&](const char* event) -> const TraceLine& {
        static const TraceLine none;
        if (i >= lines.size()) {
            ADD_FAILURE() << "the trace ends where " << event << " should come";
            return none;
        }
        EXPECT_EQ(lines[i].event, event) << "line " << i + 1 << ": " << lines[i].text.substr(0, 120);
        EXPECT_EQ(lines[i].text.rfind(std::string("{\"event\":\"") + event + "\"", 0), 0u) << "event comes first";
        return lines[i++];
    };
    const auto expectDraws = [&](int lastLane) {
        for (int lane = 0; lane <= lastLane; ++lane) {
            for (int n : kLaneDraws) {
                const TraceLine& draw = next("draw");
                EXPECT_EQ(draw.json["n"].toInt(), n);
                EXPECT_GE(draw.json["value"].toInt(), 0);
                EXPECT_LT(draw.json["value"].toInt(), n);
            }
        }
    };
    // Ticks 1, 2, ... until the athlete's progress reaches 100, and only then.
    const auto expectTicks = [&](int lastLane) -> int {
        for (int tick = 1;; ++tick) {
            const TraceLine& line = next("tick");
            if (line.event != "tick")
                return 0;
            expectMembersInOrder(line, {"event", "tick", "rank", "staminaPercent", "rescued", "lanes"});
            EXPECT_EQ(line.json["tick"].toInt(), tick);
            EXPECT_GE(line.json["rank"].toInt(), 1);
            EXPECT_LE(line.json["rank"].toInt(), lastLane + 1);
            expectLanes(line, lastLane);
            if (line.json["lanes"].toArray()[0].toObject()["laneProgress"].toInt() >= 100)
                return line.json["rank"].toInt();
        }
    };

    for (int draw = 0; draw < 6; ++draw)
        EXPECT_EQ(next("draw").json["n"].toInt(), 2000);
    const TraceLine& start = next("start");
    expectMembersInOrder(start, kAthleteKeys);
    EXPECT_EQ(start.json["mes1"].toString(), QString::fromUtf8(kWelcomeMessage)) << "texts are UTF-8";
    EXPECT_EQ(start.json["menuFlags"].toArray().size(), 8);
    expectDraws(0);
    const TraceLine& startup = next("setup");
    expectMembersInOrder(startup, {"event", "meetName", "rivalBase", "raceLength", "lastLane", "lanes"});
    EXPECT_EQ(startup.json["raceLength"].toInt(), 1);
    EXPECT_EQ(startup.json["lastLane"].toInt(), 0);
    expectLanes(startup, 0);
    const TraceLine& startupTick = next("tick");
    EXPECT_EQ(startupTick.json["tick"].toInt(), 1);

    int days = 0;
    std::array<int, 5> meetsSeen{};
    while (i < lines.size() && !HasFailure()) {
        if (lines[i].event == "draw") {
            const int lastLane = lines[i + 7 * 4].event == "setup" ? 3 : (lines[i + 7 * 5].event == "setup" ? 4 : 7);
            expectDraws(lastLane);
            const TraceLine& setup = next("setup");
            EXPECT_EQ(setup.json["lastLane"].toInt(), lastLane);
            const int rank = expectTicks(lastLane);
            const TraceLine& meet = next("meet");
            expectMembersInOrder(meet, {"event", "meetName", "rank"});
            EXPECT_EQ(meet.json["meetName"], setup.json["meetName"]);
            EXPECT_EQ(meet.json["rank"].toInt(), rank) << "the place of the last tick";
            for (std::size_t kind = 0; kind < kMeets.size(); ++kind)
                meetsSeen[kind] += meet.json["meetName"].toString() == QString::fromUtf8(kMeets[kind].meetName) ? 1 : 0;
        }
        const TraceLine& day = next("day");
        expectMembersInOrder(day, kAthleteKeys);
        ++days;
        const bool last = i == lines.size();
        EXPECT_EQ(day.json["menuEnabled"].toBool(), !last);
        if (last) {
            EXPECT_EQ(day.json["year"].toInt(), 10);
            EXPECT_EQ(day.json["month"].toInt(), 8);
            EXPECT_EQ(day.json["day"].toInt(), 1);
        }
    }
    // 9 years and 7 months of 30 days from 1/1/1, less a day for every meet.
    EXPECT_EQ(days + meetsSeen[0] + meetsSeen[1] + meetsSeen[2] + meetsSeen[3] + meetsSeen[4], 9 * 360 + 7 * 30);
    for (std::size_t kind = 0; kind < meetsSeen.size(); ++kind)
        EXPECT_GT(meetsSeen[kind], 0) << kMeets[kind].meetName;
}

struct ReplayCase {
    const char* name;
    std::vector<std::string> args;
    const char* plan; // written to a plan file and passed with --plan when set
};

void PrintTo(const ReplayCase& row, std::ostream* os)
{
    *os << row.name;
}

class ReplayTest : public testing::TestWithParam<ReplayCase> {};

TEST_P(ReplayTest, TracedDrawsAndBoxesPlayTheSameCareerThroughTheCore)
{
    QTemporaryDir dir;
    std::vector<std::string> args = GetParam().args;
    if (GetParam().plan != nullptr) {
        const std::string planPath = dir.path().toStdString() + "/plan.txt";
        writeWholeFile(planPath, GetParam().plan);
        args.insert(args.end(), {"--plan", planPath});
    }
    const std::string trace = traceOf(args, dir);
    const std::vector<TraceLine> lines = parsedTrace(trace);
    const Replay replay = replayTrace(lines);
    EXPECT_EQ(replay.problems, std::vector<std::string>{});

    // Day and tick events first, for a readable failure; then every byte.
    const std::vector<TraceLine> replayed = parsedTrace(replay.trace);
    ASSERT_EQ(replayed.size(), lines.size());
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (lines[k].event == "day" || lines[k].event == "tick") {
            ASSERT_EQ(replayed[k].text, lines[k].text) << "line " << k + 1;
        }
    }
    EXPECT_EQ(replay.trace, trace);
}

const ReplayCase kReplays[] = {
    {"fixed_boxes_with_every_kind_of_meet", {"--seed", "7", "--train", "1,4,7"}, nullptr},
    {"random_plan", {"--seed", "11", "--random-plan"}, nullptr},
    // Rest only: one of its races stalls and is rescued.
    {"rest_only_with_a_rescued_race", {"--seed", "1", "--train", "1"}, nullptr},
    {"plan_file", {"--seed", "3"}, "1/1/2 0,7   # base\n1/5/1 1,4,7\n4/6/15 1\n4/6/21 1,4,7\n8/1/1 2,3,4,5,6\n"},
};

INSTANTIATE_TEST_SUITE_P(Careers, ReplayTest, testing::ValuesIn(kReplays),
                         [](const testing::TestParamInfo<ReplayCase>& row) { return std::string(row.param.name); });

TEST(ReplayTest, RescuedRaceIsInTheRestOnlyTrace)
{
    QTemporaryDir dir;
    const std::vector<TraceLine> lines = parsedTrace(traceOf({"--seed", "1", "--train", "1"}, dir));
    bool before = false;
    bool rescued = false;
    for (const TraceLine& line : lines) {
        if (line.event == "setup")
            before = false;
        if (line.event != "tick")
            continue;
        const bool now = line.json["rescued"].toBool();
        EXPECT_TRUE(now || !before) << "once rescued, a race stays rescued";
        rescued = rescued || now;
        before = now;
    }
    EXPECT_TRUE(rescued);
}

// The replay is only worth something if it notices a change: one rival's
// draw altered in the first meet gives other ticks, and R(n) asked with an
// n the trace does not have is reported.
TEST(ReplayTest, AlteredDrawChangesTheReplayedTicks)
{
    QTemporaryDir dir;
    const std::string trace = traceOf({"--seed", "7", "--train", "1,4,7"}, dir);
    std::vector<TraceLine> lines = parsedTrace(trace);
    std::size_t firstMeetDraw = 0;
    for (std::size_t k = 16; k < lines.size() && firstMeetDraw == 0; ++k)
        firstMeetDraw = lines[k].event == "draw" ? k : 0;
    ASSERT_NE(firstMeetDraw, 0u);
    // Lane 1's kick: the eighth draw of the meet.
    TraceLine& kick = lines[firstMeetDraw + 7];
    ASSERT_EQ(kick.json["n"].toInt(), 1000);
    kick.json["value"] = (kick.json["value"].toInt() + 500) % 1000;
    const Replay changed = replayTrace(lines);
    EXPECT_NE(changed.trace, trace);

    lines = parsedTrace(trace);
    lines[firstMeetDraw + 3].json["n"] = 47;
    const Replay misaligned = replayTrace(lines);
    ASSERT_FALSE(misaligned.problems.empty());
    EXPECT_NE(misaligned.problems.front().find("R(46) asked, the trace has R(47)"), std::string::npos) << misaligned.problems.front();
}

TEST(TraceTest, SameSeedAndPlanGiveTheSameBytes)
{
    QTemporaryDir first;
    QTemporaryDir second;
    const std::vector<std::string> args{"--seed", "123456789", "--random-plan"};
    const std::string a = traceOf(args, first);
    const std::string b = traceOf(args, second);
    ASSERT_FALSE(a.empty());
    EXPECT_TRUE(a == b) << "the traces differ";
    EXPECT_EQ(runSimWith(args).out, runSimWith(args).out);

    QTemporaryDir other;
    EXPECT_NE(traceOf({"--seed", "123456790", "--random-plan"}, other), a) << "the seed matters";
}

} // namespace
} // namespace plovant::sim::test
