#include "bus_fault_guard.h"

#include <atomic>
#include <csetjmp>
#include <csignal>
#include <cstring>
#include <mutex>

namespace plovant::journal {

namespace {

struct Guarded {
    sigjmp_buf back;
    const char* from;
    const char* to;
};

// The copy under way on this thread, if any.
thread_local Guarded* guarded = nullptr;
struct sigaction before{};

void onBusFault(int signal, siginfo_t* info, void* context)
{
    Guarded* copy = guarded;
    const char* at = static_cast<const char*>(info->si_addr);
    if (copy != nullptr && at >= copy->from && at < copy->to)
        siglongjmp(copy->back, 1);
    if ((before.sa_flags & SA_SIGINFO) != 0 && before.sa_sigaction != nullptr) {
        before.sa_sigaction(signal, info, context);
        return;
    }
    if (before.sa_handler != SIG_DFL && before.sa_handler != SIG_IGN && before.sa_handler != nullptr) {
        before.sa_handler(signal);
        return;
    }
    // Returning runs the faulting instruction again, now to the default end.
    sigaction(SIGBUS, &before, nullptr);
}

void catchBusFaults()
{
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction action{};
        action.sa_sigaction = onBusFault;
        // Not deferred: a jump out of the handler leaves the signal unblocked.
        action.sa_flags = SA_SIGINFO | SA_NODEFER;
        sigemptyset(&action.sa_mask);
        sigaction(SIGBUS, &action, &before);
    });
}

} // namespace

bool copyIntoMappedFile(char* to, std::string_view from)
{
    catchBusFaults();
    Guarded copy{{}, to, to + from.size()};
    // No signal mask to save: the handler is not deferred.
    if (sigsetjmp(copy.back, 0) != 0) {
        guarded = nullptr;
        return false;
    }
    guarded = &copy;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    std::memcpy(to, from.data(), from.size());
    std::atomic_signal_fence(std::memory_order_seq_cst);
    guarded = nullptr;
    return true;
}

} // namespace plovant::journal
