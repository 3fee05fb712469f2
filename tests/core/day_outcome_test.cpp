#include "career.h"
#include "day_advance.h"
#include "headless_race.h"
#include "meets.h"
#include "random_source.h"
#include "row_name.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace plovant {
namespace {

// What message line 1 must read for the facts, composed from the meet table.
std::string lineOneFor(const DayOutcome& outcome, const std::string& before)
{
    // A race comes before an announcement, and a win reads kNoMeetKanji in place of a result line.
    if (outcome.meet != nullptr) {
        if (outcome.place == 1)
            return kNoMeetKanji;
        return outcome.meet->resultPrefix + std::to_string(outcome.place) + kResultSuffix;
    }
    const Announcement& made = outcome.announcement;
    if (made.meet == nullptr)
        return before;
    if (!made.ahead)
        return made.meet->noMeetText;
    return "次の大会は" + std::to_string(made.meet->month) + "月" + std::to_string(made.meet->day) + "日 "
           + made.meet->announcedName;
}

struct PlanCase {
    const char* name;
    TrainingSelection ticked;
};

// Boxes that lose races, win them, and keep the warning up for weeks.
const PlanCase kPlans[] = {
    {"nothing", {}},
    {"crawlAndWeights", {false, false, false, false, true, false, false, true}},
    {"everything", {true, true, true, true, true, true, true, true}},
    {"kickTurnForm", {false, false, true, true, false, false, true, false}},
};

class FactsOfEveryDay : public testing::TestWithParam<PlanCase> {};

TEST_P(FactsOfEveryDay, AgreeWithTheMessageLinesAndAreFoundAgainFromTheCareer)
{
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        SeededRandomSource random(seed);
        HeadlessMeetRace race(random);
        Career career;
        career.start(random);
        // Before the first day there is no outcome to find, so an empty one must come back.
        EXPECT_EQ(lastDayOf(career), DayOutcome{});
        while (!career.over()) {
            // Copied before the day is played, because a day with neither race nor announcement
            // must leave this text standing.
            const std::string before = career.athlete().mes1;
            const DayOutcome outcome = career.playDay(GetParam().ticked, race);
            const Athlete& athlete = career.athlete();
            ASSERT_EQ(outcome.fatigueWarning, athlete.mes2 == kFatigueWarning) << athlete.year << "/" << athlete.month;
            if (!career.over()) {
                ASSERT_EQ(athlete.mes1, lineOneFor(outcome, before)) << athlete.year << "/" << athlete.month;
            }
            ASSERT_EQ(lastDayOf(career), outcome) << athlete.year << "/" << athlete.month << "/" << athlete.day;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Plans, FactsOfEveryDay, testing::ValuesIn(kPlans), test::RowName());

} // namespace
} // namespace plovant
