/*
 * Decides whether the values of a career could come from playing by the rules, and refuses the
 * first one found that could not. Attribute ranges are outer bounds, made from the starting draws
 * and the largest daily change over a whole career, while messages must match one of the rules'
 * texts. The meets are replayed along the calendar up to the athlete's date, which yields the wins
 * and team to compare. The last meet is also entered on a fresh record, to compare the fields it
 * leaves behind.
 */
#include "career_reach.h"

#include "refused.h"
#include "season_end.h"

#include <algorithm>
#include <array>
#include <set>

namespace plovant::careerfile {

namespace {

// Each use trains once: a career has at most this many days of training.
constexpr std::int64_t kTrainingDays = kCareerEndDayNumber;

// A training effect's column by the attribute it changes.
struct EffectColumn {
    std::int32_t Athlete::*stat;
    std::int32_t TrainingEffect::*effect;
};
// An attribute missing from this table is taken as unchanged by training, and attributeReach then
// gives it its starting range alone.
constexpr std::array<EffectColumn, 7> kEffectColumns{{
    {&Athlete::kickPower, &TrainingEffect::kickPower},
    {&Athlete::strokePower, &TrainingEffect::strokePower},
    {&Athlete::turnSkill, &TrainingEffect::turnSkill},
    {&Athlete::diveSkill, &TrainingEffect::diveSkill},
    {&Athlete::formSkill, &TrainingEffect::formSkill},
    {&Athlete::stamina, &TrainingEffect::stamina},
    {&Athlete::tired, &TrainingEffect::tired},
}};

// The most a day can take from and add to one attribute: the items that
// lower it, and those that raise it (with every item's extra fatigue).
StatReach dailyChange(std::int32_t TrainingEffect::*effect, bool isTired)
{
    // Lowering and raising items are summed apart, as a day may use either group without the
    // other. Changes of 3, -1 and 2 give down -1, up 5 and all 4.
    std::int64_t down = 0;
    std::int64_t up = 0;
    std::int64_t all = 0;
    for (const TrainingEffect& item : kTrainingEffects) {
        const std::int64_t change = item.*effect;
        (change < 0 ? down : up) += change;
        all += change;
    }
    // The extra fatigue comes only with every item used, the lowering ones included, so that day
    // is a separate candidate for the maximum. With changes 4, 3 and -2 and an extra of 5, the
    // raising items give 7 but the full day gives 10, and up becomes 10.
    if (isTired)
        up = std::max(up, all + kAllItemsExtraTired);
    return {down, up};
}

StatReach attributeReach(std::int32_t Athlete::*stat)
{
    StatReach start{0, 0};
    for (const StartDraw& draw : kStartDraws) {
        // A draw yields base up to base + spread - 1: base 20 with spread 10 is 20 to 29. An
        // attribute without a draw keeps 0 to 0.
        if (draw.value == stat)
            start = {draw.base, draw.base + draw.spread - 1};
    }
    for (const EffectColumn& column : kEffectColumns) {
        if (column.stat != stat)
            continue;
        const StatReach day = dailyChange(column.effect, stat == &Athlete::tired);
        // Fatigue never falls below 0: the clamp after each day's effects.
        const std::int64_t low = stat == &Athlete::tired ? 0 : start.low + kTrainingDays * day.low;
        // Assumes the most extreme day repeated throughout, in 64 bits. A start of 20 to 29 and a
        // day of -1 to 5 over 100 days would give -80 to 529.
        return {low, start.high + kTrainingDays * day.high};
    }
    return start;
}

// Adds the low ends and the high ends. The parts need not reach their extremes together, so the
// result may be wider than what play can give, but it does not cut off a sum that the parts'
// ranges allow.
StatReach sumOf(std::initializer_list<std::int32_t Athlete::*> stats)
{
    StatReach sum{0, 0};
    for (const auto stat : stats) {
        const StatReach part = attributeReach(stat);
        sum.low += part.low;
        sum.high += part.high;
    }
    return sum;
}

// The texts the rules put on each message line.
std::set<std::string> lineOneTexts()
{
    std::set<std::string> texts{kWelcomeMessage, kNoMeetKanji, kNoMeetHiragana};
    for (const Meet& meet : kMeets) {
        texts.insert(meetAnnouncement(meet.kind));
        // Lanes count from 0, so lastLane + 1 is the number of swimmers and the last place: a
        // lastLane of 7 gives places 2 to 8. No text of this form is made for first place.
        for (std::int32_t place = 2; place <= meet.lastLane + 1; ++place)
            texts.insert(meet.resultPrefix + std::to_string(place) + kResultSuffix);
    }
    texts.insert(kEpilogues.begin(), kEpilogues.end());
    return texts;
}

std::set<std::string> lineTwoTexts()
{
    return {"", kHintMessage, kFatigueWarning, kSelectedForJapan, kGameOver};
}

} // namespace

// Speed and technique are sums of other attributes and have no effect column, so their ranges come
// from their parts. A stat outside the table still gets an answer, worked out anew at each call.
StatReach reachOf(std::int32_t Athlete::*stat)
{
    // Asked for every day of a file: worked out once a stat.
    static const std::array<std::pair<std::int32_t Athlete::*, StatReach>, 9> reaches{{
        {&Athlete::speed, sumOf({&Athlete::kickPower, &Athlete::strokePower})},
        {&Athlete::technique, sumOf({&Athlete::turnSkill, &Athlete::diveSkill, &Athlete::formSkill})},
        {&Athlete::stamina, attributeReach(&Athlete::stamina)},
        {&Athlete::tired, attributeReach(&Athlete::tired)},
        {&Athlete::kickPower, attributeReach(&Athlete::kickPower)},
        {&Athlete::strokePower, attributeReach(&Athlete::strokePower)},
        {&Athlete::turnSkill, attributeReach(&Athlete::turnSkill)},
        {&Athlete::diveSkill, attributeReach(&Athlete::diveSkill)},
        {&Athlete::formSkill, attributeReach(&Athlete::formSkill)},
    }};
    for (const auto& [member, reach] : reaches) {
        if (member == stat)
            return reach;
    }
    return attributeReach(stat);
}

void refuseStatOutOfReach(std::int32_t value, StatReach reach, const std::string& field)
{
    // Both ends belong to the range: a value equal to low or high passes.
    if (value < reach.low || value > reach.high)
        refuse(Fault(RefusalKind::StatOutOfReach, field).number(value).low(reach.low).high(reach.high));
}

void refuseUnwrittenMessage(const std::string& text, bool lineOne, const std::string& field)
{
    static const std::set<std::string> one = lineOneTexts();
    static const std::set<std::string> two = lineTwoTexts();
    // The whole text has to match byte for byte, and a text of one line is not accepted on the
    // other unless both sets hold it.
    if ((lineOne ? one : two).count(text) == 0)
        refuse(Fault(RefusalKind::NotAMessageOfTheGame, field));
}

// Speed and technique are stored beside the attributes they add up: kickPower 30 and strokePower
// 25 require a speed of 55. The sums are taken in 32 bits, so the parts must be small enough to
// add without overflow.
void refuseShownStatsNotTheSums(const Athlete& a)
{
    if (a.speed != a.kickPower + a.strokePower)
        refuse(Fault(RefusalKind::NotAsTheRulesLeaveIt, "athlete.speed").value("kickPower + strokePower").number(a.speed));
    if (a.technique != a.turnSkill + a.diveSkill + a.formSkill)
        refuse(Fault(RefusalKind::NotAsTheRulesLeaveIt, "athlete.technique").value("turnSkill + diveSkill + formSkill").number(a.technique));
}

} // namespace plovant::careerfile

namespace plovant::careerfile {

namespace {

// One holding of a meet in one year. The pointer refers to an entry of kMeets and owns nothing.
struct HeldMeet {
    const Meet* meet;
    std::int32_t year;
    std::int32_t dayNumber;
};

// Every meet of the calendar in the order of its days.
std::vector<HeldMeet> calendarMeets()
{
    std::vector<HeldMeet> held;
    for (const Meet& meet : kMeets) {
        for (int i = 0; i < meet.yearCount; ++i) {
            const std::int32_t year = meet.years[static_cast<std::size_t>(i)].year;
            held.push_back({&meet, year, dayNumberOf(year, meet.month, meet.day)});
        }
    }
    // kMeets groups the years under each meet, so the list is not yet in day order. The replay in
    // refuseMeetsNotAsHeld needs that order, both to carry the team from meet to meet and to stop
    // at today.
    std::sort(held.begin(), held.end(), [](const HeldMeet& a, const HeldMeet& b) { return a.dayNumber < b.dayNumber; });
    return held;
}

std::string meetRow(std::size_t i)
{
    return "history.meets[" + std::to_string(i) + "]";
}

// The team after a meet's place, as recordMeetResult leaves it.
std::int32_t teamAfter(const Meet& meet, std::int32_t place, std::int32_t team)
{
    // Only a National win gives the team, and any other place there takes it away. PanPacific
    // leaves it as it was, and every other meet clears it, whatever the place.
    switch (meet.kind) {
    case MeetKind::National:
        return place == 1 ? 1 : 0;
    case MeetKind::PanPacific:
        return team;
    default:
        return 0;
    }
}

void refuseSkipsNotTheMeets(const CareerHistory& history, const std::vector<SkippedDay>& skipped)
{
    const std::vector<HistoryMeet>& meets = history.meets();
    // Skipped days and meets are paired by position, so both must run in day order. A skip without
    // its meet is a gap: for a skipped day 200 the fault carries 201 as the number found and 199
    // as the one before the gap.
    for (std::size_t i = 0; i < skipped.size(); ++i) {
        if (i >= meets.size() || skipped[i].dayNumber != meets[i].dayNumber)
            refuse(Fault(RefusalKind::HistoryOutOfOrder, "history.days[" + std::to_string(skipped[i].row) + "].year").number(skipped[i].dayNumber + 1).low(skipped[i].dayNumber - 1));
    }
    // All skips matched but meets remain, so the first unmatched meet's day was not skipped and
    // has a row among the days.
    if (skipped.size() < meets.size()) {
        const HistoryMeet& kept = meets[skipped.size()];
        refuse(Fault(RefusalKind::MeetDayKept, "history.days").number(kept.dayNumber).meet(static_cast<int>(kept.kind)));
    }
}

} // namespace

void refuseMeetsNotAsHeld(const CareerHistory& history, const std::vector<SkippedDay>& skipped, const Athlete& athlete)
{
    static const std::vector<HeldMeet> calendar = calendarMeets();
    const std::vector<HistoryMeet>& meets = history.meets();
    const std::int32_t today = dateOf(athlete).dayNumber();
    std::int32_t team = 0;
    std::int32_t wins = 0;
    std::size_t next = 0;
    for (const HeldMeet& held : calendar) {
        // A meet on the athlete's current day is not due yet, so it must not be in the history.
        // The calendar is sorted, which makes it right to stop here.
        if (held.dayNumber >= today)
            break;
        // The team is the one left by the meets replayed so far, so a National win earlier in the
        // history decides whether this meet is expected. One passed over does not use up a history
        // row.
        if (held.meet->needsNationalTeam && team != 1)
            continue;
        if (next >= meets.size() || meets[next].kind != held.meet->kind || meets[next].year != held.year)
            refuse(Fault(RefusalKind::MeetMissing, next < meets.size() ? meetRow(next) : "history.meets").number(held.year).meet(static_cast<int>(held.meet->kind)));
        wins += meets[next].place == 1 ? 1 : 0;
        team = teamAfter(*held.meet, meets[next].place, team);
        ++next;
    }
    // Rows left over after the replay match no meet due before today, for instance one still to
    // come or one entered without the team.
    if (next < meets.size())
        refuse(Fault(RefusalKind::MeetNotHeldThatYear, meetRow(next) + ".year").number(meets[next].year).meet(static_cast<int>(meets[next].kind)));
    // Runs after the replay, when the meets are known to follow the calendar and can be paired
    // with the skips.
    refuseSkipsNotTheMeets(history, skipped);
    if (athlete.wins != wins)
        refuse(Fault(RefusalKind::NotAsTheRulesLeaveIt, "athlete.wins").value("history.meets").number(athlete.wins));
    if (athlete.nationalTeam != team)
        refuse(Fault(RefusalKind::NotAsTheRulesLeaveIt, "athlete.nationalTeam").value("history.meets").number(athlete.nationalTeam));
}

void refuseLastMeetNotAsLeft(const CareerHistory& history, const Athlete& athlete, const RaceState& race)
{
    // A meet sets the race up from the record: the two copies agree.
    if (athlete.meetName != race.meetName)
        refuse(Fault(RefusalKind::DisagreesWithTheRace, "athlete.meetName").value("race.meetName"));
    if (athlete.lastLane != race.lastLane)
        refuse(Fault(RefusalKind::DisagreesWithTheRace, "athlete.lastLane").value("race.lastLane"));
    if (athlete.raceLength != race.raceLength)
        refuse(Fault(RefusalKind::DisagreesWithTheRace, "athlete.raceLength").value("race.raceLength"));
    // Before any meet the record holds what a new one does.
    Athlete left;
    // With no meet held, left stays a default Athlete, and the fields below must equal its
    // defaults.
    if (!history.meets().empty()) {
        const HistoryMeet& last = history.meets().back();
        const Meet& meet = meetOf(last.kind);
        // The result of meetYear is dereferenced without a test, so the last meet must be one its
        // calendar holds in that year. refuseMeetsNotAsHeld establishes this and has to come
        // first.
        enterMeet(left, meet, *meetYear(meet, last.year));
        if (race.rank != last.place)
            refuse(Fault(RefusalKind::NotTheLastMeets, "race.rank"));
    }
    // The name, length and last lane were found equal to the race's copies above, so comparing the
    // athlete's here covers both. rivalBase is compared only here.
    const std::pair<const char*, bool> fields[] = {
        {"athlete.meetName", athlete.meetName == left.meetName},
        {"athlete.rivalBase", athlete.rivalBase == left.rivalBase},
        {"athlete.raceLength", athlete.raceLength == left.raceLength},
        {"athlete.lastLane", athlete.lastLane == left.lastLane},
    };
    for (const auto& [field, agrees] : fields) {
        if (!agrees)
            refuse(Fault(RefusalKind::NotTheLastMeets, field));
    }
}

} // namespace plovant::careerfile
