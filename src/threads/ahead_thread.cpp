/*
 * Queues jobs under mutex_ for a single worker loop, with one condition variable waking both that
 * loop and wait(), which is why each change is announced with notify_all.
 */
#include "ahead_thread.h"

#include "thread_placement.h"

#include <system_error>
#include <utility>

AheadThread::~AheadThread()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        waiting_.clear();
    }
    changed_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

// Touches thread_ and unstartable_ without the mutex, so post() and replaceWaiting() must not be
// called from two threads at once.
bool AheadThread::started()
{
    if (thread_.joinable())
        return true;
    if (unstartable_)
        return false;
    try {
        thread_ = std::thread([this] { run(); });
    } catch (const std::system_error&) {
        // One failed start is final: later calls return false without trying again.
        unstartable_ = true;
        return false;
    }
    keepOffCreatorsCore(thread_);
    return true;
}

bool AheadThread::post(std::function<void()> job)
{
    if (!started())
        return false;
    {
        const std::lock_guard lock(mutex_);
        waiting_.push_back(std::move(job));
    }
    changed_.notify_all();
    return true;
}

bool AheadThread::replaceWaiting(std::function<void()> job)
{
    if (!started())
        return false;
    {
        const std::lock_guard lock(mutex_);
        waiting_.clear();
        waiting_.push_back(std::move(job));
    }
    changed_.notify_all();
    return true;
}

bool AheadThread::busy()
{
    const std::lock_guard lock(mutex_);
    return working_ || !waiting_.empty();
}

void AheadThread::wait()
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !working_ && waiting_.empty(); });
}

void AheadThread::run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        if (stopping_)
            return;
        std::function<void()> job = std::move(waiting_.front());
        waiting_.pop_front();
        // Set before the lock is released, so that busy() and wait() do not take the emptied queue
        // for idleness while the job runs.
        working_ = true;
        lock.unlock();
        job();
        lock.lock();
        working_ = false;
        changed_.notify_all();
    }
}
