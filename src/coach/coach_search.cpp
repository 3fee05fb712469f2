#include "coach_search.h"

#include "future_play.h"
#include "future_random.h"
#include "meet_paths.h"
#include "meet_slots.h"

#include <algorithm>
#include <limits>
#include <map>
#include <mutex>
#include <string>

namespace plovant {

namespace {

// Futures a work item plays of one plan: enough that handing items out
// costs nothing beside them, few enough to share a small stage evenly.
constexpr std::uint64_t kFuturesPerItem = 8;
// So many plans at once are shared out one a thread, whatever the threads.
constexpr std::size_t kPlansForOneItemEach = 64;
// Where each stage's futures begin, so that no two stages share one: the
// plans that reach the report were chosen on futures the report never plays.
constexpr std::uint64_t kHalvingFirstFuture = std::uint64_t{1} << 40;
constexpr std::uint64_t kReportFirstFuture = std::uint64_t{2} << 40;

// The budget's shares: most of it to finding plans, a share to telling the
// best few apart on fresh futures, and for the report, budget/400 futures
// for each plan shown: 5000 with the default budget, an interval of about
// ±0.02 wins, which a check on 10,000 fresh careers can confirm.
constexpr std::uint64_t kExplorePercent = 65;
constexpr std::uint64_t kReportDivisor = 400;
constexpr std::uint64_t kMinReportFutures = 100;
// Futures each plan is first judged on while exploring.
constexpr std::uint64_t kExploreDivisor = 40000;
constexpr std::uint64_t kMinExploreFutures = 2;
constexpr std::uint64_t kUsualMinExploreFutures = 16;
constexpr std::uint64_t kMaxExploreFutures = 128;
// Climbs from the best plans of one set of boxes, and the plans that enter
// the halving.
constexpr std::size_t kClimbs = 3;
constexpr std::size_t kHalvingField = 16;

constexpr BoxMask kRestBit = 1u << 1;
// The restarts' own draws, apart from every future's.
constexpr std::uint32_t kRestartStream = 0xffffffffu;
constexpr int kRestartToggles = 3;

// A plan is known by its lines: rules that tick the same boxes every day are
// one plan. FNV-1a over each line's day and boxes; the lines themselves are
// played out again when needed, so that the plans tried cost little memory.
std::uint64_t keyOf(const std::vector<PlanLine>& lines)
{
    std::uint64_t key = 0xcbf29ce484222325ull;
    const auto mix = [&key](std::uint32_t value) {
        for (int byte = 0; byte < 4; ++byte) {
            key ^= value >> (8 * byte) & 0xffu;
            key *= 0x100000001b3ull;
        }
    };
    for (const PlanLine& line : lines) {
        mix(static_cast<std::uint32_t>(line.from.dayNumber()));
        mix(maskOfBoxes(line.boxes));
    }
    return key;
}

struct Tried {
    CandidatePlan plan;
    PlanTally explore;
    bool explored = false;
};

// The sums of several plans judged together, and of their differences.
struct JointTally {
    std::vector<PlanTally> plans;
    std::vector<PairTally> pairs; // [a * count + b]: a's wins less b's
};

std::vector<CandidatePlan> neighboursOf(const CandidatePlan& plan)
{
    std::vector<CandidatePlan> near;
    const std::size_t count = plan.phases.size();
    for (std::size_t p = 0; p < count; ++p) {
        for (int item = 0; item < kTrainingItemCount; ++item) {
            CandidatePlan toggled = plan;
            toggled.phases[p] = static_cast<BoxMask>(toggled.phases[p] ^ 1u << item);
            near.push_back(std::move(toggled));
        }
        for (const std::size_t other : {p - 1, p + 1}) {
            if (other >= count || plan.phases[other] == plan.phases[p])
                continue;
            CandidatePlan copied = plan;
            copied.phases[p] = plan.phases[other];
            near.push_back(std::move(copied));
        }
    }
    CandidatePlan ruled = plan;
    ruled.restWhenWarned = !ruled.restWhenWarned;
    near.push_back(std::move(ruled));
    return near;
}

// Every set of boxes ticked every day, and every set without rest under the
// fatigue rule: where the climbs start from.
std::vector<CandidatePlan> uniformPlans(std::size_t phaseCount)
{
    std::vector<CandidatePlan> plans;
    for (unsigned mask = 0; mask <= 0xff; ++mask)
        plans.push_back(uniformPlan(phaseCount, static_cast<BoxMask>(mask), false));
    for (unsigned mask = 0; mask <= 0xff; ++mask) {
        if ((mask & kRestBit) == 0)
            plans.push_back(uniformPlan(phaseCount, static_cast<BoxMask>(mask), true));
    }
    return plans;
}

std::vector<int> slotsAfter(const CalendarDay& today)
{
    std::vector<int> slots;
    for (int slot = 0; slot < kMeetSlotCount; ++slot) {
        if (today < meetSlots()[static_cast<std::size_t>(slot)].date)
            slots.push_back(slot);
    }
    return slots;
}

class Search {
public:
    Search(const std::optional<Career>& career, const CoachSettings& settings, const CoachProgress& progress)
        : settings_(settings), progress_(progress), futures_(career, settings.seed),
          starts_(phaseStarts(dateOf(futures_.reference())))
    {
    }

    CoachAdvice searchAll();
    CoachAdvice compare(const std::vector<CandidatePlan>& plans);

private:
    bool cancelled() const { return progress_.cancel != nullptr && progress_.cancel->load(); }
    std::uint64_t shown() const { return static_cast<std::uint64_t>(std::max(1, settings_.plansShown)); }
    std::uint64_t reportFutures() const
    {
        return std::max(kMinReportFutures, settings_.budget / kReportDivisor);
    }
    void runAll(std::uint64_t count, const std::function<void(std::uint64_t)>& work);
    std::vector<PlanLine> linesOf(std::size_t plan) const { return planLinesOf(tried_[plan].plan, starts_, futures_.reference()); }
    std::vector<MeetPaths> pathsOf(const std::vector<std::size_t>& plans);
    std::vector<PlanTally> evaluate(const std::vector<std::size_t>& plans, std::uint64_t first, std::uint64_t count);
    JointTally evaluateJointly(const std::vector<std::size_t>& plans, std::uint64_t first, std::uint64_t count);
    std::vector<std::size_t> remember(const std::vector<CandidatePlan>& plans);
    bool explore(const std::vector<std::size_t>& plans, std::uint64_t until);
    void climb(std::size_t from, std::uint64_t until);
    void restartClimbs(std::uint64_t until);
    std::uint64_t shareOf(std::uint64_t budget, std::uint64_t parts) const;
    std::vector<std::size_t> bestExplored(std::size_t count) const;
    std::vector<std::size_t> halve(std::vector<std::size_t> field, std::uint64_t budget);
    CoachAdvice report(const std::vector<std::size_t>& finalists);

    const CoachSettings& settings_;
    const CoachProgress& progress_;
    Futures futures_;
    std::vector<CalendarDay> starts_;
    std::uint64_t exploreFutures_ = kUsualMinExploreFutures;
    std::vector<Tried> tried_;
    std::map<std::uint64_t, std::size_t> byLines_;
    std::atomic<std::uint64_t> played_{0};
};

void Search::runAll(std::uint64_t count, const std::function<void(std::uint64_t)>& work)
{
    const auto waiting = [this] {
        if (progress_.report)
            progress_.report(played_.load(), settings_.budget);
    };
    runItems(count, settings_.threads, work, waiting, progress_.startThread);
}

std::vector<MeetPaths> Search::pathsOf(const std::vector<std::size_t>& plans)
{
    std::vector<MeetPaths> paths(plans.size());
    runAll(plans.size(), [&](std::uint64_t i) { paths[i] = meetPathsOf(futures_.reference(), PlanDays(linesOf(plans[i]))); });
    return paths;
}

// Many plans on few futures (the climbs): one item a plan, its paths played
// out in it, with no stage between them. Few plans on many futures (the
// halving): the paths first, then blocks of futures.
std::vector<PlanTally> Search::evaluate(const std::vector<std::size_t>& plans, std::uint64_t first, std::uint64_t count)
{
    std::vector<PlanTally> tallies(plans.size());
    const auto play = [&](const MeetPaths& paths, PlanTally& tally, std::uint64_t begin, std::uint64_t end) {
        for (std::uint64_t future = begin; future < end; ++future)
            tally.add(playFuture(paths, futures_, futures_.startOf(future), future));
        played_ += end - begin;
    };
    if (plans.size() >= kPlansForOneItemEach) {
        runAll(plans.size(), [&](std::uint64_t i) {
            if (!cancelled())
                play(meetPathsOf(futures_.reference(), PlanDays(linesOf(plans[i]))), tallies[i], first, first + count);
        });
        return tallies;
    }
    // Each block's sums are added in as it ends: integer sums come out the
    // same in any order, and the memory stays that of the plans.
    const std::vector<MeetPaths> paths = pathsOf(plans);
    const std::uint64_t blocks = (count + kFuturesPerItem - 1) / kFuturesPerItem;
    std::mutex adding;
    runAll(plans.size() * blocks, [&](std::uint64_t item) {
        const std::uint64_t begin = first + item % blocks * kFuturesPerItem;
        PlanTally block;
        if (!cancelled())
            play(paths[item / blocks], block, begin, std::min(first + count, begin + kFuturesPerItem));
        const std::lock_guard lock(adding);
        tallies[item / blocks].merge(block);
    });
    return tallies;
}

JointTally Search::evaluateJointly(const std::vector<std::size_t>& plans, std::uint64_t first, std::uint64_t count)
{
    const std::vector<MeetPaths> paths = pathsOf(plans);
    const std::size_t k = plans.size();
    const std::uint64_t blocks = (count + kFuturesPerItem - 1) / kFuturesPerItem;
    JointTally total{std::vector<PlanTally>(k), std::vector<PairTally>(k * k)};
    std::mutex adding;
    runAll(blocks, [&](std::uint64_t block) {
        if (cancelled())
            return;
        const std::uint64_t begin = first + block * kFuturesPerItem;
        const std::uint64_t end = std::min(first + count, begin + kFuturesPerItem);
        JointTally sums{std::vector<PlanTally>(k), std::vector<PairTally>(k * k)};
        std::vector<std::int32_t> wins(k);
        for (std::uint64_t future = begin; future < end; ++future) {
            const FutureStart start = futures_.startOf(future);
            for (std::size_t a = 0; a < k; ++a) {
                const FutureResult result = playFuture(paths[a], futures_, start, future);
                sums.plans[a].add(result);
                wins[a] = result.wins;
            }
            for (std::size_t a = 0; a < k; ++a) {
                for (std::size_t b = 0; b < k; ++b)
                    sums.pairs[a * k + b].add(wins[a], wins[b]);
            }
        }
        played_ += (end - begin) * k;
        const std::lock_guard lock(adding);
        for (std::size_t a = 0; a < k; ++a)
            total.plans[a].merge(sums.plans[a]);
        for (std::size_t p = 0; p < k * k; ++p)
            total.pairs[p].merge(sums.pairs[p]);
    });
    return total;
}

std::vector<std::size_t> Search::remember(const std::vector<CandidatePlan>& plans)
{
    std::vector<std::uint64_t> keys(plans.size());
    runAll(plans.size(), [&](std::uint64_t i) { keys[i] = keyOf(planLinesOf(plans[i], starts_, futures_.reference())); });
    std::vector<std::size_t> indices;
    for (std::size_t i = 0; i < plans.size(); ++i) {
        const auto [found, added] = byLines_.try_emplace(keys[i], tried_.size());
        if (added)
            tried_.push_back({plans[i], {}, false});
        indices.push_back(found->second);
    }
    return indices;
}

// Judges the plans not judged yet on the explore futures; false, judging
// none, when that would go past `until` futures played.
bool Search::explore(const std::vector<std::size_t>& plans, std::uint64_t until)
{
    std::vector<std::size_t> fresh;
    for (const std::size_t plan : plans) {
        if (!tried_[plan].explored && std::find(fresh.begin(), fresh.end(), plan) == fresh.end())
            fresh.push_back(plan);
    }
    if (played_.load() + fresh.size() * exploreFutures_ > until || cancelled())
        return false;
    const std::vector<PlanTally> tallies = evaluate(fresh, 0, exploreFutures_);
    for (std::size_t i = 0; i < fresh.size(); ++i) {
        tried_[fresh[i]].explore = tallies[i];
        tried_[fresh[i]].explored = true;
    }
    return true;
}

// Steepest ascent: each step judges every neighbour and moves to the best,
// while it beats the plan it stands on.
std::uint64_t Search::shareOf(std::uint64_t budget, std::uint64_t parts) const
{
    const std::uint64_t spent = played_.load();
    return spent + (budget - std::min(spent, budget)) / parts;
}

// Iterated climbing: the best plan so far, a few boxes toggled at random
// (from the seed), climbed again, while the budget pays for a step; each
// climb may spend half of what is left, or one step's worth.
void Search::restartClimbs(std::uint64_t until)
{
    FutureRandomSource random(settings_.seed, 0, kRestartStream);
    while (!cancelled()) {
        CandidatePlan shaken = tried_[bestExplored(1).front()].plan;
        const std::uint64_t step = (neighboursOf(shaken).size() + 1) * exploreFutures_;
        if (played_.load() + step > until)
            return;
        for (int toggle = 0; toggle < kRestartToggles; ++toggle) {
            BoxMask& phase = shaken.phases[static_cast<std::size_t>(random.R(static_cast<std::int32_t>(shaken.phases.size())))];
            phase = static_cast<BoxMask>(phase ^ 1u << random.R(kTrainingItemCount));
        }
        const std::size_t start = remember({shaken}).front();
        if (!explore({start}, until))
            return;
        climb(start, std::min(until, std::max(shareOf(until, 2), played_.load() + step)));
    }
}

void Search::climb(std::size_t from, std::uint64_t until)
{
    std::size_t current = from;
    while (true) {
        const std::vector<std::size_t> near = remember(neighboursOf(tried_[current].plan));
        if (!explore(near, until))
            return;
        std::size_t best = current;
        for (const std::size_t plan : near) {
            if (judgedBetter(tried_[plan].explore, tried_[best].explore))
                best = plan;
        }
        if (best == current)
            return;
        current = best;
    }
}

std::vector<std::size_t> Search::bestExplored(std::size_t count) const
{
    std::vector<std::size_t> explored;
    for (std::size_t i = 0; i < tried_.size(); ++i) {
        if (tried_[i].explored)
            explored.push_back(i);
    }
    std::stable_sort(explored.begin(), explored.end(),
                     [this](std::size_t a, std::size_t b) { return judgedBetter(tried_[a].explore, tried_[b].explore); });
    explored.resize(std::min(count, explored.size()));
    return explored;
}

// Successive halving: each round judges the field on futures of its own,
// keeps the better half by all its rounds so far, and doubles the futures.
std::vector<std::size_t> Search::halve(std::vector<std::size_t> field, std::uint64_t budget)
{
    int rounds = 0;
    for (std::size_t size = field.size(); size > shown(); size = std::max<std::size_t>(shown(), size / 2))
        ++rounds;
    std::vector<PlanTally> sums(field.size());
    std::uint64_t first = kHalvingFirstFuture;
    for (int round = 0; round < rounds && !cancelled(); ++round) {
        const std::uint64_t count = std::max<std::uint64_t>(1, budget / static_cast<std::uint64_t>(rounds) / field.size());
        const std::vector<PlanTally> tallies = evaluate(field, first, count);
        first += count;
        std::vector<std::size_t> order(field.size());
        for (std::size_t i = 0; i < order.size(); ++i) {
            sums[i].merge(tallies[i]);
            order[i] = i;
        }
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return judgedBetter(sums[a], sums[b]); });
        order.resize(std::max<std::size_t>(shown(), field.size() / 2));
        std::vector<std::size_t> kept;
        std::vector<PlanTally> keptSums;
        for (const std::size_t i : order) {
            kept.push_back(field[i]);
            keptSums.push_back(sums[i]);
        }
        field = std::move(kept);
        sums = std::move(keptSums);
    }
    field.resize(std::min<std::size_t>(field.size(), shown()));
    return field;
}

CoachAdvice Search::report(const std::vector<std::size_t>& finalists)
{
    CoachAdvice advice;
    advice.phaseStarts = starts_;
    advice.slotsAhead = slotsAfter(dateOf(futures_.reference()));
    advice.reportFutures = reportFutures();
    const JointTally joint = evaluateJointly(finalists, kReportFirstFuture, advice.reportFutures);
    const std::size_t k = finalists.size();
    std::vector<std::size_t> order(k);
    for (std::size_t i = 0; i < k; ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return joint.plans[a].winSum > joint.plans[b].winSum; });
    for (const std::size_t i : order) {
        const Tried& plan = tried_[finalists[i]];
        advice.plans.push_back({plan.plan, linesOf(finalists[i]), joint.plans[i], joint.pairs[i * k + order.front()]});
    }
    advice.futuresPlayed = played_.load();
    advice.plansTried = tried_.size();
    if (progress_.report)
        progress_.report(advice.futuresPlayed, settings_.budget);
    advice.cancelled = cancelled();
    return advice;
}

CoachAdvice Search::searchAll()
{
    const std::uint64_t exploreBudget = settings_.budget * kExplorePercent / 100;
    const std::vector<std::size_t> pool = remember(uniformPlans(starts_.size()));
    exploreFutures_ = std::clamp(settings_.budget / kExploreDivisor, kUsualMinExploreFutures, kMaxExploreFutures);
    exploreFutures_ = std::max(kMinExploreFutures, std::min(exploreFutures_, exploreBudget / pool.size()));
    // The plans of one set of boxes are judged whatever the budget: every
    // climb starts from the best of them.
    explore(pool, std::numeric_limits<std::uint64_t>::max());
    const std::vector<std::size_t> seeds = bestExplored(kClimbs);
    for (const std::size_t seed : seeds)
        climb(seed, shareOf(exploreBudget, kClimbs + 1));
    restartClimbs(exploreBudget);
    const std::uint64_t reportCost = reportFutures() * shown();
    const std::uint64_t left = settings_.budget - std::min(settings_.budget, played_.load() + reportCost);
    return report(halve(bestExplored(kHalvingField), left));
}

CoachAdvice Search::compare(const std::vector<CandidatePlan>& plans)
{
    std::vector<std::size_t> field;
    for (const std::size_t index : remember(plans)) {
        if (std::find(field.begin(), field.end(), index) == field.end())
            field.push_back(index);
    }
    const std::uint64_t reportCost = reportFutures() * shown();
    return report(halve(field, settings_.budget - std::min(settings_.budget, reportCost)));
}

} // namespace

CoachAdvice searchPlans(const std::optional<Career>& career, const CoachSettings& settings, const CoachProgress& progress)
{
    return Search(career, settings, progress).searchAll();
}

CoachAdvice comparePlans(const std::optional<Career>& career, const std::vector<CandidatePlan>& plans,
                         const CoachSettings& settings, const CoachProgress& progress)
{
    return Search(career, settings, progress).compare(plans);
}

} // namespace plovant
