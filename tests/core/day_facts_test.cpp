/*
 * Checks that the facts worked out from a career's history explain a day: each stat before and
 * after, and the share of the change each ticked item made. Table rows play a career through a
 * fixture and look at its last day; the tests after them cover the start, days kept without boxes
 * and a meet's day. The history keeps the start at index 0, so the day just played is its last
 * entry.
 */
#include "career.h"
#include "career_record.h"
#include "random_source.h"
#include "row_name.h"
#include "scripted_meet_race.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <vector>

namespace plovant {
namespace {

// Items are box indexes from 0 to kTrainingItemCount - 1, which nothing checks here; order and
// repeats make no difference, and an empty list ticks nothing.
TrainingSelection ticked(const std::vector<int>& items)
{
    TrainingSelection boxes{};
    for (const int item : items)
        boxes[static_cast<std::size_t>(item)] = true;
    return boxes;
}

// A day of a fresh career (fatigue 0), played after `before` days of
// `beforeBoxes`, and what its facts should say: each stat's change over the
// day (kick, stroke, turn, dive, form, stamina, fatigue), in the training
// table's figures.
struct DayCase {
    const char* name;
    std::vector<int> beforeBoxes;
    int before;
    std::vector<int> boxes;
    std::array<std::int32_t, kTrainedStatCount> change;
    // For fatigue only: what the day adds beyond the items' own figures. All eight items sum to
    // 690, and 500 more makes the 1190 of that row.
    std::int32_t allItemsExtra;
    // For fatigue only: what stopping at 0 gives back. From 300 a rest of -500 returns 200, so the
    // change is -300.
    std::int32_t clampedAway;
    bool warning;
};

void PrintTo(const DayCase& row, std::ostream* out) { *out << row.name; }

class DayFactsOfADay : public testing::TestWithParam<DayCase> {
protected:
    // Seed 1 fixes the drawn attributes. No places are queued for the race, so a row long enough
    // to reach a meet would fail the test.
    DayFacts play()
    {
        const DayCase& row = GetParam();
        SeededRandomSource random(1);
        test::ScriptedMeetRace race;
        Career career;
        career.start(random);
        for (int day = 0; day < row.before; ++day)
            career.playDay(ticked(row.beforeBoxes), race);
        career.playDay(ticked(row.boxes), race);
        return dayFactsOf(career.history(), career.history().days().size() - 1);
    }
};

TEST_P(DayFactsOfADay, GivesEachStatBeforeAndAfterWithTheItemsChanges)
{
    const DayCase& row = GetParam();
    const DayFacts facts = play();
    ASSERT_TRUE(facts.boxesKept);
    EXPECT_EQ(facts.ticked, ticked(row.boxes));
    for (int s = 0; s < kTrainedStatCount; ++s) {
        const StatChange& stat = facts.stats[static_cast<std::size_t>(s)];
        ASSERT_TRUE(stat.known) << "stat " << s;
        EXPECT_EQ(stat.after - stat.before, row.change[static_cast<std::size_t>(s)]) << "stat " << s;
        // Starts from the two parts that belong to no item, then adds each item's share; the total
        // must equal the change exactly. For the rest from 300 that is 0 + 200 - 500 = -300.
        std::int32_t explained = stat.allItemsExtra + stat.clampedAway;
        for (int item = 0; item < kTrainingItemCount; ++item) {
            const std::int32_t byItem = stat.byItem[static_cast<std::size_t>(item)];
            if (!facts.ticked[static_cast<std::size_t>(item)]) {
                EXPECT_EQ(byItem, 0) << "an unticked item moved stat " << s;
            }
            explained += byItem;
        }
        EXPECT_EQ(explained, stat.after - stat.before) << "the items explain stat " << s;
    }
    // The loop only proves that the parts add up, so fatigue's two extra parts are pinned
    // separately here.
    const StatChange& tired = facts.stats[static_cast<std::size_t>(TrainedStat::Tired)];
    EXPECT_EQ(tired.allItemsExtra, row.allItemsExtra);
    EXPECT_EQ(tired.clampedAway, row.clampedAway);
    EXPECT_EQ(facts.fatigueWarning, row.warning);
}

// The last two rows fix the warning's limit: 25 days of weights at 320 reach exactly 8000 without
// it, and a run after them makes 8100 and raises it.
INSTANTIATE_TEST_SUITE_P(
    Record, DayFactsOfADay,
    testing::Values(
        //                                                   kick stroke turn dive form stam tired
        DayCase{"running_alone", {}, 0, {0}, {-3, 0, 0, 0, 0, 5, 100}, 0, 0, false},
        DayCase{"rest_alone", {7}, 10, {1}, {-1, 0, 0, 0, 0, 0, -500}, 0, 0, false},
        DayCase{"turn_practice_alone", {}, 0, {2}, {0, -3, 8, 0, 0, 0, 150}, 0, 0, false},
        DayCase{"kick_practice_alone", {}, 0, {3}, {10, 0, 0, -3, 0, -3, 200}, 0, 0, false},
        DayCase{"crawl_practice_alone", {}, 0, {4}, {0, 8, 0, 0, 5, -4, 160}, 0, 0, false},
        DayCase{"underwater_practice_alone", {}, 0, {5}, {0, -2, 0, 6, 0, 0, 100}, 0, 0, false},
        DayCase{"form_practice_alone", {}, 0, {6}, {0, 0, 0, 0, 7, 0, 160}, 0, 0, false},
        DayCase{"weight_training_alone", {}, 0, {7}, {3, 3, 0, -2, -2, 10, 320}, 0, 0, false},
        DayCase{"all_eight", {}, 0, {0, 1, 2, 3, 4, 5, 6, 7}, {9, 6, 8, 1, 10, 8, 1190}, 500, 0, false},
        DayCase{"nothing_ticked", {}, 0, {}, {0, 0, 0, 0, 0, 0, 0}, 0, 0, false},
        DayCase{"rest_to_zero_from_300", {0}, 3, {1}, {-1, 0, 0, 0, 0, 0, -300}, 0, 200, false},
        DayCase{"up_to_exactly_8000", {7}, 24, {7}, {3, 3, 0, -2, -2, 10, 320}, 0, 0, false},
        DayCase{"the_warnings_day", {7}, 25, {0}, {-3, 0, 0, 0, 0, 5, 100}, 0, 0, true}),
    test::RowName{});

TEST(DayFacts, TheStartHasNothingPlayedAndTheDrawnAttributes)
{
    SeededRandomSource random(1);
    Career career;
    career.start(random);
    const DayFacts facts = dayFactsOf(career.history(), 0);
    EXPECT_TRUE(facts.isStart);
    EXPECT_FALSE(facts.boxesKept);
    EXPECT_EQ(facts.stats[static_cast<std::size_t>(TrainedStat::KickPower)].after, career.athlete().kickPower);
    EXPECT_EQ(facts.mes1, kWelcomeMessage);
}

TEST(DayFacts, DaysKeptWithoutBoxesLeaveTheHiddenAttributesUnknown)
{
    CareerHistory history;
    history.addDay(HistoryDay{0, 5000, 6000, 3000, 0});
    // With neither start attributes nor boxes, kick power stays unknown, while fatigue is kept in
    // the day itself.
    history.setStartAttributes(std::nullopt);
    history.addDay(HistoryDay{1, 4997, 6005, 3000, 100});
    const DayFacts facts = dayFactsOf(history, 1);
    EXPECT_FALSE(facts.boxesKept);
    EXPECT_FALSE(facts.stats[static_cast<std::size_t>(TrainedStat::KickPower)].known);
    ASSERT_TRUE(facts.stats[static_cast<std::size_t>(TrainedStat::Tired)].known);
    EXPECT_EQ(facts.stats[static_cast<std::size_t>(TrainedStat::Tired)].after, 100);
}

TEST(DayFacts, AMeetsDayCarriesItsResult)
{
    SeededRandomSource random(1);
    // One place is enough, as the loop stops at the first meet, which makes that day the last
    // entry.
    test::ScriptedMeetRace race{3};
    Career career;
    career.start(random);
    while (career.history().meets().empty())
        career.playDay(ticked({}), race);
    const DayFacts facts = dayFactsOf(career.history(), career.history().days().size() - 1);
    ASSERT_TRUE(facts.meetIndex.has_value());
    EXPECT_EQ(*facts.meetIndex, 0u);
    EXPECT_EQ(facts.mes1, "ぺけらの水泳大会は3位でした");
    EXPECT_EQ(dayIndexOfMeet(career.history(), 0), career.history().days().size() - 1);
}

} // namespace
} // namespace plovant
