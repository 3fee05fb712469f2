/*
 * Passes the lane table between race windows, the earlier one handing over first.
 */
#include "shared_race.h"

#include <utility>

void SharedRace::takeOver(QObject& window, std::function<void()> handOver)
{
    if (racing_ != nullptr && racing_ != &window && handOver_)
        handOver_();
    racing_ = &window;
    handOver_ = std::move(handOver);
}
