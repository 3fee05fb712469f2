#include "career_runner.h"

#include "headless_race.h"
#include "race_canvas.h"

namespace plovant::sim {

std::int32_t TracingRandomSource::R(std::int32_t n)
{
    const std::int32_t value = inner_.R(n);
    if (observer_ != nullptr)
        observer_->drawn(n, value);
    return value;
}

namespace {
// Hands the race's steps on to the career's observer, if any, with the record
// the race was set up from.
class RaceStepsToObserver final : public RaceObserver {
public:
    RaceStepsToObserver(CareerObserver* observer, const Athlete& athlete) : observer_(observer), athlete_(athlete) {}
    void raceSetUp(const RaceState& race) override
    {
        if (observer_ != nullptr)
            observer_->raceSetUp(race, athlete_);
    }
    void raceTicked(const RaceState& race) override
    {
        if (observer_ != nullptr)
            observer_->raceTicked(race);
    }

private:
    CareerObserver* observer_;
    const Athlete& athlete_;
};
} // namespace

// A meet's race as the race window runs it, every step shown to the observer.
class CareerRunner::RecordingMeetRace final : public MeetRace {
public:
    explicit RecordingMeetRace(CareerRunner& runner) : runner_(runner) {}

    std::int32_t raceMeet(const Athlete& athlete) override
    {
        RaceState& race = runner_.race_;
        NullRaceCanvas canvas;
        RaceStepsToObserver steps(runner_.observer_, athlete);
        runRaceToFinish(race, athlete, runner_.random_, canvas, &steps);
        if (runner_.observer_ != nullptr)
            runner_.observer_->meetRaced(race);
        RaceRecord result;
        result.year = athlete.year;
        result.rank = race.rank;
        result.ticks = race.ticks;
        result.rescued = race.rescued;
        runner_.record_.races.push_back(result);
        return race.rank;
    }

private:
    CareerRunner& runner_;
};

CareerRunner::CareerRunner(RandomSource& random, TrainingPlan& plan, CareerObserver* observer, bool keepDays)
    : plan_(plan), observer_(observer), keepDays_(keepDays), random_(random, observer)
{
}

void CareerRunner::start()
{
    createAthlete(athlete_, random_);
    if (observer_ != nullptr)
        observer_->started(athlete_);
    keepDay();

    // The hidden race window of start-up: its set-up and its single tick,
    // which leave lane 0 the speed every later race starts from.
    RaceStepsToObserver steps(observer_, athlete_);
    runStartupRace(race_, athlete_, random_, &steps);
}

DayOutcome CareerRunner::playOneDay()
{
    const TrainingSelection boxes = plan_.boxesFor(athlete_);
    RecordingMeetRace meetRace(*this);
    const DayOutcome outcome = playDay(athlete_, boxes, meetRace);
    if (outcome.meet != nullptr && !record_.races.empty()) {
        RaceRecord& race = record_.races.back();
        race.kind = outcome.meet->kind;
        if (keepDays_)
            record_.history.addMeet(*outcome.meet, race.year, race.rank);
    }
    // With the menu switched off a use does nothing, and nothing is told.
    if (!outcome.advanced)
        return outcome;
    if (observer_ != nullptr)
        observer_->dayPlayed(athlete_, outcome);
    keepDay();
    return outcome;
}

void CareerRunner::playToEnd()
{
    while (athlete_.menuEnabled)
        playOneDay();
}

CareerRecord CareerRunner::takeRecord()
{
    record_.finalAthlete = athlete_;
    return std::move(record_);
}

void CareerRunner::keepDay()
{
    if (!keepDays_)
        return;
    record_.history.addDay(athlete_);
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

} // namespace plovant::sim
