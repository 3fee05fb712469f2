#pragma once

#include <cstdint>
#include <functional>
#include <thread>

namespace plovant {

// The CPUs this process may run on: its affinity mask, which taskset and a
// container's CPU set narrow (at least 1).
unsigned usableCpuCount();

// Starts a thread running `work`; throws std::system_error when the system
// has no thread to give (a process or memory limit), as std::thread does.
using ThreadStarter = std::function<std::thread(std::function<void()> work)>;

// Runs work(0) to work(count - 1) on up to `threads` threads (0: one for each
// usable CPU) and returns when all are done; meanwhile `waiting`, if given,
// is called about every 200 ms on the calling thread. Items run in any
// order: a result that must not depend on the threads is kept per item.
// Threads the system refuses are done without, down to the calling thread
// alone; what a worker throws is thrown here once all have stopped.
void runItems(std::uint64_t count, unsigned threads, const std::function<void(std::uint64_t item)>& work,
              const std::function<void()>& waiting = {}, const ThreadStarter& startThread = {});

} // namespace plovant
