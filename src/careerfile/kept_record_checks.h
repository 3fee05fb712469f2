#pragma once

#include "athlete.h"
#include "career_history.h"

namespace plovant::careerfile {

// Refuses boxes and races' set-ups that a history keeps where the rules
// could not have produced them for the athlete it ends with: every day's
// stamina and fatigue follow from the day before by its boxes, the hidden
// attributes from the start's to the athlete's, each set-up is its meet's
// (its lanes, its length, rivals of its strength, the athlete of that day,
// the speeds the races before left) and its race runs again to the place
// kept. `days` and `boxes` name the history's lists in the refusals.
void refuseKeptRecordNotAsPlayed(const CareerHistory& history, const Athlete& athlete);

} // namespace plovant::careerfile
