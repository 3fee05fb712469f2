/*
 * Explains a kept day or meet by working the rules again over the history, which is only read. For
 * a day, the boxes give each item's changes, the start's hidden attributes are summed forward
 * through the days, stamina and fatigue come from neighbouring rows, and the message lines are
 * replayed from the first use. A meet takes its conditions from the meets table and its results
 * from a replay of the kept set-up. What can't be derived keeps its default.
 */
#include "career_record.h"

#include "season_end.h"

#include <algorithm>

namespace plovant {

std::int32_t effectOn(const TrainingEffect& effect, TrainedStat stat)
{
    switch (stat) {
    case TrainedStat::KickPower: return effect.kickPower;
    case TrainedStat::StrokePower: return effect.strokePower;
    case TrainedStat::TurnSkill: return effect.turnSkill;
    case TrainedStat::DiveSkill: return effect.diveSkill;
    case TrainedStat::FormSkill: return effect.formSkill;
    case TrainedStat::Stamina: return effect.stamina;
    case TrainedStat::Tired: return effect.tired;
    }
    return 0;
}

namespace {
// In the enum's order, so that index s and the enumerator's value name the same stat; loops that
// stop before Stamina cover just the five hidden attributes.
constexpr std::array<TrainedStat, kTrainedStatCount> kTrainedStats{
    TrainedStat::KickPower, TrainedStat::StrokePower, TrainedStat::TurnSkill, TrainedStat::DiveSkill,
    TrainedStat::FormSkill, TrainedStat::Stamina,     TrainedStat::Tired};

// Stamina and Tired would fall to formSkill through the default, so callers pass hidden attributes
// only.
std::int32_t& attributeOf(HiddenAttributes& a, TrainedStat stat)
{
    switch (stat) {
    case TrainedStat::KickPower: return a.kickPower;
    case TrainedStat::StrokePower: return a.strokePower;
    case TrainedStat::TurnSkill: return a.turnSkill;
    case TrainedStat::DiveSkill: return a.diveSkill;
    default: return a.formSkill;
    }
}

bool allTicked(const TrainingSelection& ticked)
{
    return std::all_of(ticked.begin(), ticked.end(), [](bool box) { return box; });
}

// The day's change of each stat by item, without the fatigue's floor.
void fillChanges(DayFacts& facts)
{
    for (int item = 0; item < kTrainingItemCount; ++item) {
        if (!facts.ticked[static_cast<std::size_t>(item)])
            continue;
        for (int s = 0; s < kTrainedStatCount; ++s)
            facts.stats[static_cast<std::size_t>(s)].byItem[static_cast<std::size_t>(item)] =
                effectOn(kTrainingEffects[static_cast<std::size_t>(item)], kTrainedStats[static_cast<std::size_t>(s)]);
    }
    if (allTicked(facts.ticked))
        facts.stats[static_cast<std::size_t>(TrainedStat::Tired)].allItemsExtra = kAllItemsExtraTired;
}

// The hidden attributes after day `dayIndex`: the start's moved by every
// day's boxes, where all of them are kept.
std::optional<HiddenAttributes> attributesAfter(const CareerHistory& history, std::size_t dayIndex)
{
    if (!history.startAttributes())
        return std::nullopt;
    HiddenAttributes attributes = *history.startAttributes();
    // Row 0 is the start, with no training to add, so the sum begins at row 1. Changes of one day
    // simply add up: running and kick practice together move kickPower by -3 + 10 = +7.
    for (std::size_t i = 1; i <= dayIndex; ++i) {
        const HistoryDay& day = history.days()[i];
        if (!day.boxesKept)
            return std::nullopt;
        for (int item = 0; item < kTrainingItemCount; ++item) {
            if ((day.boxes >> item & 1u) == 0)
                continue;
            for (int s = 0; s < static_cast<int>(TrainedStat::Stamina); ++s) {
                const TrainedStat stat = kTrainedStats[static_cast<std::size_t>(s)];
                attributeOf(attributes, stat) += effectOn(kTrainingEffects[static_cast<std::size_t>(item)], stat);
            }
        }
    }
    return attributes;
}

void fillAttributes(DayFacts& facts, const CareerHistory& history, std::size_t dayIndex)
{
    const std::optional<HiddenAttributes> after = attributesAfter(history, dayIndex);
    // The start has no day before it and stands in for one, so its attributes show no change.
    const std::optional<HiddenAttributes> before = dayIndex == 0 ? after : attributesAfter(history, dayIndex - 1);
    if (!after || !before)
        return;
    HiddenAttributes b = *before;
    HiddenAttributes a = *after;
    for (int s = 0; s < static_cast<int>(TrainedStat::Stamina); ++s) {
        StatChange& change = facts.stats[static_cast<std::size_t>(s)];
        change.known = true;
        change.before = attributeOf(b, kTrainedStats[static_cast<std::size_t>(s)]);
        change.after = attributeOf(a, kTrainedStats[static_cast<std::size_t>(s)]);
    }
}

void fillStaminaAndFatigue(DayFacts& facts, const HistoryDay& before, const HistoryDay& after)
{
    StatChange& stamina = facts.stats[static_cast<std::size_t>(TrainedStat::Stamina)];
    stamina.known = true;
    stamina.before = before.stamina;
    stamina.after = after.stamina;
    StatChange& tired = facts.stats[static_cast<std::size_t>(TrainedStat::Tired)];
    tired.known = true;
    tired.before = before.tired;
    tired.after = after.tired;
    // The items' changes and the extra are summed without a floor and set against the fatigue
    // kept: from 300, a rest of -500 gives raw -200, and with 0 kept clampedAway is 200.
    // fillChanges must have run first, or the sum lacks the changes.
    if (facts.boxesKept) {
        std::int32_t raw = before.tired + tired.allItemsExtra;
        for (const std::int32_t change : tired.byItem)
            raw += change;
        tired.clampedAway = after.tired - raw;
    }
}

// The message lines at the end of each use up to `dayIndex`, as the rules
// write them from the dates, the fatigue and the meets' places alone.
void fillMessages(DayFacts& facts, const CareerHistory& history, std::size_t dayIndex)
{
    Athlete record;
    record.mes1 = kWelcomeMessage;
    record.mes2 = kHintMessage;
    std::size_t nextMeet = 0;
    const std::vector<HistoryMeet>& meets = history.meets();
    for (std::size_t i = 1; i <= dayIndex; ++i) {
        const HistoryDay& day = history.days()[i];
        // A meet on day 120 shows in the row of day 121, so the announcements are made for 120,
        // the date they were judged on in play. Meets are taken in order, and one without its row
        // would hold back all later ones.
        const bool held = nextMeet < meets.size() && meets[nextMeet].dayNumber + 1 == day.dayNumber;
        const CalendarDay date = calendarDayOf(held ? day.dayNumber - 1 : day.dayNumber);
        record.year = date.year;
        record.month = date.month;
        record.day = date.day;
        record.mes2 = day.tired > kFatigueWarningLevel ? kFatigueWarning : "";
        announceNextMeet(record);
        if (held) {
            recordMeetResult(record, meetOf(meets[nextMeet].kind), meets[nextMeet].place);
            if (i == dayIndex)
                facts.meetIndex = nextMeet;
            ++nextMeet;
        }
        checkSeasonEnd(record);
    }
    // Read off the finished line, so a warning replaced later in the same use does not count.
    facts.fatigueWarning = record.mes2 == kFatigueWarning;
    facts.mes1 = record.mes1;
    facts.mes2 = record.mes2;
}
} // namespace

DayFacts dayFactsOf(const CareerHistory& history, std::size_t dayIndex)
{
    DayFacts facts;
    const HistoryDay& day = history.days()[dayIndex];
    facts.dayNumber = day.dayNumber;
    facts.isStart = dayIndex == 0;
    facts.boxesKept = day.boxesKept;
    facts.ticked = selectionOf(day.boxes);
    if (facts.boxesKept)
        fillChanges(facts);
    fillAttributes(facts, history, dayIndex);
    fillStaminaAndFatigue(facts, dayIndex == 0 ? day : history.days()[dayIndex - 1], day);
    fillMessages(facts, history, dayIndex);
    return facts;
}

std::optional<std::size_t> dayIndexOfMeet(const CareerHistory& history, std::size_t meetIndex)
{
    const std::int32_t seen = history.meets()[meetIndex].dayNumber + 1;
    const std::vector<HistoryDay>& days = history.days();
    const auto found = std::lower_bound(days.begin(), days.end(), seen,
                                        [](const HistoryDay& d, std::int32_t number) { return d.dayNumber < number; });
    // The search gives the first row not before the wanted date, which is a later day where that
    // date has no row.
    if (found == days.end() || found->dayNumber != seen)
        return std::nullopt;
    return static_cast<std::size_t>(found - days.begin());
}

MeetFacts meetFactsOf(const CareerHistory& history, std::size_t meetIndex)
{
    const HistoryMeet& held = history.meets()[meetIndex];
    MeetFacts facts;
    facts.kind = held.kind;
    facts.year = held.year;
    facts.place = held.place;
    if (const MeetYear* row = meetYear(meetOf(held.kind), held.year)) {
        facts.rivalBase = row->rivalBase;
        facts.raceLength = row->raceLength;
    }
    if (!held.setUp)
        return facts;
    facts.setUpKept = true;
    facts.athlete = held.setUp->lanes[0];
    facts.staminaStat = held.setUp->staminaStat;
    // Whole thousands only: 8,001 and 8,999 both give 8, 9,000 gives 9, and exactly 8,000 is not
    // above the level and leaves 0.
    if (held.setUp->athleteTired > kFatigueWarningLevel)
        facts.fatigueDivisor = held.setUp->athleteTired / 1000;
    facts.results = replayRace(*held.setUp);
    return facts;
}

} // namespace plovant
