#include "race_tick.h"

#include "race_canvas.h"

namespace plovant {

namespace {
// Lanes far past the finish, or far below 0 stamina, can leave the 32-bit
// range in a product; the game's numbers are 32-bit, so results wrap as they
// would there instead of being undefined.
constexpr std::int32_t wrap32(std::int64_t value) { return static_cast<std::int32_t>(value); }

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

std::int32_t underwaterSpeed(const Swimmer& s) { return wrap32(2 * std::int64_t{s.kick} + s.stamina + s.form); }
std::int32_t swimSpeed(const Swimmer& s) { return wrap32(std::int64_t{s.kick} + s.stroke + s.form); }
std::int32_t turnSpeed(const Swimmer& s) { return wrap32(std::int64_t{s.turn} + s.form + s.kick); }

std::int32_t outboundFrame(std::int32_t frame) { return frame + 1 > kLastOutboundFrame ? 1 : frame + 1; }

std::int32_t returnFrame(std::int32_t frame)
{
    const std::int32_t next = (frame < kFirstReturnFrame ? kFirstReturnFrame : frame) + 1;
    return next > kLastReturnFrame ? kFirstReturnFrame : next;
}

// A rule sets the speed, drains the stamina by a share of that speed and sets
// the frame.
void runRule(Swimmer& s, std::int32_t speed, std::int32_t drainFactor, std::int32_t frame)
{
    s.speed = speed;
    s.stamina = wrap32(std::int64_t{s.stamina} - wrap32(std::int64_t{drainFactor} * speed) / kDrainDivisor);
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

void updateDrawOffset(LaneTable& lanes, int lane)
{
    const std::int64_t p = lanes.laneProgress[lane];
    lanes.laneDrawX[lane] = wrap32(p * kPixelsPerPercent);
    if (p >= kHalfway) {
        if (lanes.laneTurnX[lane] == 0)
            lanes.laneTurnX[lane] = lanes.laneDrawX[lane];
        lanes.laneDrawX[lane] = wrap32(lanes.laneTurnX[lane] - (p - kHalfway) * kPixelsPerPercent);
    }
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

std::int32_t athletePlace(const RaceState& race)
{
    const LaneColumn& progress = race.lanes.laneProgress;
    std::int32_t rank = race.lastLane + 1;
    for (int lane = 0; lane <= race.lastLane; ++lane) {
        if (progress[lane] < progress[0])
            rank -= 1;
    }
    if (rank < 1)
        rank = 1;
    if (rank > race.lastLane + 1)
        rank = race.lastLane + 1;
    return rank;
}
// The phase rules as straight tests, in the order of the phase table. The
// outbound swim, the turn and the underwater after the turn lie on p's own
// ranges (below 46, 46 to 54, above 54) and never meet; the start dive can
// come before the turn or the underwater after it, and the return swim after
// the outbound swim or the turn.
void runPhaseRules(Swimmer& s, std::int32_t p, std::int32_t d)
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

void swimLane(LaneTable& lanes, int lane)
{
    Swimmer s = swimmerOf(lanes, lane);
    runPhaseRules(s, lanes.laneProgress[lane], lanes.laneDive[lane]);
    storeSwimmer(lanes, lane, s);
}

// The race window draws through RaceCanvas; a race nobody sees passes the
// final NullRaceCanvas, whose empty calls then compile away.
template <class Canvas>
void tickLanes(RaceState& race, const Athlete& athlete, Canvas& canvas)
{
    if (race.finished)
        return;
    LaneTable& lanes = race.lanes;
    canvas.copyBackground();
    for (int lane = 0; lane <= race.lastLane; ++lane) {
        // The sprite shows where the previous tick left the lane.
        if (lanes.laneProgress[lane] < kFinish)
            canvas.drawSprite(lanes.laneFrame[lane], wrap32(std::int64_t{lanes.laneDrawX[lane]} + kSpriteStartX),
                              lane * kLanePitch + kSpriteTopY);
        updateDrawOffset(lanes, lane);
        swimLane(lanes, lane);

        // Only lane 0's rules move the athlete's stamina, so its percentage is
        // worked out once, after them; the bar is still told it after every
        // lane's rules. A stamina stat of exactly 0 has no percentage; the bar
        // shows empty.
        if (lane == 0)
            race.staminaPercent = athlete.stamina == 0 ? 0 : percentOf(lanes.laneStamina[0], athlete.stamina);
        canvas.showStamina(race.staminaPercent);

        // An exhausted lane, whichever it is, cuts the athlete's speed to a
        // third of its own: for a rival this only touches the held speed.
        if (lanes.laneStamina[lane] <= 0)
            lanes.laneSpeed[0] = lanes.laneSpeed[lane] / 3;
        const std::int32_t move = lane == 0 ? athleteMove(race) : lanes.laneSpeed[lane];

        lanes.laneDistance[lane] = wrap32(std::int64_t{lanes.laneDistance[lane]} + move);
        lanes.laneProgress[lane] = wrap32(std::int64_t{lanes.laneDistance[lane]} * 100 / race.raceLength);
    }
    trackAthleteProgress(race);
    race.rank = athletePlace(race);
    canvas.showPlace(race.rank);
    canvas.copyToFront();
    ++race.ticks;
    if (lanes.laneProgress[0] >= kFinish) {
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
