#include "parallel_careers.h"

#include "career_runner.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <exception>
#include <thread>
#include <vector>


namespace plovant::sim {

namespace {
// Small enough to share the work out evenly, large enough that handing out
// blocks costs nothing next to playing them.
constexpr std::uint64_t kSeedsPerBlock = 32;
} // namespace

CareerSummary playCareers(std::uint32_t firstSeed, std::uint64_t count, const PlanFactory& makePlan, unsigned threads,
                          const ProgressReport& progress, const ThreadStarter& startThread, const CareerStart* from)
{
    const std::uint64_t blockCount = (count + kSeedsPerBlock - 1) / kSeedsPerBlock;
    std::vector<CareerSummary> blocks(blockCount);
    std::atomic<std::uint64_t> nextBlock{0};
    std::atomic<std::uint64_t> done{0};
    std::mutex mutex;
    std::condition_variable allDone;
    unsigned running = 0;

    const auto playBlocks = [&] {
        CareerPlayer player;
        for (std::uint64_t block = nextBlock++; block < blockCount; block = nextBlock++) {
            const std::uint64_t begin = block * kSeedsPerBlock;
            const std::uint64_t end = std::min(count, begin + kSeedsPerBlock);
            for (std::uint64_t i = begin; i < end; ++i) {
                const auto seed = static_cast<std::uint32_t>(firstSeed + i);
                const std::unique_ptr<TrainingPlan> plan = makePlan(seed);
                blocks[block].add(from != nullptr ? playCareerFrom(*from, seed, *plan) : player.play(seed, *plan));
                ++done;
            }
        }
    };
    // What goes wrong on a worker (no memory) ends the run on the calling
    // thread, where it can be told, instead of ending the program there.
    std::exception_ptr failure;
    const std::function<void()> work = [&] {
        try {
            playBlocks();
        } catch (...) {
            nextBlock = blockCount;
            const std::lock_guard lock(mutex);
            if (!failure)
                failure = std::current_exception();
        }
        const std::lock_guard lock(mutex);
        --running;
        allDone.notify_all();
    };

    if (threads == 0)
        threads = usableCpuCount();
    threads = static_cast<unsigned>(std::min<std::uint64_t>(threads, std::max<std::uint64_t>(blockCount, 1)));
    std::vector<std::thread> workers;
    workers.reserve(threads);
    for (unsigned t = 0; t < threads; ++t) {
        {
            const std::lock_guard lock(mutex);
            ++running;
        }
        try {
            workers.push_back(startThread ? startThread(work) : std::thread(work));
        } catch (const std::exception&) {
            // No more threads to be had (std::system_error, or no memory for
            // one): the ones started share the work.
            const std::lock_guard lock(mutex);
            --running;
            break;
        }
    }
    if (workers.empty()) {
        playBlocks();
        if (progress)
            progress(done.load(), count);
    } else {
        std::unique_lock lock(mutex);
        while (running > 0) {
            allDone.wait_for(lock, std::chrono::milliseconds(200));
            if (progress)
                progress(done.load(), count);
        }
    }
    for (std::thread& worker : workers)
        worker.join();
    if (failure)
        std::rethrow_exception(failure);

    CareerSummary summary;
    for (const CareerSummary& block : blocks)
        summary.merge(block);
    return summary;
}

} // namespace plovant::sim
