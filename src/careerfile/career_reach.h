#pragma once

#include "career.h"

#include <cstdint>
#include <string>
#include <vector>

namespace plovant::careerfile {

// What some play from some start can give, and nothing else: a file that
// holds more was edited, and the game would go on from a state its rules
// never make (a stat near 2^31 wraps a race's distance).

// The lowest and highest a stat can be after ten years of training from any
// start the draws give, by the training table.
struct StatReach {
    std::int64_t low;
    std::int64_t high;
};
// For a hidden attribute, stamina, fatigue, or a sum of the shown ones
// (speed, technique).
StatReach reachOf(std::int32_t Athlete::*stat);

// Each a refusal where `field` breaks its rule.
void refuseStatOutOfReach(std::int32_t value, StatReach reach, const std::string& field);
// The same, the field's name made only for a refusal.
template <class Name>
void refuseStatOutOfReach(std::int32_t value, StatReach reach, const Name& field)
{
    if (value < reach.low || value > reach.high)
        refuseStatOutOfReach(value, reach, std::string(field()));
}
void refuseUnwrittenMessage(const std::string& text, bool lineOne, const std::string& field);
// The shown stats are the sums of the hidden ones.
void refuseShownStatsNotTheSums(const Athlete& athlete);

// A day the history passes over, at its row.
struct SkippedDay {
    std::size_t row;
    std::int32_t dayNumber;
};
// The history holds every meet the calendar held for the athlete up to the
// record's date (the Olympics and the world championship only for the
// national team), each skipping its day; wins and the team are what they
// leave; the last meet's set-up is the record's and the race's.
void refuseMeetsNotAsHeld(const CareerHistory& history, const std::vector<SkippedDay>& skipped, const Athlete& athlete);
void refuseLastMeetNotAsLeft(const CareerHistory& history, const Athlete& athlete, const RaceState& race);

} // namespace plovant::careerfile
