// A future played along a plan's meet paths is the whole career played day
// by day through the core, with the same draws for its start and each meet:
// on every path the national championships open, for a new career and for
// one under way.

#include "candidate_plan.h"
#include "career.h"
#include "future_play.h"
#include "future_random.h"
#include "meet_paths.h"
#include "meet_slots.h"
#include "plan_lines.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace plovant {
namespace {

// Each meet's race drawn from the future's stream for that meet.
class FutureMeetRace final : public MeetRace {
public:
    FutureMeetRace(std::uint32_t seed, std::uint64_t future) : seed_(seed), future_(future) {}
    std::int32_t raceMeet(RaceState& race, const Athlete& athlete) override
    {
        const Meet* meet = meetOnDate(athlete);
        FutureRandomSource random(seed_, future_, static_cast<std::uint32_t>(meetSlotOf(*meet, athlete.year) + 1));
        HeadlessMeetRace headless(random);
        return headless.raceMeet(race, athlete);
    }

private:
    std::uint32_t seed_;
    std::uint64_t future_;
};

FutureResult playedDayByDay(Career career, const std::vector<PlanLine>& lines, std::uint32_t seed, std::uint64_t future)
{
    const PlanDays plan(lines);
    FutureMeetRace race(seed, future);
    FutureResult result{career.athlete().wins, 0, 0};
    while (!career.over()) {
        const DayOutcome outcome = career.playDay(plan.boxesOn(nextDay(dateOf(career.athlete()))), race);
        if (outcome.meet != nullptr && outcome.place == 1) {
            result.wins += 1;
            result.slotsWon |= 1u << meetSlotOf(*outcome.meet, outcome.meetYear);
        }
    }
    return result;
}

Career newCareer(std::uint32_t seed, std::uint64_t future)
{
    FutureRandomSource random(seed, future, kStartStream);
    Career career;
    career.start(random);
    return career;
}

// A career played some way in with the given boxes, as a saved file gives it.
std::optional<Career> careerUnderWay(const std::string& boxes, const CalendarDay& until)
{
    if (boxes.empty())
        return std::nullopt;
    Career career = newCareer(99, 7);
    TrainingSelection ticked{};
    for (char c : boxes)
        ticked[static_cast<std::size_t>(c - '0')] = true;
    FutureMeetRace race(99, 7);
    while (dateOf(career.athlete()) < until)
        career.playDay(ticked, race);
    return career;
}

struct PathCase {
    const char* name;
    std::vector<PlanLine> lines;
    const char* underWayBoxes; // "" for a new career
    CalendarDay underWayUntil;
};

TrainingSelection boxes(std::initializer_list<int> items)
{
    TrainingSelection ticked{};
    for (int item : items)
        ticked[static_cast<std::size_t>(item)] = true;
    return ticked;
}

void PrintTo(const PathCase& row, std::ostream* out) { *out << row.name; }

class FuturePaths : public testing::TestWithParam<PathCase> {};

TEST_P(FuturePaths, GiveTheWinsOfTheCareerPlayedDayByDay)
{
    const PathCase& row = GetParam();
    constexpr std::uint32_t kSeed = 2024;
    const std::optional<Career> underWay = careerUnderWay(row.underWayBoxes, row.underWayUntil);
    const Futures futures(underWay, kSeed);
    const MeetPaths paths = meetPathsOf(futures.reference(), PlanDays(row.lines));
    for (std::uint64_t future = 0; future < 40; ++future) {
        const FutureStart start = futures.startOf(future);
        const FutureResult fast = playFuture(paths, futures, start, future);
        const FutureResult whole = playedDayByDay(underWay ? *underWay : newCareer(kSeed, future), row.lines, kSeed, future);
        EXPECT_EQ(fast.wins, whole.wins) << "future " << future;
        EXPECT_EQ(fast.slotsWon, whole.slotsWon) << "future " << future;
    }
}

const PathCase kPaths[] = {
    {"no_box", {}, "", {}},
    {"rest_crawl_weights", {{{1, 1, 2}, boxes({1, 4, 7})}}, "", {}},
    // Wins some national championships and loses others: both branches.
    {"two_phases", {{{1, 1, 2}, boxes({0, 1, 3, 4})}, {{2, 7, 22}, boxes({1, 4, 7})}}, "", {}},
    {"heavy_then_rest", {{{1, 1, 2}, boxes({3, 4, 6, 7})}, {{4, 6, 1}, boxes({1})}, {{4, 6, 22}, boxes({3, 4, 7})}}, "", {}},
    {"under_way_before_the_olympics", {{{4, 6, 22}, boxes({1, 4, 7})}}, "147", {4, 6, 21}},
    {"under_way_in_year_9", {{{9, 1, 1}, boxes({4, 6, 7})}}, "147", {8, 12, 30}},
};

INSTANTIATE_TEST_SUITE_P(Plans, FuturePaths, testing::ValuesIn(kPaths),
                         [](const testing::TestParamInfo<PathCase>& row) { return std::string(row.param.name); });

// The fatigue rule never lets the day's training bring the warning on the
// path its lines were made for.
TEST(CandidatePlanTest, RestWhenWarnedKeepsTheFatigueAtOrBelowTheWarning)
{
    const Career start = newCareer(5, 0);
    const std::vector<CalendarDay> starts = phaseStarts(dateOf(start.athlete()));
    const CandidatePlan plan = uniformPlan(starts.size(), maskOfBoxes(boxes({0, 2, 3, 4, 5, 6, 7})), true);
    const PlanDays days(planLinesOf(plan, starts, start.athlete()));
    Athlete athlete = start.athlete();
    while (athlete.menuEnabled) {
        finishUse(athlete, trainUse(athlete, days.boxesOn(nextDay(dateOf(athlete)))), 1);
        ASSERT_LE(athlete.tired, kFatigueWarningLevel) << athlete.year << "/" << athlete.month << "/" << athlete.day;
    }
}

} // namespace
} // namespace plovant
