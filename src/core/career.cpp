#include "career.h"

#include "calendar.h"
#include "season_end.h"

#include <utility>
#include <vector>

namespace plovant {

namespace {

// The advance warns above the level; a win and the epilogue write line 2
// over the warning, a lost race leaves it.
bool warningStays(const Athlete& athlete, const DayOutcome& outcome)
{
    const bool won = outcome.meet != nullptr && outcome.place == 1;
    return athlete.menuEnabled && !won && athlete.tired > kFatigueWarningLevel;
}

} // namespace

void Career::start(RandomSource& random, CareerObserver* observer)
{
    race_ = RaceState{};
    history_.clear();
    createAthlete(athlete_, random);
    if (observer != nullptr)
        observer->athleteCreated(athlete_);
    history_.addDay(athlete_);
    runStartupRace(race_, athlete_, random, observer);
    // The record keeps the set-ups of meets; the hidden race is none.
    race_.setUp.reset();
}

DayOutcome Career::playDay(const TrainingSelection& ticked, MeetRace& race)
{
    DayOutcome outcome;
    if (over())
        return outcome;
    outcome.advanced = true;
    advanceDay(athlete_, ticked);
    outcome.announcement = announceNextMeet(athlete_);
    // Holding a meet moves the date on a day, so no later meet can match.
    outcome.meet = meetOnDate(athlete_);
    if (outcome.meet != nullptr) {
        outcome.meetYear = athlete_.year;
        // Only a race that was set up on the career's lanes leaves its set-up.
        race_.setUp.reset();
        outcome.place = runMeet(athlete_, *outcome.meet, race_, race);
        history_.addMeet(*outcome.meet, outcome.meetYear, outcome.place, std::exchange(race_.setUp, std::nullopt));
    }
    checkSeasonEnd(athlete_);
    history_.addPlayedDay(athlete_, ticked);
    outcome.fatigueWarning = warningStays(athlete_, outcome);
    return outcome;
}

DayOutcome lastDayOf(const Career& career)
{
    const std::vector<HistoryDay>& days = career.history().days();
    DayOutcome outcome;
    if (days.size() < 2) {
        // A career at its start, or a record given without its days: line 2
        // then warns by the record alone.
        outcome.fatigueWarning = warningStays(career.athlete(), outcome);
        return outcome;
    }
    outcome.advanced = true;
    CalendarDay used = calendarDayOf(days.back().dayNumber);
    // A meet moves the date on a day: the use held it when it fell on the day before.
    const std::vector<HistoryMeet>& meets = career.history().meets();
    if (!meets.empty() && meets.back().dayNumber + 1 == days.back().dayNumber) {
        outcome.meet = &meetOf(meets.back().kind);
        outcome.meetYear = meets.back().year;
        outcome.place = meets.back().place;
        used = calendarDayOf(meets.back().dayNumber);
    }
    // On a meet's date no meet open only to the national team is announced
    // as ahead, so the flag that the meet has changed since does not matter.
    outcome.announcement = announcementOn(used.year, used.month, used.day, career.athlete().nationalTeam);
    outcome.fatigueWarning = warningStays(career.athlete(), outcome);
    return outcome;
}

} // namespace plovant
