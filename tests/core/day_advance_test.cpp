/*
 * Pins what advanceDay does to an athlete's record when one day passes with a given set of ticked
 * training items. A test sets up a record with known numbers, calls advanceDay once or twice and
 * compares the fields afterwards. Three parameterized suites take their rows from tables: the
 * effect of a single item, the fatigue warning in mes2 and the step of the date. The plain tests
 * cover what a single row cannot show, such as the extra fatigue for a full selection, the moment
 * at which fatigue is clamped at 0, and stamina and skills going below 0.
 */
#include "day_advance.h"
#include "row_name.h"

#include <gtest/gtest.h>

#include <ostream>

namespace plovant {
namespace {

// The text mes2 must hold once fatigue is above 8000; at 8000 or less mes2 must come out empty.
constexpr const char* kWarning = "疲労が溜まってます!!";

// A known record, far enough from 0 that no effect is clamped.
Athlete knownAthlete()
{
    Athlete athlete;
    athlete.kickPower = 3000;
    athlete.strokePower = 3100;
    athlete.turnSkill = 1000;
    athlete.diveSkill = 1100;
    athlete.formSkill = 1200;
    athlete.stamina = 6000;
    athlete.tired = 1000;
    // Speed and technique are sums of the raw values, 6100 and 3300 here, so they are brought in
    // line after the fields are set by hand.
    recomputeShownStats(athlete);
    return athlete;
}

// The item must be 0 to 7, because it indexes the selection without a range check. A row that uses
// -1 for no item has to pass an empty selection instead of calling this.
TrainingSelection only(int item)
{
    TrainingSelection ticked{};
    ticked[static_cast<std::size_t>(item)] = true;
    return ticked;
}

// Signed differences, filled by position in the table below, so a change in the order of the
// fields would shift the meaning of its columns.
struct Change {
    std::int32_t kick, stroke, turn, dive, form, stamina, tired;
};

struct ItemCase {
    const char* name;
    int item;
    Change change;
};

// GoogleTest finds this overload through the namespace of ItemCase and prints the row's name in
// its messages instead of the raw bytes of the struct.
void PrintTo(const ItemCase& row, std::ostream* out) { *out << row.name; }

class TrainingItem : public testing::TestWithParam<ItemCase> {};

// A 0 in the row is a claim too: that attribute must stay as it was. Weight training, for example,
// leaves kick at 3003 and stroke at 3103, so speed must read 6106, and technique must read 1000 +
// 1098 + 1198 = 3296.
TEST_P(TrainingItem, ChangesTheAttributesByItsRowAlone)
{
    const ItemCase& row = GetParam();
    Athlete athlete = knownAthlete();
    advanceDay(athlete, only(row.item));

    EXPECT_EQ(athlete.kickPower, 3000 + row.change.kick);
    EXPECT_EQ(athlete.strokePower, 3100 + row.change.stroke);
    EXPECT_EQ(athlete.turnSkill, 1000 + row.change.turn);
    EXPECT_EQ(athlete.diveSkill, 1100 + row.change.dive);
    EXPECT_EQ(athlete.formSkill, 1200 + row.change.form);
    EXPECT_EQ(athlete.stamina, 6000 + row.change.stamina);
    EXPECT_EQ(athlete.tired, 1000 + row.change.tired);
    EXPECT_EQ(athlete.speed, athlete.kickPower + athlete.strokePower);
    EXPECT_EQ(athlete.technique, athlete.turnSkill + athlete.diveSkill + athlete.formSkill);
    for (int item = 0; item < kTrainingItemCount; ++item)
        EXPECT_EQ(athlete.menuFlags[static_cast<std::size_t>(item)], item == row.item ? 1 : 0) << "item " << item;
}

INSTANTIATE_TEST_SUITE_P(EffectTable, TrainingItem,
                         testing::Values(ItemCase{"running", 0, {-3, 0, 0, 0, 0, +5, +100}},
                                         ItemCase{"rest", 1, {-1, 0, 0, 0, 0, 0, -500}},
                                         ItemCase{"turnPractice", 2, {0, -3, +8, 0, 0, 0, +150}},
                                         ItemCase{"kickPractice", 3, {+10, 0, 0, -3, 0, -3, +200}},
                                         ItemCase{"crawlPractice", 4, {0, +8, 0, 0, +5, -4, +160}},
                                         ItemCase{"underwaterPractice", 5, {0, -2, 0, +6, 0, 0, +100}},
                                         ItemCase{"formPractice", 6, {0, 0, 0, 0, +7, 0, +160}},
                                         ItemCase{"weightTraining", 7, {+3, +3, 0, -2, -2, +10, +320}}),
                         test::RowName{});

// The tired column of the table sums to 690, so a rise of 1190 means that a full selection costs
// 500 on top. The other attributes get the plain sums of their columns.
TEST(DayAdvance, AllEightItemsCostTheExtraFatigue)
{
    Athlete athlete = knownAthlete();
    TrainingSelection all;
    all.fill(true);
    advanceDay(athlete, all);

    EXPECT_EQ(athlete.tired, 1000 + 1190);
    EXPECT_EQ(athlete.stamina, 6000 + 8);
    EXPECT_EQ(athlete.kickPower, 3000 - 3 - 1 + 10 + 3);
    EXPECT_EQ(athlete.strokePower, 3100 - 3 + 8 - 2 + 3);
    EXPECT_EQ(athlete.turnSkill, 1000 + 8);
    EXPECT_EQ(athlete.diveSkill, 1100 - 3 + 6 - 2);
    EXPECT_EQ(athlete.formSkill, 1200 + 5 + 7 - 2);
    // The bars must follow the values after training, not those before it: a fatigue of 2190 gives
    // 21, with the fraction dropped.
    EXPECT_EQ(athlete.bars.tired, 21);
    EXPECT_EQ(athlete.bars.speed, 30); // speed 3009 + 3106 = 6115
}

// Without rest both its -500 and the extra 500 are gone, so fatigue ends at 2190, the same total
// as with all eight ticked. An extra charged at seven items would give 2690.
TEST(DayAdvance, SevenItemsCostNoExtraFatigue)
{
    Athlete athlete = knownAthlete();
    TrainingSelection allButRest;
    allButRest.fill(true);
    allButRest[1] = false;
    advanceDay(athlete, allButRest);

    EXPECT_EQ(athlete.tired, 1000 + 100 + 150 + 200 + 160 + 100 + 160 + 320);
}

// 300 - 500 is -200, which must be stored as 0. The bar is checked as well, since it has to be
// derived from the clamped value.
TEST(DayAdvance, RestOnALowFatigueEndsAtZero)
{
    Athlete athlete = knownAthlete();
    athlete.tired = 300;
    advanceDay(athlete, only(1));

    EXPECT_EQ(athlete.tired, 0);
    EXPECT_EQ(athlete.bars.tired, 0);
}

TEST(DayAdvance, TheFatigueClampComesAfterEveryEffect)
{
    // Rest takes 300 to -200 and turn practice then to -50, clamped at the
    // end to 0; a clamp after each item would end at 0 + 150.
    Athlete athlete = knownAthlete();
    athlete.tired = 300;
    TrainingSelection ticked{};
    ticked[1] = true;
    ticked[2] = true;
    advanceDay(athlete, ticked);

    EXPECT_EQ(athlete.tired, 0);
}

TEST(DayAdvance, NoBoxTickedMovesTheDateOnly)
{
    Athlete athlete = knownAthlete();
    // Any text will do here; it shows that a day without a warning clears mes2 rather than leaving
    // the old message.
    athlete.mes2 = "カーソルをメニューの上に移動するとヒントが出ます。";
    advanceDay(athlete, TrainingSelection{});

    const Athlete before = knownAthlete();
    EXPECT_EQ(athlete.day, 2);
    EXPECT_EQ(athlete.kickPower, before.kickPower);
    EXPECT_EQ(athlete.strokePower, before.strokePower);
    EXPECT_EQ(athlete.turnSkill, before.turnSkill);
    EXPECT_EQ(athlete.diveSkill, before.diveSkill);
    EXPECT_EQ(athlete.formSkill, before.formSkill);
    EXPECT_EQ(athlete.stamina, before.stamina);
    EXPECT_EQ(athlete.tired, before.tired);
    EXPECT_EQ(athlete.mes2, "");
}

// Starts from a default record, whose unset skills are 0. Kick practice then gives 1 + 10 = 11, 2
// - 3 = -1 and 0 - 3 = -3, and technique follows the negative dive skill. Only fatigue has a floor
// at 0.
TEST(DayAdvance, StatsMayFallBelowZero)
{
    Athlete athlete;
    athlete.kickPower = 1;
    athlete.stamina = 2;
    advanceDay(athlete, only(3));

    EXPECT_EQ(athlete.kickPower, 11);
    EXPECT_EQ(athlete.stamina, -1);
    EXPECT_EQ(athlete.diveSkill, -3);
    EXPECT_EQ(athlete.technique, -3);
}

TEST(DayAdvance, MenuFlagsMirrorTheTicksOfTheDay)
{
    Athlete athlete = knownAthlete();
    advanceDay(athlete, TrainingSelection{true, false, true, false, false, true, true, false});
    EXPECT_EQ(athlete.menuFlags, (std::array<std::int32_t, 8>{1, 0, 1, 0, 0, 1, 1, 0}));

    // The second day with nothing ticked must reset the flags to 0; flags that were only ever set
    // would still show the first day's items.
    advanceDay(athlete, TrainingSelection{});
    EXPECT_EQ(athlete.menuFlags, (std::array<std::int32_t, 8>{}));
}

struct WarningCase {
    const char* name;
    std::int32_t tiredBefore;
    int item; // -1: nothing ticked
    std::int32_t tiredAfter;
    bool warned;
};

void PrintTo(const WarningCase& row, std::ostream* out) { *out << row.name; }

class FatigueWarning : public testing::TestWithParam<WarningCase> {};

// The warning is judged on the fatigue after training, and the limit itself does not count: 7900 +
// 100 = 8000 stays silent, 7910 + 100 = 8010 warns. Nothing has to be ticked for it to appear.
TEST_P(FatigueWarning, ShowsOnlyAbove8000)
{
    const WarningCase& row = GetParam();
    Athlete athlete = knownAthlete();
    athlete.tired = row.tiredBefore;
    athlete.mes2 = "前日の文";
    // A negative item must not reach only(), where it would turn into a huge index.
    advanceDay(athlete, row.item < 0 ? TrainingSelection{} : only(row.item));

    EXPECT_EQ(athlete.tired, row.tiredAfter);
    EXPECT_EQ(athlete.mes2, row.warned ? kWarning : "");
}

INSTANTIATE_TEST_SUITE_P(AtTheThreshold, FatigueWarning,
                         testing::Values(WarningCase{"trainedTo8000", 7900, 0, 8000, false},
                                         WarningCase{"trainedTo8010", 7910, 0, 8010, true},
                                         WarningCase{"restingAt8000", 8000, -1, 8000, false},
                                         WarningCase{"restingAt8010", 8010, -1, 8010, true},
                                         WarningCase{"restedBelow", 8400, 1, 7900, false}),
                         test::RowName{});

struct CalendarCase {
    const char* name;
    std::int32_t year, month, day;
    std::int32_t nextYear, nextMonth, nextDay;
};

void PrintTo(const CalendarCase& row, std::ostream* out) { *out << row.name; }

class Calendar : public testing::TestWithParam<CalendarCase> {};

// A month has 30 days and a year 12 months, whatever the real calendar says. Day 30 is followed by
// day 1 of the next month, and 12/30 of year 1 by 1/1 of year 2.
TEST_P(Calendar, MovesOnOneDayOfThirtyDayMonths)
{
    const CalendarCase& row = GetParam();
    Athlete athlete = knownAthlete();
    athlete.year = row.year;
    athlete.month = row.month;
    athlete.day = row.day;
    advanceDay(athlete, TrainingSelection{});

    EXPECT_EQ(athlete.year, row.nextYear);
    EXPECT_EQ(athlete.month, row.nextMonth);
    EXPECT_EQ(athlete.day, row.nextDay);
}

INSTANTIATE_TEST_SUITE_P(RollOver, Calendar,
                         testing::Values(CalendarCase{"firstUse", 1, 1, 1, 1, 1, 2},
                                         CalendarCase{"day29", 1, 1, 29, 1, 1, 30},
                                         CalendarCase{"day30", 1, 1, 30, 1, 2, 1},
                                         CalendarCase{"endOfNovember", 3, 11, 30, 3, 12, 1},
                                         CalendarCase{"endOfYear1", 1, 12, 30, 2, 1, 1},
                                         CalendarCase{"endOfJulyYear10", 10, 7, 30, 10, 8, 1}),
                         test::RowName{});

} // namespace
} // namespace plovant
