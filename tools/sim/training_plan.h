#pragma once

#include "athlete.h"
#include "calendar.h"
#include "day_advance.h"
#include "plan_lines.h"
#include "random_source.h"

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace plovant::sim {

// Which boxes the player ticks before each use of the menu command.
class TrainingPlan {
public:
    virtual ~TrainingPlan() = default;
    // `athlete` is the record before the use; the boxes apply to the day it advances to.
    virtual TrainingSelection boxesFor(const Athlete& athlete) = 0;
};

// The same boxes every day.
class FixedPlan final : public TrainingPlan {
public:
    explicit FixedPlan(const TrainingSelection& boxes) : boxes_(boxes) {}
    TrainingSelection boxesFor(const Athlete&) override { return boxes_; }

private:
    TrainingSelection boxes_;
};

// The plan lines are the coach's too, which writes its plans as plan files.
using plovant::PlanLine;
using plovant::describeBoxes;

// A plan read from a file: lines in date order. Before the first line's date
// no box is ticked. A career asks for its days in order, so the plan keeps
// its place in the lines: a day costs the same however long the plan is.
class DatedPlan final : public TrainingPlan {
public:
    explicit DatedPlan(std::vector<PlanLine> lines) : lines_(std::move(lines)) {}
    TrainingSelection boxesFor(const Athlete& athlete) override;

private:
    std::vector<PlanLine> lines_;
    std::size_t reached_ = 0; // lines whose date has come
};

// Each box ticked with probability 1/2 each day, from a generator of its own,
// so the game's own draws stay exactly those of the seed.
class RandomPlan final : public TrainingPlan {
public:
    explicit RandomPlan(std::uint32_t seed);
    TrainingSelection boxesFor(const Athlete& athlete) override;

    // The generator's state, for a career file that is to go on as this run would.
    std::string state() const { return engineState(engine_); }
    bool setState(std::string_view text) { return setEngineState(engine_, text); }

private:
    std::mt19937 engine_;
};

} // namespace plovant::sim
