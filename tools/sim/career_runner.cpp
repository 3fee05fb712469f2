/*
 * Plays careers day by day and gathers what the summary needs from them. For each day the plan
 * picks the boxes from the athlete's present state, the career plays the day, and a meet's race
 * goes into the record. Draws pass through a source that also reports them to the observer. A
 * runner is started or resumed, played to its end, and then asked for its record; the functions at
 * the end keep that order and stamp the seed, which the runner itself does not know.
 */
#include "career_runner.h"

#include <utility>

namespace plovant::sim {

std::int32_t TracingRandomSource::R(std::int32_t n)
{
    const std::int32_t value = inner_.R(n);
    if (observer_ != nullptr)
        observer_->drawn(n, value);
    return value;
}

CareerRunner::CareerRunner(RandomSource& random, TrainingPlan& plan, CareerObserver* observer, bool keepDays)
    : plan_(plan), observer_(observer), keepDays_(keepDays), random_(random, observer)
{
}

// Reused storage is played without an observer and without handing out the days.
CareerRunner::CareerRunner(RandomSource& random, TrainingPlan& plan, Career storage)
    : plan_(plan), observer_(nullptr), keepDays_(false), random_(random, nullptr), career_(std::move(storage))
{
}

void CareerRunner::start()
{
    career_.start(random_, observer_);
}

void CareerRunner::resume(const Career& career, std::vector<RaceRecord> races)
{
    // Copied, not moved, so one CareerStart can be played on with many seeds.
    career_ = career;
    record_.races = std::move(races);
}

DayOutcome CareerRunner::playOneDay()
{
    const TrainingSelection boxes = plan_.boxesFor(career_.athlete());
    HeadlessMeetRace meetRace(random_, observer_);
    const DayOutcome outcome = career_.playDay(boxes, meetRace);
    // A meet in the outcome means a race was run today, and its state is read before another day
    // can replace it. The observer hears of the race first and of the day after it.
    if (outcome.meet != nullptr) {
        const RaceState& race = career_.race();
        record_.races.push_back({outcome.meet->kind, outcome.meetYear, outcome.place, race.ticks, race.rescued});
        if (observer_ != nullptr)
            observer_->meetRaced(race);
    }
    // With the menu switched off a use does nothing, and nothing is told.
    if (outcome.advanced && observer_ != nullptr)
        observer_->dayPlayed(career_.athlete(), outcome);
    return outcome;
}

void CareerRunner::playToEnd()
{
    while (!career_.over())
        playOneDay();
}

// Moves the record out, so it is to be taken once, after the last day. The history is copied into
// it just when days are kept.
CareerRecord CareerRunner::takeRecord()
{
    record_.finalAthlete = career_.athlete();
    if (keepDays_)
        record_.history = career_.history();
    return std::move(record_);
}

CareerRecord playCareer(std::uint32_t seed, TrainingPlan& plan, CareerObserver* observer, bool keepDays)
{
    SeededRandomSource random(seed);
    CareerRunner runner(random, plan, observer, keepDays);
    runner.start();
    runner.playToEnd();
    CareerRecord record = runner.takeRecord();
    record.seed = seed;
    return record;
}

CareerPlayer::CareerPlayer()
{
    CareerHistory room;
    room.reserveWhole();
    career_ = Career(Athlete{}, RaceState{}, std::move(room));
}

CareerRecord CareerPlayer::play(std::uint32_t seed, TrainingPlan& plan)
{
    SeededRandomSource random(seed);
    // The career is lent to the runner and comes back through releaseCareer below; without that
    // the next play would not have its reserved room.
    CareerRunner runner(random, plan, std::move(career_));
    runner.start();
    runner.playToEnd();
    CareerRecord record = runner.takeRecord();
    record.seed = seed;
    career_ = runner.releaseCareer();
    return record;
}

CareerRecord playCareerFrom(const CareerStart& start, std::uint32_t seed, TrainingPlan& plan)
{
    SeededRandomSource random(seed);
    CareerRunner runner(random, plan);
    runner.resume(start.career, start.races);
    runner.playToEnd();
    CareerRecord record = runner.takeRecord();
    record.seed = seed;
    return record;
}

} // namespace plovant::sim
