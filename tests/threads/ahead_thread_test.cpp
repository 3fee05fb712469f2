#include "ahead_thread.h"

#include <gtest/gtest.h>

#include <future>
#include <string>

namespace {

// Jobs write to `done` only on the thread; the test reads it after wait().
TEST(AheadThread, RunsTheJobsInTheOrderHandedOver)
{
    AheadThread thread;
    std::string done;
    for (const char job : std::string("abcde"))
        ASSERT_TRUE(thread.post([&done, job] { done += job; }));
    thread.wait();
    EXPECT_EQ(done, "abcde");
    EXPECT_FALSE(thread.busy());
}

// A job handed over in place of the waiting ones: those not begun are
// dropped, the one in hand ends as it would.
TEST(AheadThread, ReplacingDropsOnlyTheJobsNotYetBegun)
{
    AheadThread thread;
    std::string done;
    std::promise<void> begun;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    ASSERT_TRUE(thread.post([&] {
        begun.set_value();
        released.wait();
        done += "held ";
    }));
    begun.get_future().wait();
    ASSERT_TRUE(thread.post([&done] { done += "stale "; }));
    ASSERT_TRUE(thread.post([&done] { done += "staler "; }));
    ASSERT_TRUE(thread.replaceWaiting([&done] { done += "latest"; }));
    EXPECT_TRUE(thread.busy());
    release.set_value();
    thread.wait();
    EXPECT_EQ(done, "held latest");
}

} // namespace
