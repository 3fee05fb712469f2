#pragma once

#include "candidate_plan.h"
#include "career.h"
#include "parallel_items.h"
#include "plan_lines.h"
#include "plan_tally.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace plovant {

// The futures the search may play in all, over every plan it tries. The
// default takes well under a minute from the career's first day on 15 cores.
inline constexpr std::uint64_t kDefaultCoachBudget = 2000000;
inline constexpr std::uint64_t kMinCoachBudget = 1000;
inline constexpr std::uint64_t kMaxCoachBudget = 1000000000;

struct CoachSettings {
    std::uint32_t seed = 0;
    std::uint64_t budget = kDefaultCoachBudget;
    unsigned threads = 0; // 0: one for each usable CPU
    int plansShown = 4;
};

struct CoachProgress {
    // Futures played so far, of about `budget`; called on the calling thread.
    std::function<void(std::uint64_t played, std::uint64_t budget)> report;
    // Set from anywhere to stop the search as soon as the futures under way end.
    const std::atomic<bool>* cancel = nullptr;
    ThreadStarter startThread;
};

// One of the best plans, judged on futures that chose nothing: the report's
// own, played by every plan shown and by no other step of the search.
struct RankedPlan {
    CandidatePlan candidate;
    std::vector<PlanLine> lines;
    PlanTally tally;
    PairTally againstBest; // this plan's wins less the best plan's, future by future
};

struct CoachAdvice {
    std::vector<CalendarDay> phaseStarts;
    std::vector<int> slotsAhead; // the meets still to come, in date order
    std::vector<RankedPlan> plans; // best first
    std::uint64_t futuresPlayed = 0;
    std::uint64_t reportFutures = 0; // each plan shown was played on this many
    std::uint64_t plansTried = 0;
    bool cancelled = false;
};

// Searches training plans for the rest of `career` (none: a new career,
// each future drawing its own athlete). The advice depends on the seed and
// the budget only, never on the number of threads.
CoachAdvice searchPlans(const std::optional<Career>& career, const CoachSettings& settings,
                        const CoachProgress& progress = {});

} // namespace plovant

namespace plovant {

// The same judgement of the given plans alone, without the search for
// others: successive halving down to the plans shown, then the report.
CoachAdvice comparePlans(const std::optional<Career>& career, const std::vector<CandidatePlan>& plans,
                         const CoachSettings& settings, const CoachProgress& progress = {});

} // namespace plovant
