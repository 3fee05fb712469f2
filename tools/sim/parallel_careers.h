#pragma once

#include "career_summary.h"
#include "parallel_items.h"
#include "training_plan.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

namespace plovant::sim {

// A fresh plan for the career of a seed (a random plan draws from the seed).
using PlanFactory = std::function<std::unique_ptr<TrainingPlan>(std::uint32_t seed)>;
// Called now and then on the calling thread with the careers done so far.
using ProgressReport = std::function<void(std::uint64_t done, std::uint64_t total)>;

// The coach's threads are started and counted as these are.
using plovant::ThreadStarter;
using plovant::usableCpuCount;

// Plays `count` careers, seeds firstSeed, firstSeed + 1, ... (wrapping), on
// `threads` threads (0: usableCpuCount()). The summary is the same for any number
// of threads: seeds are played in blocks and the blocks summed in seed order.
// Threads the system refuses are done without: with none at all the calling
// thread plays every career itself. `startThread` is std::thread by default.
// With `from`, each career goes on from that career under way instead of
// starting anew.
CareerSummary playCareers(std::uint32_t firstSeed, std::uint64_t count, const PlanFactory& makePlan, unsigned threads = 0,
                          const ProgressReport& progress = {}, const ThreadStarter& startThread = {},
                          const CareerStart* from = nullptr);

} // namespace plovant::sim
