#pragma once

#include "athlete.h"
#include "day_advance.h"
#include "meets.h"

namespace plovant {

// What one use of the menu command did, for whoever shows or records it.
struct DayOutcome {
    bool advanced = false;      // false once the career is over: nothing changed
    const Meet* meet = nullptr; // the meet held today, if any
};

// One use of the menu command: the day's training, the announcements, the
// meet of the date if there is one, and the season end, in that order.
DayOutcome playDay(Athlete& athlete, const TrainingSelection& ticked, MeetRace& race);

} // namespace plovant
