#pragma once

#include "lane_table.h"

#include <cstdint>

namespace plovant::bench {

// The floor for the core's race tick: its arithmetic and nothing else, written
// as tightly as we can (no canvas at all, each lane's columns in locals, the
// athlete's lane apart from the rivals'). It must leave exactly what
// raceTick leaves; the core benchmark checks that before it times either.
// `staminaStat` is the athlete's stamina, the 100 % of the bar.
void tightRaceTick(RaceState& race, std::int32_t staminaStat);

} // namespace plovant::bench
