#include "day_run.h"

DayRun::DayRun(const plovant::Career& career, PlayDay playDay, QObject* parent)
    : QObject(parent), career_(career), playDay_(std::move(playDay))
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(kDayIntervalMs);
    connect(&timer_, &QTimer::timeout, this, &DayRun::playNextDay);
}

void DayRun::start(plovant::RunLength length)
{
    if (goesOn())
        return;
    plovant::CareerRun run(length, career_);
    if (!run.goesOn())
        return;
    run_.emplace(run);
    timer_.start();
    emit goesOnChanged(true);
}

void DayRun::stop()
{
    if (goesOn())
        finish();
}

void DayRun::playNextDay()
{
    if (!goesOn())
        return;
    // The timer is started again only once the day is over, so a meet's
    // modal race never has a day of the run waiting behind it.
    const std::optional<plovant::DayOutcome> outcome = playDay_();
    // Stopped while the day was played (the window closed behind a race,
    // a new career): the run that is gone has nothing to note.
    if (!run_)
        return;
    if (!outcome) {
        finish();
        return;
    }
    run_->dayPlayed(career_, *outcome);
    if (run_->goesOn())
        timer_.start();
    else
        finish();
}

void DayRun::finish()
{
    timer_.stop();
    run_.reset();
    emit goesOnChanged(false);
}
