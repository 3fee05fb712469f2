#pragma once

#include "athlete.h"
#include "json_text.h"

namespace plovant::sim {

// The calendar, the shown stats and the five hidden attributes under the
// game's own names, in the record's order: shared by the trace and the summary.
inline JsonObject& addDateAndStats(JsonObject& object, const Athlete& a)
{
    return object.add("year", a.year)
        .add("month", a.month)
        .add("day", a.day)
        .add("speed", a.speed)
        .add("stamina", a.stamina)
        .add("technique", a.technique)
        .add("tired", a.tired)
        .add("kickPower", a.kickPower)
        .add("strokePower", a.strokePower)
        .add("turnSkill", a.turnSkill)
        .add("diveSkill", a.diveSkill)
        .add("formSkill", a.formSkill);
}

} // namespace plovant::sim
