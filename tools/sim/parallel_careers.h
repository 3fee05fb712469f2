#pragma once

#include "career_summary.h"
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

// Starts a thread running `work`; throws std::system_error when the system
// has no thread to give (a process or memory limit), as std::thread does.
using ThreadStarter = std::function<std::thread(std::function<void()> work)>;

// The CPUs this process may run on: its affinity mask, which taskset and a
// container's CPU set narrow (at least 1).
unsigned usableCpuCount();

// Plays `count` careers, seeds firstSeed, firstSeed + 1, ... (wrapping), on
// `threads` threads (0: usableCpuCount()). The summary is the same for any number
// of threads: seeds are played in blocks and the blocks summed in seed order.
// Threads the system refuses are done without: with none at all the calling
// thread plays every career itself. `startThread` is std::thread by default.
CareerSummary playCareers(std::uint32_t firstSeed, std::uint64_t count, const PlanFactory& makePlan, unsigned threads = 0,
                          const ProgressReport& progress = {}, const ThreadStarter& startThread = {});

} // namespace plovant::sim
