#include "race_pace.h"

namespace race_pace {

// A timer counts whole milliseconds: 6 or 7 ms in place of 6.25 would be 4 %
// off or uneven, so ×16 runs four ticks every quarter interval instead.
int tickIntervalOf(RacePace pace, int tickMs)
{
    switch (pace) {
    case RacePace::Times1:
        return tickMs;
    case RacePace::Times4:
    case RacePace::Times16:
        return tickMs / 4;
    case RacePace::ToTheFinish:
        return 0;
    }
    return tickMs;
}

int ticksPerEventOf(RacePace pace)
{
    switch (pace) {
    case RacePace::Times1:
    case RacePace::Times4:
        return 1;
    case RacePace::Times16:
        return 4;
    case RacePace::ToTheFinish:
        return kAllTicks;
    }
    return 1;
}

RacePace steppedPace(RacePace pace, bool faster)
{
    switch (pace) {
    case RacePace::Times1:
        return faster ? RacePace::Times4 : RacePace::Times1;
    case RacePace::Times4:
        return faster ? RacePace::Times16 : RacePace::Times1;
    case RacePace::Times16:
    case RacePace::ToTheFinish:
        return faster ? RacePace::Times16 : RacePace::Times4;
    }
    return pace;
}

RacePace nextRacePace(RacePace next, RacePace chosen)
{
    return chosen == RacePace::ToTheFinish ? next : chosen;
}

} // namespace race_pace
