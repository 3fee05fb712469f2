/*
 * Plays whole careers from fixed seeds and training boxes, then checks that what the history kept
 * is enough to work out each race and each day again. A wrapper round the headless race notes how
 * every race really ended, and the replayed races are held against those notes. The facts derived
 * for meets and days are checked for consistency and against the athlete's own record. A last test
 * makes sure that the chosen careers reach the unusual races at all.
 */
#include "career.h"
#include "career_record.h"
#include "headless_race.h"
#include "race_replay.h"
#include "random_source.h"
#include "row_name.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <vector>

namespace plovant {
namespace {

TrainingSelection ticked(std::initializer_list<int> items)
{
    TrainingSelection boxes{};
    for (const int item : items)
        boxes[static_cast<std::size_t>(item)] = true;
    return boxes;
}

// How a meet's race ran in the career, as the race left the lane table.
struct RaceRan {
    std::int32_t place, ticks;
    bool rescued;
};

// The game's headless race, noting how each race ended.
class NotingMeetRace final : public MeetRace {
public:
    explicit NotingMeetRace(RandomSource& random) : headless_(random) {}
    std::int32_t raceMeet(RaceState& race, const Athlete& athlete) override
    {
        const std::int32_t place = headless_.raceMeet(race, athlete);
        // The tick count and rescue flag are read after the race has run, because they describe
        // its end.
        ran.push_back({place, race.ticks, race.rescued});
        return place;
    }
    // In the order the meets were held, so index i here matches meet i of the history.
    std::vector<RaceRan> ran;

private:
    HeadlessMeetRace headless_;
};

struct CareerCase {
    const char* name;
    std::uint32_t seed;
    // Copying a row copies only a view of these items. The items of kCareers live as long as the
    // program, but a row kept from a temporary list would dangle.
    std::initializer_list<int> boxes;
};

void PrintTo(const CareerCase& row, std::ostream* out) { *out << row.name; }

constexpr CareerCase kCareers[] = {
    {"seed7_rest_crawl_weights", 7, {1, 4, 7}},
    {"seed7_turn_kick_form", 7, {2, 3, 6}},
    // Far past the warning every day: handicapped races.
    {"seed3_all_eight", 3, {0, 1, 2, 3, 4, 5, 6, 7}},
    {"seed11_weights_only", 11, {7}},
    {"seed5_kick_underwater", 5, {3, 5}},
    // The kick falls below 0: races stall under water and are rescued.
    {"seed1_running_only", 1, {0}},
    {"seed3_running_and_weights", 3, {0, 7}},
};

struct PlayedCareer {
    Career career;
    std::vector<RaceRan> ran;
};

// The start and all races draw in turn from one source, so seed and boxes fix the whole career.
// The start must come first, as it takes the first draws.
PlayedCareer play(const CareerCase& row)
{
    SeededRandomSource random(row.seed);
    NotingMeetRace race(random);
    PlayedCareer played;
    played.career.start(random);
    while (!played.career.over())
        played.career.playDay(ticked(row.boxes), race);
    played.ran = race.ran;
    return played;
}

class ReplayOfACareer : public testing::TestWithParam<CareerCase> {};

TEST_P(ReplayOfACareer, RunsEveryMeetAgainToTheSamePlaceAndTickCount)
{
    const PlayedCareer played = play(GetParam());
    const std::vector<HistoryMeet>& meets = played.career.history().meets();
    // Equal sizes let one index serve both lists, and an empty career would pass the loop without
    // checking a race.
    ASSERT_EQ(meets.size(), played.ran.size());
    ASSERT_FALSE(meets.empty());
    for (std::size_t i = 0; i < meets.size(); ++i) {
        ASSERT_TRUE(meets[i].setUp.has_value()) << "meet " << i;
        const RaceResults again = replayRace(*meets[i].setUp);
        EXPECT_EQ(again.place, played.ran[i].place) << "meet " << i;
        EXPECT_EQ(again.ticks, played.ran[i].ticks) << "meet " << i;
        EXPECT_EQ(again.rescued, played.ran[i].rescued) << "meet " << i;
        // Lane 0 is the athlete's, so its place must also be the one the history holds.
        EXPECT_EQ(again.lanes[0].place, meets[i].place) << "meet " << i;
    }
}

TEST_P(ReplayOfACareer, ListsEveryLaneOncePlacedAndTheAthleteAtItsPlace)
{
    const PlayedCareer played = play(GetParam());
    for (std::size_t i = 0; i < played.career.history().meets().size(); ++i) {
        const MeetFacts facts = meetFactsOf(played.career.history(), i);
        ASSERT_TRUE(facts.setUpKept);
        // One counter for each place from 1 up, with index 0 left unused. A place above the number
        // of lanes makes at() throw.
        std::vector<int> seen(static_cast<std::size_t>(facts.results.lanesRaced) + 1, 0);
        for (int lane = 0; lane < facts.results.lanesRaced; ++lane)
            seen.at(static_cast<std::size_t>(facts.results.lanes[static_cast<std::size_t>(lane)].place)) += 1;
        // Counts the places held by exactly one lane. Three lanes placed 1, 2 and 2 leave counters
        // 1, 2 and 0, which gives one instead of three.
        EXPECT_EQ(std::count(seen.begin() + 1, seen.end(), 1), facts.results.lanesRaced) << "meet " << i;
        // Lane 0 is left out, since the rule on touch order is checked between rivals only.
        for (int a = 1; a < facts.results.lanesRaced; ++a) {
            for (int b = 1; b < facts.results.lanesRaced; ++b) {
                const LaneResult& ra = facts.results.lanes[static_cast<std::size_t>(a)];
                const LaneResult& rb = facts.results.lanes[static_cast<std::size_t>(b)];
                // A touch tick of 0 marks a rival that had not reached the wall. A touch at 500
                // therefore beats both 510 and 0, while equal ticks demand no order.
                if (ra.touchTick != 0 && (rb.touchTick == 0 || ra.touchTick < rb.touchTick)) {
                    EXPECT_LT(ra.place, rb.place) << "a rival at the wall first is ahead, meet " << i;
                }
            }
        }
        EXPECT_GT(facts.results.lanes[0].touchTick, 0) << "the athlete always reaches the wall";
        // The race's length in ticks is the moment the athlete touches, whatever the rivals still
        // have to swim.
        EXPECT_EQ(facts.results.lanes[0].touchTick, facts.results.ticks);
    }
}

// Each day's facts give the record's own message lines and, for the last
// day, the athlete's hidden attributes, whatever the boxes.
TEST_P(ReplayOfACareer, DayFactsAgreeWithTheRecordOnEveryDay)
{
    const CareerCase& row = GetParam();
    SeededRandomSource random(row.seed);
    // The career is played here day by day, because the athlete's values must be read before the
    // next day overwrites them.
    NotingMeetRace race(random);
    Career career;
    career.start(random);
    while (!career.over()) {
        career.playDay(ticked(row.boxes), race);
        // The start already records the first day, so the list is never empty here and the last
        // entry is the day just played.
        const std::size_t last = career.history().days().size() - 1;
        const DayFacts facts = dayFactsOf(career.history(), last);
        ASSERT_EQ(facts.mes1, career.athlete().mes1) << "day " << facts.dayNumber;
        ASSERT_EQ(facts.mes2, career.athlete().mes2) << "day " << facts.dayNumber;
        const Athlete& a = career.athlete();
        // The order must match that of the facts' stats, since the two are compared by index
        // alone.
        const std::array<std::int32_t, kTrainedStatCount> now{a.kickPower, a.strokePower, a.turnSkill, a.diveSkill,
                                                              a.formSkill, a.stamina,     a.tired};
        // Stops at the first wrong day, as an error in a running total would repeat on every later
        // one.
        for (int s = 0; s < kTrainedStatCount; ++s)
            ASSERT_EQ(facts.stats[static_cast<std::size_t>(s)].after, now[static_cast<std::size_t>(s)])
                << "stat " << s << " on day " << facts.dayNumber;
    }
}

INSTANTIATE_TEST_SUITE_P(Record, ReplayOfACareer, testing::ValuesIn(kCareers), test::RowName{});

// Guards the table of careers: if a change to seeds or boxes left no rescued or handicapped race,
// the replay tests would still pass without covering those cases.
TEST(ReplayOfACareer, TheScriptedCareersIncludeRescuedAndHandicappedRaces)
{
    int rescued = 0;
    int handicapped = 0;
    for (const CareerCase& row : kCareers) {
        const PlayedCareer played = play(row);
        for (std::size_t i = 0; i < played.ran.size(); ++i) {
            rescued += played.ran[i].rescued ? 1 : 0;
            // A fatigue divisor above 0 is what marks a race as handicapped.
            handicapped += meetFactsOf(played.career.history(), i).fatigueDivisor > 0 ? 1 : 0;
        }
    }
    EXPECT_GT(rescued, 0);
    EXPECT_GT(handicapped, 0);
}

} // namespace
} // namespace plovant
