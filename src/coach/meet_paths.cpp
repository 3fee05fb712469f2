/*
 * Turns a plan into a graph of its meets by playing the calendar day by day. Each day goes through
 * trainUse and then finishUse, and pathFrom stores the record between the two, as it stands before
 * the result. A national championship splits the walk in two; any other meet is carried on as a
 * loss and both links lead to the same node.
 */
#include "meet_paths.h"

#include "meet_slots.h"
#include "season_end.h"

namespace plovant {

const Meet* trainUse(Athlete& athlete, const TrainingSelection& boxes)
{
    advanceDay(athlete, boxes);
    announceNextMeet(athlete);
    const Meet* meet = meetOnDate(athlete);
    if (meet != nullptr)
        enterMeet(athlete, *meet, *meetYear(*meet, athlete.year));
    return meet;
}

void finishUse(Athlete& athlete, const Meet* meet, std::int32_t place)
{
    if (meet != nullptr)
        recordMeetResult(athlete, *meet, place);
    checkSeasonEnd(athlete);
}

namespace {
// Any place but the first: it opens nothing.
constexpr std::int32_t kLosingPlace = 2;

// Gives the index of the first meet from this record on, or -1 when the career ends without
// another. The athlete comes by value, so each branch changes only its own.
std::int32_t pathFrom(Athlete athlete, const PlanDays& plan, std::vector<MeetNode>& nodes)
{
    while (athlete.menuEnabled) {
        const Meet* meet = trainUse(athlete, plan.boxesOn(nextDay(dateOf(athlete))));
        if (meet == nullptr) {
            finishUse(athlete, nullptr, 0);
            continue;
        }
        // The node goes in before the recursion so that earlier meets have lower indices and the
        // first gets 0. It is reached by index afterwards, because the deeper calls grow the
        // vector and would leave a reference dangling.
        const auto index = static_cast<std::int32_t>(nodes.size());
        nodes.push_back({athlete, meetSlotOf(*meet, athlete.year), {}});
        if (meet->kind != MeetKind::National) {
            finishUse(athlete, meet, kLosingPlace);
            const std::int32_t next = pathFrom(athlete, plan, nodes);
            nodes[static_cast<std::size_t>(index)].next = {next, next};
            return index;
        }
        // Copied before either result is recorded, so both branches start from the same record.
        Athlete won = athlete;
        finishUse(won, meet, 1);
        finishUse(athlete, meet, kLosingPlace);
        const std::int32_t afterWin = pathFrom(won, plan, nodes);
        const std::int32_t afterLoss = pathFrom(athlete, plan, nodes);
        nodes[static_cast<std::size_t>(index)].next = {afterWin, afterLoss};
        return index;
    }
    return -1;
}
} // namespace

MeetPaths meetPathsOf(const Athlete& start, const PlanDays& plan)
{
    MeetPaths paths;
    pathFrom(start, plan, paths.nodes);
    return paths;
}

} // namespace plovant
