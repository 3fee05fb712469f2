#include "career.h"

#include "season_end.h"

namespace plovant {

DayOutcome playDay(Athlete& athlete, const TrainingSelection& ticked, MeetRace& race)
{
    DayOutcome outcome;
    if (!athlete.menuEnabled)
        return outcome;
    outcome.advanced = true;
    advanceDay(athlete, ticked);
    announceNextMeet(athlete);
    // Holding a meet moves the date on a day, so no later meet can match.
    outcome.meet = meetOnDate(athlete);
    if (outcome.meet != nullptr)
        runMeet(athlete, *outcome.meet, race);
    checkSeasonEnd(athlete);
    return outcome;
}

} // namespace plovant
