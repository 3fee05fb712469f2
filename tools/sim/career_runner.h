#pragma once

#include "athlete.h"
#include "career.h"
#include "career_history.h"
#include "lane_table.h"
#include "meets.h"
#include "random_source.h"
#include "training_plan.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace plovant::sim {

// Passes every draw on to the game's source and tells the observer, if any.
class TracingRandomSource final : public RandomSource {
public:
    TracingRandomSource(RandomSource& inner, CareerObserver* observer) : inner_(inner), observer_(observer) {}
    std::int32_t R(std::int32_t n) override;
    void seedFromClock() override { inner_.seedFromClock(); }

private:
    RandomSource& inner_;
    CareerObserver* observer_;
};

// One meet's race as the summary needs it.
struct RaceRecord {
    MeetKind kind = MeetKind::Local;
    std::int32_t year = 0;
    std::int32_t rank = 0;
    std::int32_t ticks = 0;
    bool rescued = false;
};

struct CareerRecord {
    std::uint32_t seed = 0;
    Athlete finalAthlete;
    std::vector<RaceRecord> races;
    CareerHistory history; // only when asked for, for the chart
};

// Plays one career use by use, with the plan's boxes for each day, and
// tells the observer what the career does; the career itself is the core's.
class CareerRunner {
public:
    CareerRunner(RandomSource& random, TrainingPlan& plan, CareerObserver* observer = nullptr, bool keepDays = false);
    // The same, playing on `storage`: a career whose room is reused.
    CareerRunner(RandomSource& random, TrainingPlan& plan, Career storage);
    CareerRunner(const CareerRunner&) = delete;
    CareerRunner& operator=(const CareerRunner&) = delete;

    void start();
    // Goes on with a career under way instead of starting one; `races` are
    // those already raced, for the summary.
    void resume(const Career& career, std::vector<RaceRecord> races);
    // One use of the menu command with the plan's boxes for the day.
    DayOutcome playOneDay();
    // Plays until the menu command is switched off.
    void playToEnd();

    const Career& career() const { return career_; }
    const Athlete& athlete() const { return career_.athlete(); }
    const RaceState& race() const { return career_.race(); }
    const CareerRecord& record() const { return record_; }
    CareerRecord takeRecord();
    // The career played, for its room to be used again; the runner is done.
    Career releaseCareer() { return std::move(career_); }

private:
    TrainingPlan& plan_;
    CareerObserver* observer_;
    bool keepDays_;
    TracingRandomSource random_;
    Career career_;
    CareerRecord record_;
};

// One whole career with the game's draws from `seed`.
CareerRecord playCareer(std::uint32_t seed, TrainingPlan& plan, CareerObserver* observer = nullptr, bool keepDays = false);

// Plays whole careers one after another, as playCareer does, each in the
// room the one before left: the history is reserved for a whole career once
// and then reused. A career of its own grows its history and gives it back
// when it ends, which on many threads costs page faults and a trim of the
// thread's heap, career after career. One a thread.
class CareerPlayer {
public:
    CareerPlayer();
    CareerRecord play(std::uint32_t seed, TrainingPlan& plan);

private:
    Career career_;
};

// A career under way to go on from, and the races it has run, for the summary.
struct CareerStart {
    Career career;
    std::vector<RaceRecord> races;
};

// The rest of `start`'s career with the game's draws from `seed`.
CareerRecord playCareerFrom(const CareerStart& start, std::uint32_t seed, TrainingPlan& plan);

} // namespace plovant::sim
