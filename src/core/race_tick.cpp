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

std::int32_t phaseSpeed(const LaneTable& lanes, int lane, PhaseSpeed kind)
{
    const std::int64_t kick = lanes.laneKick[lane];
    const std::int64_t form = lanes.laneForm[lane];
    switch (kind) {
    case PhaseSpeed::Underwater:
        return wrap32(2 * kick + lanes.laneStamina[lane] + form);
    case PhaseSpeed::Swim:
        return wrap32(kick + lanes.laneStroke[lane] + form);
    case PhaseSpeed::Turn:
        return wrap32(std::int64_t{lanes.laneTurn[lane]} + form + kick);
    }
    return 0;
}

std::int32_t nextFrame(std::int32_t frame, FrameRule rule)
{
    switch (rule) {
    case FrameRule::Underwater:
        return 0;
    case FrameRule::Outbound:
        return frame + 1 > kLastOutboundFrame ? 1 : frame + 1;
    case FrameRule::Return: {
        const std::int32_t next = (frame < kFirstReturnFrame ? kFirstReturnFrame : frame) + 1;
        return next > kLastReturnFrame ? kFirstReturnFrame : next;
    }
    }
    return frame;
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
} // namespace

bool phaseHolds(PhaseTest test, std::int32_t p, std::int32_t d)
{
    const std::int64_t dive = d;
    switch (test) {
    case PhaseTest::StartUnderwater:
        return p < dive;
    case PhaseTest::OutboundSwim:
        return dive < p && p < kTurnStart;
    case PhaseTest::Turn:
        return kTurnStart <= p && p <= kTurnEnd;
    case PhaseTest::UnderwaterAfterTurn:
        return kTurnEnd < p && p <= dive + kTurnEnd;
    case PhaseTest::ReturnSwim:
        return p > dive + kTurnEnd;
    }
    return false;
}

int applyPhaseRules(LaneTable& lanes, int lane)
{
    const std::int32_t p = lanes.laneProgress[lane];
    const std::int32_t d = lanes.laneDive[lane];
    int applied = 0;
    for (const PhaseRule& rule : kPhaseRules) {
        if (!phaseHolds(rule.test, p, d))
            continue;
        const std::int32_t speed = phaseSpeed(lanes, lane, rule.speed);
        lanes.laneSpeed[lane] = speed;
        const std::int32_t drain = wrap32(std::int64_t{rule.drainFactor} * speed) / kDrainDivisor;
        lanes.laneStamina[lane] = wrap32(std::int64_t{lanes.laneStamina[lane]} - drain);
        lanes.laneFrame[lane] = nextFrame(lanes.laneFrame[lane], rule.frame);
        ++applied;
    }
    return applied;
}

void raceTick(RaceState& race, const Athlete& athlete, RaceCanvas& canvas)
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
        applyPhaseRules(lanes, lane);

        // A stamina stat of exactly 0 has no percentage; the bar shows empty.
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

} // namespace plovant
