// The search on small budgets: a ranking known beforehand, and advice that
// is the same on any number of threads.

#include "candidate_plan.h"
#include "career.h"
#include "coach_search.h"
#include "future_random.h"
#include "headless_race.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace plovant {
namespace {

// Bit n of a mask ticks training item n, so this is 2, item 1 alone.
constexpr BoxMask kRestOnly = 1u << 1;
// Items 1, 4 and 7 give 2 + 16 + 128 = 146, the same items careerPlayedTo ticks by index.
constexpr BoxMask kRestCrawlWeights = (1u << 1) | (1u << 4) | (1u << 7);

// One source feeds the start and every race, so a given date always yields the same career. The
// date must lie within the career, or the loop has nothing to stop it. A meet moves the record on
// to the day after it, so asking for 7/20 of year 1 stops at 7/21.
Career careerPlayedTo(const CalendarDay& until)
{
    FutureRandomSource random(11, 0, kStartStream);
    Career career;
    career.start(random);
    HeadlessMeetRace race(random);
    TrainingSelection ticked{};
    ticked[1] = ticked[4] = ticked[7] = true;
    while (dateOf(career.athlete()) < until)
        career.playDay(ticked, race);
    return career;
}

TEST(CoachSearchTest, TrainingEveryDayBeatsRestingEveryDay)
{
    // A uniform plan needs one mask for each phase, so the count comes from the same start date as
    // the new career compared below.
    const std::size_t phases = phaseStarts(CalendarDay{}).size();
    CoachSettings settings;
    settings.seed = 3;
    settings.budget = 2000;
    settings.plansShown = 2;
    const CoachAdvice advice = comparePlans(std::nullopt, {uniformPlan(phases, kRestOnly, false),
                                                           uniformPlan(phases, kRestCrawlWeights, false)}, settings);
    ASSERT_EQ(advice.plans.size(), 2u);
    EXPECT_EQ(advice.plans[0].candidate.phases.front(), kRestCrawlWeights);
    EXPECT_EQ(advice.plans[1].candidate.phases.front(), kRestOnly);
    // The whole interval of the difference lies below zero, so resting loses by more than the
    // spread of the sampled futures.
    EXPECT_LT(differenceInterval(advice.plans[1].againstBest).high, 0.0);
    // The best plan is measured against itself, so its sum is exactly 0.
    EXPECT_EQ(advice.plans[0].againstBest.differenceSum, 0);
    EXPECT_GT(winsInterval(advice.plans[0].tally).low, winsInterval(advice.plans[1].tally).high);
    EXPECT_EQ(advice.plans[0].tally.futures, static_cast<std::int64_t>(advice.reportFutures));
}

// The size check returns from this helper before the loop can index past the end of b.
void expectSameAdvice(const CoachAdvice& a, const CoachAdvice& b)
{
    EXPECT_EQ(a.futuresPlayed, b.futuresPlayed);
    EXPECT_EQ(a.plansTried, b.plansTried);
    ASSERT_EQ(a.plans.size(), b.plans.size());
    for (std::size_t i = 0; i < a.plans.size(); ++i) {
        EXPECT_EQ(a.plans[i].lines, b.plans[i].lines) << "plan " << i;
        EXPECT_EQ(a.plans[i].tally, b.plans[i].tally) << "plan " << i;
        EXPECT_EQ(a.plans[i].againstBest, b.plans[i].againstBest) << "plan " << i;
    }
}

struct ThreadsCase {
    const char* name;
    std::optional<CalendarDay> underWayUntil; // none: a new career
    std::uint64_t budget;
};

void PrintTo(const ThreadsCase& row, std::ostream* out) { *out << row.name; }

class CoachThreads : public testing::TestWithParam<ThreadsCase> {};

TEST_P(CoachThreads, GiveTheSameAdviceOnOneThreadAsOnMany)
{
    const ThreadsCase& row = GetParam();
    std::optional<Career> career;
    if (row.underWayUntil)
        career = careerPlayedTo(*row.underWayUntil);
    CoachSettings settings;
    settings.seed = 17;
    settings.budget = row.budget;
    settings.threads = 1;
    const CoachAdvice alone = searchPlans(career, settings);
    // Two empty lists would compare equal, so the baseline must hold plans before the comparison
    // means anything.
    ASSERT_FALSE(alone.plans.empty());
    for (const unsigned threads : {2u, 5u, 16u}) {
        settings.threads = threads;
        // Names the thread count in failures reported from inside the helper.
        SCOPED_TRACE(threads);
        expectSameAdvice(alone, searchPlans(career, settings));
    }
}

// The names become test names, so they must be unique and hold only letters, digits and
// underscores.
const ThreadsCase kThreadCases[] = {
    {"new_career", std::nullopt, 1000},
    {"under_way_in_year_9", CalendarDay{9, 1, 1}, 20000},
};

INSTANTIATE_TEST_SUITE_P(Careers, CoachThreads, testing::ValuesIn(kThreadCases),
                         [](const testing::TestParamInfo<ThreadsCase>& row) { return std::string(row.param.name); });

} // namespace
} // namespace plovant
