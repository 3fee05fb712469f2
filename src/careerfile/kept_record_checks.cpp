/*
 * Plays a kept career again and refuses the first value that does not come out as recorded. The
 * days go first: each day's training is applied to the day before, which also yields the hidden
 * attributes as far as they can be followed. The second pass uses them to hold each kept race
 * set-up against its meet, its day and the lane speeds left by earlier races, then replays the
 * race for its place. Where boxes or a set-up were not kept, the checks that need them are passed
 * over, not refused.
 */
#include "kept_record_checks.h"

#include "career_json.h"
#include "career_record.h"
#include "day_advance.h"
#include "headless_race.h"
#include "meets.h"
#include "race_replay.h"
#include "random_source.h"
#include "refused.h"

#include <algorithm>
#include <string>

namespace plovant::careerfile {

namespace {

std::string dayField(std::size_t i, const char* key) { return entry("history.days", i) + "." + key; }
// The first day has no boxes, so the list of boxes runs one behind the days: days[1] belongs to
// entry 0. An i of 0 would wrap, and the loop over the days starts at 1 for that reason.
std::string boxesField(std::size_t i) { return entry("history.boxes", i - 1); }
std::string setUpField(std::size_t meet, const std::string& key)
{
    // An empty key names the set-up as a whole.
    return entry("history.meets", meet) + ".setUp" + (key.empty() ? std::string() : "." + key);
}

// One day's training applied to the hidden attributes, stamina and fatigue.
struct Trained {
    HiddenAttributes attributes;
    std::int32_t stamina;
    std::int32_t tired;
};

// Stamina and fatigue come out the same whatever attributes go in, so a caller that knows only
// those two may pass blank attributes and ignore what comes back in them.
Trained train(Trained from, const TrainingSelection& ticked)
{
    for (int item = 0; item < kTrainingItemCount; ++item) {
        if (!ticked[static_cast<std::size_t>(item)])
            continue;
        const TrainingEffect& e = kTrainingEffects[static_cast<std::size_t>(item)];
        from.attributes.kickPower += e.kickPower;
        from.attributes.strokePower += e.strokePower;
        from.attributes.turnSkill += e.turnSkill;
        from.attributes.diveSkill += e.diveSkill;
        from.attributes.formSkill += e.formSkill;
        from.stamina += e.stamina;
        from.tired += e.tired;
    }
    if (std::all_of(ticked.begin(), ticked.end(), [](bool box) { return box; }))
        from.tired += kAllItemsExtraTired;
    // Clamped once, after all items and the extra. From 500, items of -800 and +400 leave 100;
    // clamping after each item would leave 400 and disagree with the recorded day.
    from.tired = std::max(from.tired, 0);
    return from;
}

// The shown stats are all a day keeps of the hidden ones, so only the two sums can be compared.
// The text in from says in the refusal what the sums were worked out from.
void refuseNotTheSums(const HistoryDay& day, std::size_t i, const HiddenAttributes& a, const std::string& from)
{
    if (day.speed != a.kickPower + a.strokePower)
        refuse(Fault(RefusalKind::NotAsTheRulesLeaveIt, dayField(i, "speed")).number(day.speed).value(from));
    if (day.technique != a.turnSkill + a.diveSkill + a.formSkill)
        refuse(Fault(RefusalKind::NotAsTheRulesLeaveIt, dayField(i, "technique")).number(day.technique).value(from));
}

// The hidden attributes after each day, where the start and every box up
// to it are kept.
using KnownAttributes = std::vector<std::optional<HiddenAttributes>>;

// The days: each one's stamina and fatigue from the day before by its boxes,
// and while the attributes are known, the shown sums from them.
KnownAttributes refuseDaysNotAsPlayed(const CareerHistory& history, const Athlete& athlete)
{
    // Needs at least one day, as entry 0 is read and written before the loop.
    const std::vector<HistoryDay>& days = history.days();
    KnownAttributes known(days.size());
    std::optional<HiddenAttributes> attributes = history.startAttributes();
    if (attributes)
        refuseNotTheSums(days[0], 0, *attributes, "history.start");
    known[0] = attributes;
    for (std::size_t i = 1; i < days.size(); ++i) {
        if (!days[i].boxesKept) {
            // One day without boxes ends the trail for good: nothing below sets the attributes
            // again once they are empty, and the later entries of known stay empty too.
            attributes.reset();
            continue;
        }
        // Starts from the recorded stamina and fatigue of the day before, not from a running
        // total, so these two can be checked again right after a gap. The blank attributes only
        // fill the place.
        const Trained after = train({attributes.value_or(HiddenAttributes{}), days[i - 1].stamina, days[i - 1].tired},
                                    selectionOf(days[i].boxes));
        if (after.stamina != days[i].stamina)
            refuse(Fault(RefusalKind::BoxesNotAsPlayed, boxesField(i)).value(dayField(i, "stamina")));
        if (after.tired != days[i].tired)
            refuse(Fault(RefusalKind::BoxesNotAsPlayed, boxesField(i)).value(dayField(i, "tired")));
        if (attributes) {
            attributes = after.attributes;
            refuseNotTheSums(days[i], i, *attributes, "history.start with the boxes");
            known[i] = attributes;
        }
    }
    // After the loop the attributes are those of the last day, which the athlete must still have.
    // One refusal under athlete.kickPower stands for all of them.
    if (attributes && *attributes != hiddenAttributesOf(athlete))
        refuse(Fault(RefusalKind::NotAsTheRulesLeaveIt, "athlete.kickPower")
                   .number(athlete.kickPower)
                   .value("history.start with the boxes"));
    return known;
}

// The default bounds, both 0, tell the wording that the value had to be exact and no range is to
// be shown.
[[noreturn]] void refuseSetUp(std::string field, std::int64_t value, std::int64_t low = 0, std::int64_t high = 0)
{
    refuse(Fault(RefusalKind::SetUpNotAsTheRules, std::move(field)).number(value).low(low).high(high));
}

std::string laneField(std::size_t meet, const char* column, int lane)
{
    return setUpField(meet, entry(column, static_cast<std::size_t>(lane)));
}

// Lane 0 is the athlete's, so the rivals start at 1. Both ends of the range are allowed. The last
// lane must have been checked against the meet before this, as it bounds the index into the lanes.
void refuseRivals(const KeptRaceSetUp& setUp, std::int32_t base, std::size_t meet)
{
    const std::pair<const char*, std::int32_t LaneStart::*> drawn[] = {
        {"laneKick", &LaneStart::kick}, {"laneStroke", &LaneStart::stroke}, {"laneStamina", &LaneStart::stamina},
        {"laneTurn", &LaneStart::turn}, {"laneForm", &LaneStart::form}};
    for (int lane = 1; lane <= setUp.lastLane; ++lane) {
        const LaneStart& l = setUp.lanes[static_cast<std::size_t>(lane)];
        for (const auto& [column, stat] : drawn) {
            if (l.*stat < base || l.*stat > base + kRivalSpread)
                refuseSetUp(laneField(meet, column, lane), l.*stat, base, base + kRivalSpread);
        }
        if (l.dive < -9 || l.dive > 45)
            refuseSetUp(laneField(meet, "laneDive", lane), l.dive, -9, 45);
    }
}

void refuseAthlete(const KeptRaceSetUp& setUp, const HistoryDay& day, const std::optional<HiddenAttributes>& a,
                   std::size_t meet)
{
    const LaneStart& lane = setUp.lanes[0];
    if (setUp.staminaStat != day.stamina)
        refuseSetUp(setUpField(meet, "stamina"), setUp.staminaStat);
    if (setUp.athleteTired != day.tired)
        refuseSetUp(setUpField(meet, "athleteTired"), setUp.athleteTired);
    // Both divisions drop the remainder: with fatigue 4500, if that is above the warning level,
    // stamina 9000 is divided by 4 and the race starts with 2250. The level must not be below 999,
    // or the divisor could be 0.
    const std::int32_t raceStamina = day.tired > kFatigueWarningLevel ? day.stamina / (day.tired / 1000) : day.stamina;
    if (lane.stamina != raceStamina)
        refuseSetUp(laneField(meet, "laneStamina", 0), lane.stamina);
    // The sum can be checked from the day alone, even where the hidden attributes are unknown; the
    // split between kick and stroke has to wait for them.
    if (lane.kick + lane.stroke != day.speed)
        refuseSetUp(laneField(meet, "laneKick", 0), lane.kick);
    if (!a)
        return;
    struct Loaded {
        const char* column;
        std::int32_t value, athletes;
    };
    // Dive is loaded as a whole number of 300s, so 1000 gives 3. That loss is why the day's
    // technique cannot be checked against the lane's turn, dive and form.
    const Loaded columns[] = {{"laneKick", lane.kick, a->kickPower},
                              {"laneStroke", lane.stroke, a->strokePower},
                              {"laneTurn", lane.turn, a->turnSkill},
                              {"laneForm", lane.form, a->formSkill},
                              {"laneDive", lane.dive, a->diveSkill / 300}};
    for (const Loaded& loaded : columns) {
        if (loaded.value != loaded.athletes)
            refuseSetUp(laneField(meet, loaded.column, 0), loaded.value);
    }
}

// The set-up's own shape and lane 0 against its meet and its day.
void refuseSetUpOfItsMeet(const CareerHistory& history, const KnownAttributes& known, std::size_t i,
                          const LaneColumn& held, bool heldKnown)
{
    // The caller passes only meets that kept a set-up, so it can be read without a test.
    const HistoryMeet& kept = history.meets()[i];
    const KeptRaceSetUp& setUp = *kept.setUp;
    const Meet& meet = meetOf(kept.kind);
    const MeetYear* row = meetYear(meet, kept.year);
    if (setUp.lastLane != meet.lastLane)
        refuseSetUp(setUpField(i, "lastLane"), setUp.lastLane);
    // A year without a row for this meet is refused here too, which is what lets the rivals' base
    // be read from the row further down.
    if (row == nullptr || setUp.raceLength != row->raceLength)
        refuseSetUp(setUpField(i, "raceLength"), setUp.raceLength);
    const std::optional<std::size_t> dayIndex = dayIndexOfMeet(history, i);
    if (!dayIndex)
        refuse(Fault(RefusalKind::RaceWithoutItsMeetsDay, setUpField(i, "")).number(kept.dayNumber + 1));
    refuseAthlete(setUp, history.days()[*dayIndex], known[*dayIndex], i);
    refuseRivals(setUp, row->rivalBase, i);
    // Without an unbroken run of kept races, held has no meaning and the loop does not start.
    for (int lane = 0; heldKnown && lane <= setUp.lastLane; ++lane) {
        const std::int32_t speed = setUp.lanes[static_cast<std::size_t>(lane)].heldSpeed;
        if (speed != held[static_cast<std::size_t>(lane)])
            refuseSetUp(laneField(i, "laneSpeed", lane), speed);
    }
}

// The speeds the hidden race of start-up leaves: lane 0's alone.
LaneColumn startupSpeeds(const CareerHistory& history)
{
    Athlete fresh;
    // Needs kept start attributes and a first day; both are read without a test.
    const HiddenAttributes& a = *history.startAttributes();
    fresh.kickPower = a.kickPower;
    fresh.strokePower = a.strokePower;
    fresh.turnSkill = a.turnSkill;
    fresh.diveSkill = a.diveSkill;
    fresh.formSkill = a.formSkill;
    fresh.stamina = history.days()[0].stamina;
    fresh.tired = history.days()[0].tired;
    RaceState race;
    // The start-up race overwrites every draw it makes for lane 0.
    SeededRandomSource unused(0);
    runStartupRace(race, fresh, unused);
    return race.lanes.laneSpeed;
}

void refuseSetUpsNotAsRaced(const CareerHistory& history, const KnownAttributes& known)
{
    // The held speeds are known from the start while every race is kept.
    bool heldKnown = history.startAttributes().has_value();
    LaneColumn held = heldKnown ? startupSpeeds(history) : LaneColumn{};
    for (std::size_t i = 0; i < history.meets().size(); ++i) {
        const HistoryMeet& meet = history.meets()[i];
        if (!meet.setUp) {
            // Never set back to true: the speeds this race left are unknown, and a later race may
            // start from them.
            heldKnown = false;
            continue;
        }
        refuseSetUpOfItsMeet(history, known, i, held, heldKnown);
        // Replayed only after its set-up has passed, so the lanes and the length it runs with are
        // the meet's own.
        const RaceResults again = replayRace(*meet.setUp);
        if (again.place != meet.place)
            refuseSetUp(entry("history.meets", i) + ".place", meet.place);
        // Only the lanes that raced are replaced. After a race up to lane 7 and one up to lane 3,
        // lanes 4 to 7 still hold the first race's speeds, and the next wide race must start from
        // those.
        for (int lane = 0; lane <= meet.setUp->lastLane; ++lane)
            held[static_cast<std::size_t>(lane)] = again.speedsLeft[static_cast<std::size_t>(lane)];
    }
}

} // namespace

void refuseKeptRecordNotAsPlayed(const CareerHistory& history, const Athlete& athlete)
{
    if (history.days().empty())
        return;
    // The days are checked first, as the argument of the second check, which needs the attributes
    // they yield.
    refuseSetUpsNotAsRaced(history, refuseDaysNotAsPlayed(history, athlete));
}

} // namespace plovant::careerfile
