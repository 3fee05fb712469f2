#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// A thread for work done ahead of the moment it is needed, so that the
// moment does not wait for it: jobs run one at a time, in the order handed
// over. The thread starts with the first job, off its creator's core, and
// the destructor waits for the job in hand and drops the others.
//
// Whatever a job writes is the thread's while jobs are in hand; after
// wait() it is the caller's to read, until it hands over the next job.
class AheadThread {
public:
    AheadThread() = default;
    ~AheadThread();
    AheadThread(const AheadThread&) = delete;
    AheadThread& operator=(const AheadThread&) = delete;

    // Hands over `job`, after those already handed over. False, and the job
    // dropped, when no thread could be started: the caller does the work
    // itself when it needs it.
    bool post(std::function<void()> job);
    // The same, in place of the jobs not yet begun: what they would have
    // done is out of date.
    bool replaceWaiting(std::function<void()> job);
    // Whether a job is in hand or waiting.
    bool busy();
    // Waits until every job handed over is done.
    void wait();

private:
    bool started();
    void run();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> waiting_;
    bool working_ = false;
    bool stopping_ = false;
    bool unstartable_ = false;
    std::thread thread_;
};
