/*
 * Starts a career and plays it one day at a time, keeping the athlete, lane table and history in
 * step.
 */
#include "career.h"

#include "season_end.h"

namespace plovant {

void Career::start(RandomSource& random, CareerObserver* observer)
{
    // Lane speeds carry over between races, so a restart must drop the previous career's.
    race_ = RaceState{};
    history_.clear();
    createAthlete(athlete_, random);
    if (observer != nullptr)
        observer->athleteCreated(athlete_);
    history_.addDay(athlete_);
    runStartupRace(race_, athlete_, random, observer);
}

DayOutcome Career::playDay(const TrainingSelection& ticked, MeetRace& race)
{
    DayOutcome outcome;
    if (over())
        return outcome;
    outcome.advanced = true;
    advanceDay(athlete_, ticked);
    announceNextMeet(athlete_);
    // Holding a meet moves the date on a day, so no later meet can match.
    outcome.meet = meetOnDate(athlete_);
    if (outcome.meet != nullptr) {
        // Taken before runMeet, which moves the date on and could roll the year over.
        outcome.meetYear = athlete_.year;
        outcome.place = runMeet(athlete_, *outcome.meet, race_, race);
        history_.addMeet(*outcome.meet, outcome.meetYear, outcome.place);
    }
    checkSeasonEnd(athlete_);
    history_.addDay(athlete_);
    return outcome;
}

} // namespace plovant
