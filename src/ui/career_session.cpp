#include "career_session.h"

#include "day_run.h"

#include <QCoreApplication>

CareerSession::CareerSession(plovant::RandomSource& random, QObject* parent)
    : QObject(parent), random_(random), headlessRace_(random)
{
    career_.start(random_);
    lastDay_ = plovant::lastDayOf(career_);
    run_ = std::make_unique<DayRun>(career_, [this] {
        // Checked before each day too: a modal window opened during the run
        // (a file dialog of the record window) ends it.
        return held() ? std::nullopt : playOneDay();
    });
    connect(run_.get(), &DayRun::goesOnChanged, this, &CareerSession::runChanged);
}

CareerSession::~CareerSession() = default;

bool CareerSession::runGoesOn() const
{
    return run_->goesOn();
}

void CareerSession::setBox(int item, bool ticked)
{
    if (item < 0 || item >= plovant::kTrainingItemCount || boxes_[item] == ticked)
        return;
    boxes_[item] = ticked;
    setFileState(path_, true, daysUnsaved_);
    emit boxesChanged();
    emit playerTouchedBox();
}

void CareerSession::setBoxes(const plovant::TrainingSelection& boxes)
{
    if (boxes_ == boxes)
        return;
    boxes_ = boxes;
    setFileState(path_, true, daysUnsaved_);
    emit boxesChanged();
}

std::optional<plovant::DayOutcome> CareerSession::playDay()
{
    // A run plays its days through the same use of the command, one at a
    // time; the command itself waits until the run is over.
    if (held() || runGoesOn())
        return std::nullopt;
    return playOneDay();
}

std::optional<plovant::DayOutcome> CareerSession::playOneDay()
{
    // A trigger that reaches us inside the race's modal loop is not a new use
    // of the menu.
    if (dayRunning_)
        return std::nullopt;
    dayRunning_ = true;
    raceRan_ = false;
    emit aboutToPlayDay();
    const plovant::TrainingSelection played = boxes_;
    const plovant::DayOutcome outcome = career_.playDay(played, announcedRace_);
    if (outcome.advanced) {
        lastDay_ = outcome;
        setFileState(path_, true, true);
        emit dayPlayed(outcome, played);
    }
    if (raceRan_) {
        // Triggers posted while the race ran and not yet delivered belong to
        // the race: delivered now, while this use still holds the menu, they
        // are dropped instead of each running a day of its own. Input from
        // the player is not posted, so the next real use is kept.
        QCoreApplication::sendPostedEvents();
    }
    dayRunning_ = false;
    return outcome;
}

std::int32_t CareerSession::AnnouncedMeetRace::raceMeet(plovant::RaceState& race, const plovant::Athlete& athlete)
{
    session_.raceRan_ = true;
    emit session_.meetAboutToBeRaced();
    const std::int32_t place = session_.meetRace_->raceMeet(race, athlete);
    emit session_.meetRaced();
    return place;
}

void CareerSession::startRun(plovant::RunLength length)
{
    if (held() || dayRunning_ || career_.over())
        return;
    run_->start(length);
}

void CareerSession::stopRun()
{
    run_->stop();
}

void CareerSession::startNewCareer()
{
    stopRun();
    boxes_ = {};
    career_.start(random_);
    lastDay_ = plovant::lastDayOf(career_);
    setFileState(QString(), false, false);
    emit careerReplaced();
    emit boxesChanged();
}

void CareerSession::adoptCareer(const plovant::Career& career, const plovant::TrainingSelection& boxes,
                                const QString& path)
{
    replaceCareer(career, boxes, path, false);
}

void CareerSession::adoptRestoredCareer(const plovant::Career& career, const plovant::TrainingSelection& boxes,
                                        const QString& path)
{
    replaceCareer(career, boxes, path, true);
}

void CareerSession::replaceCareer(const plovant::Career& career, const plovant::TrainingSelection& boxes,
                                  const QString& path, bool daysUnsaved)
{
    stopRun();
    career_ = career;
    boxes_ = boxes;
    lastDay_ = plovant::lastDayOf(career_);
    setFileState(path, daysUnsaved, daysUnsaved);
    emit careerReplaced();
    emit boxesChanged();
}

void CareerSession::markSaved(const QString& path)
{
    setFileState(path, false, false);
}

void CareerSession::setFileState(const QString& path, bool unsaved, bool daysUnsaved)
{
    const bool changed = path != path_ || unsaved != unsaved_;
    path_ = path;
    unsaved_ = unsaved;
    daysUnsaved_ = daysUnsaved;
    if (changed)
        emit fileStateChanged();
}
