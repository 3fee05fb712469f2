#include "race_tick.h"

#include "race_canvas.h"

namespace plovant {

namespace {
// Lanes far past the finish, or far below 0 stamina, can leave the 32-bit
// range in a product; the game's numbers are 32-bit, so results wrap as they
// would there instead of being undefined.
constexpr std::int32_t wrap32(std::int64_t value) { return static_cast<std::int32_t>(value); }
// The same wrapped sums and products worked on unsigned 32-bit words, where
// wrapping is defined: the bits are those of the wide result cut to 32, in
// the width the machine adds in.
using Word = std::uint32_t;
constexpr Word word(std::int32_t value) { return static_cast<Word>(value); }
constexpr std::int32_t wrapped(Word value) { return static_cast<std::int32_t>(value); }

constexpr std::int32_t kLastOutboundFrame = 4;
constexpr std::int32_t kFirstReturnFrame = 5;
constexpr std::int32_t kLastReturnFrame = 8;
constexpr std::int32_t kTurnStart = 46;
constexpr std::int32_t kTurnEnd = 54;

// One lane's part of the phase rules, read from the table once and written
// back once: the rules of a tick only move its speed, stamina and frame.
struct Swimmer {
    std::int32_t kick;
    std::int32_t stroke;
    std::int32_t turn;
    std::int32_t form;
    std::int32_t stamina;
    std::int32_t speed;
    std::int32_t frame;
};

// A rule drains its share of the speed it sets: twice as much under water.
constexpr std::int32_t kUnderwaterDrain = 2;
constexpr std::int32_t kSwimDrain = 1;
constexpr std::int32_t kDrainDivisor = 500;

std::int32_t underwaterSpeed(const Swimmer& s) { return wrapped(2U * word(s.kick) + word(s.stamina) + word(s.form)); }
std::int32_t swimSpeed(const Swimmer& s) { return wrapped(word(s.kick) + word(s.stroke) + word(s.form)); }
std::int32_t turnSpeed(const Swimmer& s) { return wrapped(word(s.turn) + word(s.form) + word(s.kick)); }

std::int32_t outboundFrame(std::int32_t frame) { return frame + 1 > kLastOutboundFrame ? 1 : frame + 1; }

std::int32_t returnFrame(std::int32_t frame)
{
    const std::int32_t next = (frame < kFirstReturnFrame ? kFirstReturnFrame : frame) + 1;
    return next > kLastReturnFrame ? kFirstReturnFrame : next;
}

// A rule sets the speed, drains the stamina by a share of that speed and sets
// the frame.
inline void runRule(Swimmer& s, std::int32_t speed, std::int32_t drainFactor, std::int32_t frame)
{
    s.speed = speed;
    const std::int32_t drain = wrapped(word(drainFactor) * word(speed)) / kDrainDivisor;
    s.stamina = wrapped(word(s.stamina) - word(drain));
    s.frame = frame;
}

Swimmer swimmerOf(const LaneTable& lanes, int lane)
{
    return {lanes.laneKick[lane], lanes.laneStroke[lane], lanes.laneTurn[lane], lanes.laneForm[lane],
            lanes.laneStamina[lane], lanes.laneSpeed[lane], lanes.laneFrame[lane]};
}

void storeSwimmer(LaneTable& lanes, int lane, const Swimmer& s)
{
    lanes.laneStamina[lane] = s.stamina;
    lanes.laneSpeed[lane] = s.speed;
    lanes.laneFrame[lane] = s.frame;
}

inline void updateDrawOffset(LaneTable& lanes, int lane)
{
    const std::int32_t p = lanes.laneProgress[lane];
    std::int32_t drawX = wrapped(word(p) * word(kPixelsPerPercent));
    if (p >= kHalfway) {
        if (lanes.laneTurnX[lane] == 0)
            lanes.laneTurnX[lane] = drawX;
        drawX = wrapped(word(lanes.laneTurnX[lane]) - (word(p) - word(kHalfway)) * word(kPixelsPerPercent));
    }
    lanes.laneDrawX[lane] = drawX;
}

// The stamina's product is a 32-bit one (only a lane's distance is widened),
// so it wraps before the division; the division itself is done wide, where
// the lowest number over -1 cannot trap.
std::int32_t percentOf(std::int32_t value, std::int32_t whole)
{
    return wrap32(std::int64_t{wrap32(std::int64_t{value} * 100)} / whole);
}

// How far the athlete moves this tick. Once stalled, never less than the
// floor; the held speed itself stays as the rules left it, so it carries into
// later ticks and the next race exactly as it would without the rescue.
std::int32_t athleteMove(RaceState& race)
{
    const std::int32_t speed = race.lanes.laneSpeed[0];
    if (!race.rescued && race.ticksWithoutProgress < kStallTicksBeforeRescue)
        return speed;
    race.rescued = true;
    const std::int32_t floor = race.raceLength / kRescueFloorDivisor;
    return speed < floor ? floor : speed;
}

void trackAthleteProgress(RaceState& race)
{
    const std::int32_t progress = race.lanes.laneProgress[0];
    if (progress > race.bestProgress) {
        race.bestProgress = progress;
        race.ticksWithoutProgress = 0;
    } else {
        ++race.ticksWithoutProgress;
    }
}

// One place better than last for every rival behind the athlete. Lane 0 is
// never behind itself, so only the rivals are counted, each by adding 0 or 1
// rather than by a branch the processor would guess wrong in a close race.
std::int32_t athletePlace(const LaneTable& lanes, int lastLane)
{
    const LaneColumn& progress = lanes.laneProgress;
    std::int32_t behind = 0;
    for (int lane = 1; lane <= lastLane; ++lane)
        behind += progress[lane] < progress[0] ? 1 : 0;
    std::int32_t rank = lastLane + 1 - behind;
    if (rank < 1)
        rank = 1;
    if (rank > lastLane + 1)
        rank = lastLane + 1;
    return rank;
}

// The phase rules as straight tests, in the order of the phase table. The
// outbound swim, the turn and the underwater after the turn lie on p's own
// ranges (below 46, 46 to 54, above 54) and never meet; the start dive can
// come before the turn or the underwater after it, and the return swim after
// the outbound swim or the turn.
inline void runPhaseRules(Swimmer& s, std::int32_t p, std::int32_t d)
{
    const std::int64_t dive = d;
    const std::int64_t underwaterEnd = dive + kTurnEnd;
    if (p < dive)
        runRule(s, underwaterSpeed(s), kUnderwaterDrain, 0);
    if (p < kTurnStart) {
        if (dive < p)
            runRule(s, swimSpeed(s), kSwimDrain, outboundFrame(s.frame));
    } else if (p <= kTurnEnd) {
        runRule(s, turnSpeed(s), kSwimDrain, 0);
    } else if (p <= underwaterEnd) {
        runRule(s, underwaterSpeed(s), kUnderwaterDrain, 0);
    }
    if (p > underwaterEnd)
        runRule(s, swimSpeed(s), kSwimDrain, returnFrame(s.frame));
}

// Declared inline, as the rules below it are: the athlete's lane and the
// rivals' loop both call it, and out of line a lane's numbers would go
// through memory instead of staying in registers.
inline void swimLane(LaneTable& lanes, int lane)
{
    Swimmer s = swimmerOf(lanes, lane);
    runPhaseRules(s, lanes.laneProgress[lane], lanes.laneDive[lane]);
    storeSwimmer(lanes, lane, s);
}

// The sprite shows where the previous tick left the lane.
template <class Canvas>
void drawSwimmer(const LaneTable& lanes, int lane, Canvas& canvas)
{
    if (lanes.laneProgress[lane] < kFinish)
        canvas.drawSprite(lanes.laneFrame[lane], wrap32(std::int64_t{lanes.laneDrawX[lane]} + kSpriteStartX),
                          lane * kLanePitch + kSpriteTopY);
}

inline void moveLane(LaneTable& lanes, int lane, std::int32_t move, std::int64_t raceLength)
{
    lanes.laneDistance[lane] = wrap32(std::int64_t{lanes.laneDistance[lane]} + move);
    lanes.laneProgress[lane] = wrap32(std::int64_t{lanes.laneDistance[lane]} * 100 / raceLength);
}

// Lane 0 goes first and apart from the rivals: only its rules move the
// athlete's stamina, so the percentage is worked out here, once, and only it
// moves by athleteMove. A stamina stat of exactly 0 has no percentage; the
// bar shows empty.
template <class Canvas>
void tickAthleteLane(RaceState& race, std::int32_t staminaStat, std::int64_t raceLength, Canvas& canvas)
{
    LaneTable& lanes = race.lanes;
    drawSwimmer(lanes, 0, canvas);
    updateDrawOffset(lanes, 0);
    swimLane(lanes, 0);
    race.staminaPercent = staminaStat == 0 ? 0 : percentOf(lanes.laneStamina[0], staminaStat);
    canvas.showStamina(race.staminaPercent);
    // Exhausted, the athlete swims at a third of its speed.
    if (lanes.laneStamina[0] <= 0)
        lanes.laneSpeed[0] /= 3;
    moveLane(lanes, 0, athleteMove(race), raceLength);
}

// A rival's lane; the bar is still told the athlete's percentage after every
// lane's rules, as the window draws it.
template <class Canvas>
void tickRivalLane(LaneTable& lanes, int lane, std::int64_t raceLength, std::int32_t staminaPercent, Canvas& canvas)
{
    drawSwimmer(lanes, lane, canvas);
    updateDrawOffset(lanes, lane);
    swimLane(lanes, lane);
    canvas.showStamina(staminaPercent);
    // An exhausted rival cuts the athlete's speed to a third of the rival's
    // own; lane 0 has moved already, so this only touches its held speed.
    if (lanes.laneStamina[lane] <= 0)
        lanes.laneSpeed[0] = lanes.laneSpeed[lane] / 3;
    moveLane(lanes, lane, lanes.laneSpeed[lane], raceLength);
}

// The race window draws through RaceCanvas; a race nobody sees passes the
// final NullRaceCanvas, whose empty calls then compile away. No lane's step
// changes the race's length, its lanes in use or the bar's percentage after
// lane 0, so they are read once and held.
template <class Canvas>
void tickLanes(RaceState& race, const Athlete& athlete, Canvas& canvas)
{
    if (race.finished)
        return;
    const std::int64_t raceLength = race.raceLength;
    const int lastLane = race.lastLane;
    canvas.copyBackground();
    tickAthleteLane(race, athlete.stamina, raceLength, canvas);
    const std::int32_t staminaPercent = race.staminaPercent;
    for (int lane = 1; lane <= lastLane; ++lane)
        tickRivalLane(race.lanes, lane, raceLength, staminaPercent, canvas);
    trackAthleteProgress(race);
    race.rank = athletePlace(race.lanes, lastLane);
    canvas.showPlace(race.rank);
    canvas.copyToFront();
    ++race.ticks;
    if (race.lanes.laneProgress[0] >= kFinish) {
        race.finished = true;
        canvas.presentFinish();
    }
}
} // namespace

void raceTick(RaceState& race, const Athlete& athlete, RaceCanvas& canvas)
{
    tickLanes(race, athlete, canvas);
}

void raceTick(RaceState& race, const Athlete& athlete, NullRaceCanvas& canvas)
{
    tickLanes(race, athlete, canvas);
}

} // namespace plovant
