/*
 * Advances a race by one tick, in place in the RaceState and its lane columns. Each lane first
 * gets its draw offset, speed, stamina and frame from the progress it had before the tick, and
 * only then moves by that speed, so swimLane must run before moveLane. Lane 0 goes first, with its
 * own stamina bar and rescue rule; the stall count, rank and finish follow once all lanes have
 * moved.
 */
#include "tight_race_tick.h"

namespace plovant::bench {

namespace {
// 32-bit wrapping arithmetic done as unsigned, where it is defined.
using Word = std::uint32_t;
constexpr std::int32_t signedOf(Word value) { return static_cast<std::int32_t>(value); }
constexpr Word wordOf(std::int32_t value) { return static_cast<Word>(value); }

// The draw offset and the phase rules of lane i.
inline void swimLane(LaneTable& t, int i)
{
    const std::int32_t p = t.laneProgress[i];
    Word drawX = wordOf(p) * 10U;
    if (p >= 50) {
        // Zero means not turned yet. The first offset at 50 or more is kept and the lane is drawn
        // back from it: first seen at 52, the turn is at 520 and the offset 500; at 60 it is 420.
        if (t.laneTurnX[i] == 0)
            t.laneTurnX[i] = signedOf(drawX);
        drawX = wordOf(t.laneTurnX[i]) - (wordOf(p) - 50U) * 10U;
    }
    t.laneDrawX[i] = signedOf(drawX);

    const Word kick = wordOf(t.laneKick[i]);
    const Word stroke = wordOf(t.laneStroke[i]);
    const Word turn = wordOf(t.laneTurn[i]);
    const Word form = wordOf(t.laneForm[i]);
    std::int32_t stamina = t.laneStamina[i];
    std::int32_t speed = t.laneSpeed[i];
    std::int32_t frame = t.laneFrame[i];
    const std::int64_t d = t.laneDive[i];
    const std::int64_t underwaterEnd = d + 54;
    // These tests are not all exclusive. With d = 10, progress 10 changes nothing, 11 to 45 is
    // stroked, 46 to 54 turns, 55 to 64 is underwater and 65 onwards is stroked again. With d =
    // 50, progress 47 runs both this block and the turn, paying stamina twice.
    if (p < d) {
        speed = signedOf(2U * kick + wordOf(stamina) + form);
        // The doubling wraps at 32 bits before the signed division, so speed / 250 would differ on
        // overflow. Speed 3400 costs 6800 / 500 = 13.
        stamina = signedOf(wordOf(stamina) - wordOf(signedOf(2U * wordOf(speed)) / 500));
        frame = 0;
    }
    if (p < 46) {
        if (d < p) {
            speed = signedOf(kick + stroke + form);
            stamina = signedOf(wordOf(stamina) - wordOf(speed / 500));
            frame = frame + 1 > 4 ? 1 : frame + 1;
        }
    } else if (p <= 54) {
        speed = signedOf(turn + form + kick);
        stamina = signedOf(wordOf(stamina) - wordOf(speed / 500));
        frame = 0;
    } else if (p <= underwaterEnd) {
        speed = signedOf(2U * kick + wordOf(stamina) + form);
        stamina = signedOf(wordOf(stamina) - wordOf(signedOf(2U * wordOf(speed)) / 500));
        frame = 0;
    }
    if (p > underwaterEnd) {
        speed = signedOf(kick + stroke + form);
        stamina = signedOf(wordOf(stamina) - wordOf(speed / 500));
        // Cycles 5 to 8, but coming from frame 0 it starts at 6: 6, 7, 8, 5.
        const std::int32_t next = (frame < 5 ? 5 : frame) + 1;
        frame = next > 8 ? 5 : next;
    }
    t.laneStamina[i] = stamina;
    t.laneSpeed[i] = speed;
    t.laneFrame[i] = frame;
}

inline void moveLane(LaneTable& t, int i, std::int32_t move, std::int64_t length)
{
    const std::int32_t distance = signedOf(wordOf(t.laneDistance[i]) + wordOf(move));
    t.laneDistance[i] = distance;
    // The product is 64-bit so it cannot overflow, and the percentage truncates: 1234 of 2000
    // gives 61. The length must not be zero.
    t.laneProgress[i] = static_cast<std::int32_t>(std::int64_t{distance} * 100 / length);
}
} // namespace

void tightRaceTick(RaceState& race, std::int32_t staminaStat)
{
    if (race.finished)
        return;
    LaneTable& t = race.lanes;
    const std::int64_t length = race.raceLength;
    const int last = race.lastLane;

    swimLane(t, 0);
    race.staminaPercent = staminaStat == 0
        ? 0
        : static_cast<std::int32_t>(std::int64_t{signedOf(wordOf(t.laneStamina[0]) * 100U)} / staminaStat);
    if (t.laneStamina[0] <= 0)
        t.laneSpeed[0] /= 3;
    std::int32_t move = t.laneSpeed[0];
    // Once set, rescued stays set. The floor raises only this tick's move, not the stored speed.
    if (race.rescued || race.ticksWithoutProgress >= kStallTicksBeforeRescue) {
        race.rescued = true;
        const std::int32_t floor = race.raceLength / kRescueFloorDivisor;
        move = move < floor ? floor : move;
    }
    moveLane(t, 0, move, length);

    for (int i = 1; i <= last; ++i) {
        swimLane(t, i);
        if (t.laneStamina[i] <= 0)
            t.laneSpeed[0] = t.laneSpeed[i] / 3;
        moveLane(t, i, t.laneSpeed[i], length);
    }

    const std::int32_t progress = t.laneProgress[0];
    if (progress > race.bestProgress) {
        race.bestProgress = progress;
        race.ticksWithoutProgress = 0;
    } else {
        // Progress is in whole percents, so a slow lane can add to this count while its distance
        // still grows.
        ++race.ticksWithoutProgress;
    }
    std::int32_t behind = 0;
    for (int i = 1; i <= last; ++i)
        behind += t.laneProgress[i] < progress ? 1 : 0;
    // Only rivals strictly behind count, so a tie ranks lane 0 lower: with last = 5 and two
    // behind, the rank is 4.
    std::int32_t rank = last + 1 - behind;
    if (rank < 1)
        rank = 1;
    if (rank > last + 1)
        rank = last + 1;
    race.rank = rank;
    ++race.ticks;
    if (progress >= 100)
        race.finished = true;
}

} // namespace plovant::bench
