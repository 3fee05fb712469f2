/*
 * Plays one simulated career's races, with the training already done. startOf gives a future its
 * athlete and lane table; playFuture then starts at node 0 of the meet graph and follows the win
 * or loss link after each race until it reads -1. The graph's records belong to the reference
 * athlete, so each is shifted to this future's athlete before its race. A single race state goes
 * through all the races in turn.
 */
#include "future_play.h"

#include "future_random.h"
#include "headless_race.h"
#include "race_canvas.h"

namespace plovant {

namespace {
FutureStart newCareerStart(std::uint32_t seed, std::uint64_t future)
{
    FutureRandomSource random(seed, future, kStartStream);
    Career career;
    career.start(random);
    return {career.athlete(), career.race()};
}

// The meet's record as a future's athlete finds it: the reference's, moved
// by how far this athlete started from the reference.
void shiftAttributes(Athlete& athlete, const Athlete& from, const Athlete& to)
{
    athlete.kickPower += to.kickPower - from.kickPower;
    athlete.strokePower += to.strokePower - from.strokePower;
    athlete.stamina += to.stamina - from.stamina;
    athlete.turnSkill += to.turnSkill - from.turnSkill;
    athlete.diveSkill += to.diveSkill - from.diveSkill;
    athlete.formSkill += to.formSkill - from.formSkill;
}
} // namespace

// Without a career the reference is the start future 0 draws, so that future's shift is zero; with
// one, startOf gives the reference back and no future is shifted.
Futures::Futures(const std::optional<Career>& career, std::uint32_t seed)
    : drawn_(!career), seed_(seed),
      reference_(career ? FutureStart{career->athlete(), career->race()} : newCareerStart(seed, 0))
{
}

FutureStart Futures::startOf(std::uint64_t future) const
{
    return drawn_ ? newCareerStart(seed_, future) : reference_;
}

FutureResult playFuture(const MeetPaths& paths, const Futures& futures, const FutureStart& start, std::uint64_t future)
{
    FutureResult result{start.athlete.wins, 0, 0};
    RaceState race = start.race;
    NullRaceCanvas canvas;
    std::int32_t index = paths.nodes.empty() ? -1 : 0;
    while (index >= 0) {
        const MeetNode& node = paths.nodes[static_cast<std::size_t>(index)];
        // A copy, since the nodes serve every future and must stay as they are.
        Athlete athlete = node.athlete;
        // With a reference kickPower of 2500, a start of 3100 and 4000 in the node, this athlete
        // races with 4600.
        shiftAttributes(athlete, futures.reference(), start.athlete);
        FutureRandomSource random(futures.seed(), future, static_cast<std::uint32_t>(node.slot + 1));
        const bool won = runRaceToFinish(race, athlete, random, canvas) == 1;
        if (!won)
            result.lostTicks += race.ticks;
        if (won) {
            result.wins += 1;
            // The shift needs a slot from 0 to 31; a slot of -1 must not get here.
            result.slotsWon |= 1u << node.slot;
        }
        index = node.next[won ? kAfterWin : kAfterLoss];
    }
    return result;
}

} // namespace plovant
