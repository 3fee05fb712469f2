#include "training_plan.h"

#include "random_source.h"

namespace plovant::sim {

TrainingSelection DatedPlan::boxesFor(const Athlete& athlete)
{
    const CalendarDay today = nextDay(dateOf(athlete));
    // A day before the last one asked for (a new career, a test) starts over.
    if (reached_ > 0 && today < lines_[reached_ - 1].from)
        reached_ = 0;
    while (reached_ < lines_.size() && !(today < lines_[reached_].from))
        ++reached_;
    return reached_ == 0 ? TrainingSelection{} : lines_[reached_ - 1].boxes;
}

RandomPlan::RandomPlan(std::uint32_t seed)
{
    // seed_seq's mixing is fixed by the standard, so this stream is the same
    // everywhere, yet it is not the game's mt19937 stream for any nearby seed.
    std::seed_seq sequence{seed, std::uint32_t{0x706c616e}};
    engine_.seed(sequence);
}

TrainingSelection RandomPlan::boxesFor(const Athlete&)
{
    TrainingSelection boxes{};
    for (bool& box : boxes)
        box = drawBelow(engine_, 2) == 1;
    return boxes;
}

} // namespace plovant::sim
