#include "thread_placement.h"

#if defined(__linux__)
#include <pthread.h>
#include <sched.h>
#endif

void keepOffCreatorsCore(std::thread& worker)
{
#if defined(__linux__)
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    const int here = sched_getcpu();
    if (here < 0 || sched_getaffinity(0, sizeof allowed, &allowed) != 0 || !CPU_ISSET(here, &allowed) ||
        CPU_COUNT(&allowed) < 2)
        return;
    CPU_CLR(here, &allowed);
    // A refusal leaves the thread where it is, which is only slower.
    pthread_setaffinity_np(worker.native_handle(), sizeof allowed, &allowed);
#else
    (void)worker;
#endif
}
