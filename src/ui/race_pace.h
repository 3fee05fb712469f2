#pragma once

#include <limits>

// How fast the player watches a race: ×1 is the game's own 100 ms a tick.
// The pace changes only when the window draws and how long it waits between
// ticks, never which ticks run or in what order.
enum class RacePace { Times1, Times4, Times16, ToTheFinish };

// How each pace watches a race: how long the timer waits, how many ticks one
// of its events runs, what the arrow keys step to and which pace a later race
// starts at. None of it changes which ticks run or in what order.
namespace race_pace {

// A timer event's tick count that runs whatever remains of the race.
inline constexpr int kAllTicks = std::numeric_limits<int>::max();

// The timer's interval at `pace` when ×1 waits `tickMs`: ×4 ticks four
// times as often, ×16 keeps that cadence and runs four ticks an event, and
// to the finish does not wait at all.
int tickIntervalOf(RacePace pace, int tickMs);
int ticksPerEventOf(RacePace pace);

// One step faster or slower between ×1, ×4 and ×16. To the finish is never a
// step, so that no key held down can end a race unseen; stepping down from it
// goes to ×4, as from ×16.
RacePace steppedPace(RacePace pace, bool faster);

// The pace the next race starts at, when it would have started at `next` and
// the player chooses `chosen`: to the finish is for the race it is chosen in,
// so the next one starts at the last pace that was watched.
RacePace nextRacePace(RacePace next, RacePace chosen);

} // namespace race_pace
