/*
 * Spreads numbered items over worker threads that draw the next number from one atomic counter, so
 * a slow item holds up only its own thread. The calling thread sleeps on a condition variable
 * until the count of running workers falls to zero, waking at intervals for the callback. The
 * mutex guards that count and the first exception. Workers refer to objects on the caller's stack,
 * so they are joined before it returns or throws.
 */
#include "parallel_items.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <sched.h>
#endif

namespace plovant {

unsigned usableCpuCount()
{
#ifdef _WIN32
    DWORD_PTR process = 0;
    DWORD_PTR system = 0;
    if (GetProcessAffinityMask(GetCurrentProcess(), &process, &system) != 0 && process != 0) {
        unsigned count = 0;
        // Each step clears the lowest set bit: 1011 becomes 1010, 1000 and 0, giving 3.
        for (; process != 0; process &= process - 1)
            ++count;
        return count;
    }
#else
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    if (sched_getaffinity(0, sizeof cpus, &cpus) == 0 && CPU_COUNT(&cpus) > 0)
        return static_cast<unsigned>(CPU_COUNT(&cpus));
#endif
    // A mask larger than the system's set holds (over 1024 CPUs, or more
    // than one processor group): the machine's count.
    return std::max(1u, std::thread::hardware_concurrency());
}

namespace {
struct Shared {
    std::atomic<std::uint64_t> next{0};
    std::mutex mutex;
    std::condition_variable allDone;
    unsigned running = 0;
    std::exception_ptr failure;
};

void takeItems(Shared& shared, std::uint64_t count, const std::function<void(std::uint64_t)>& work)
{
    // Each thread stops on the first number at or past count, so the counter ends above count, by
    // one for each thread.
    for (std::uint64_t item = shared.next++; item < count; item = shared.next++)
        work(item);
}

std::vector<std::thread> startWorkers(Shared& shared, unsigned threads, const std::function<void()>& body,
                                      const ThreadStarter& startThread)
{
    std::vector<std::thread> workers;
    // Reserved so that push_back never has to allocate once a thread is running; a throw there
    // would destroy a joinable thread and end the program.
    workers.reserve(threads);
    for (unsigned t = 0; t < threads; ++t) {
        {
            // Counted before the thread starts, as a quick worker could otherwise lower the count
            // before it was raised.
            const std::lock_guard lock(shared.mutex);
            ++shared.running;
        }
        try {
            workers.push_back(startThread ? startThread(body) : std::thread(body));
        } catch (const std::exception&) {
            const std::lock_guard lock(shared.mutex);
            --shared.running;
            break;
        }
    }
    return workers;
}
} // namespace

void runItems(std::uint64_t count, unsigned threads, const std::function<void(std::uint64_t item)>& work,
              const std::function<void()>& waiting, const ThreadStarter& startThread)
{
    Shared shared;
    const std::function<void()> body = [&] {
        try {
            takeItems(shared, count, work);
        } catch (...) {
            // Moves the counter to the end so that the other workers take no new items; those they
            // have begun still finish.
            shared.next = count;
            const std::lock_guard lock(shared.mutex);
            if (!shared.failure)
                shared.failure = std::current_exception();
        }
        const std::lock_guard lock(shared.mutex);
        --shared.running;
        shared.allDone.notify_all();
    };
    if (threads == 0)
        threads = usableCpuCount();
    // No more threads than items, but at least one: 3 items on 16 CPUs start 3 threads.
    threads = static_cast<unsigned>(std::min<std::uint64_t>(threads, std::max<std::uint64_t>(count, 1)));
    std::vector<std::thread> workers = startWorkers(shared, threads, body, startThread);
    // Without any worker the items run here, `waiting` is not called and an exception leaves
    // directly.
    if (workers.empty()) {
        takeItems(shared, count, work);
    } else {
        std::unique_lock lock(shared.mutex);
        while (shared.running > 0) {
            // May wake early or by timeout, so the loop tests the count again.
            shared.allDone.wait_for(lock, std::chrono::milliseconds(200));
            if (waiting) {
                // Released during the callback, or finishing workers would block on the mutex
                // until it returned.
                lock.unlock();
                waiting();
                lock.lock();
            }
        }
    }
    for (std::thread& worker : workers)
        worker.join();
    if (shared.failure)
        std::rethrow_exception(shared.failure);
}

} // namespace plovant
