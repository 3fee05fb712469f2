#pragma once

#include "athlete.h"
#include "meets.h"

#include <cstdint>

namespace plovant::bench {

// An Olympic final, the one eight-lane meet, in its first year. The athlete
// is made a match for the field so that all eight lanes swim most of the
// race together: a fresh athlete would be left alone in the pool for most
// of its ticks, with seven sprites fewer to draw.
inline void enterOlympicFinal(Athlete& athlete)
{
    const Meet& meet = meetOf(MeetKind::Olympics);
    const MeetYear& row = meet.years[0];
    enterMeet(athlete, meet, row);

    constexpr std::int32_t kMidField = 500; // rivals draw base + 0..999
    athlete.kickPower = row.rivalBase + kMidField;
    athlete.strokePower = row.rivalBase + kMidField;
    athlete.stamina = row.rivalBase + kMidField;
    athlete.turnSkill = row.rivalBase + kMidField;
    athlete.formSkill = row.rivalBase + kMidField;
    athlete.diveSkill = 20 * 300; // 20 % of the length underwater, mid-field too
    athlete.tired = 0;
}

} // namespace plovant::bench
