#pragma once

#include "career_summary.h"
#include "training_plan.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace plovant::sim {

// A fresh plan for the career of a seed (a random plan draws from the seed).
using PlanFactory = std::function<std::unique_ptr<TrainingPlan>(std::uint32_t seed)>;
// Called now and then on the calling thread with the careers done so far.
using ProgressReport = std::function<void(std::uint64_t done, std::uint64_t total)>;

// Plays `count` careers, seeds firstSeed, firstSeed + 1, ... (wrapping), on
// `threads` threads (0: one a core). The summary is the same for any number
// of threads: seeds are played in blocks and the blocks summed in seed order.
CareerSummary playCareers(std::uint32_t firstSeed, std::uint64_t count, const PlanFactory& makePlan, unsigned threads = 0,
                          const ProgressReport& progress = {});

} // namespace plovant::sim
