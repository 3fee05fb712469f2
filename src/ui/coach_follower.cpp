/*
 * Keeps the session's boxes ticked to a plan. aboutToPlayDay is emitted before the session copies
 * its boxes for the day, so what is set in answer to it counts for that same day.
 */
#include "coach_follower.h"

#include "career_session.h"

CoachFollower::CoachFollower(CareerSession& session, QObject* parent) : QObject(parent), session_(session)
{
    connect(&session_, &CareerSession::aboutToPlayDay, this, &CoachFollower::tickForTheDay);
    connect(&session_, &CareerSession::playerTouchedBox, this, &CoachFollower::stop);
    connect(&session_, &CareerSession::careerReplaced, this, &CoachFollower::stop);
}

CoachFollower::~CoachFollower() = default;

void CoachFollower::follow(const std::vector<plovant::PlanLine>& lines)
{
    days_ = std::make_unique<plovant::PlanDays>(lines);
    emit followingChanged(true);
}

void CoachFollower::stop()
{
    if (days_ == nullptr)
        return;
    days_.reset();
    emit followingChanged(false);
}

void CoachFollower::tickForTheDay()
{
    if (days_ == nullptr)
        return;
    // The plan's boxes for the date this use moves the calendar to.
    const plovant::CalendarDay next = plovant::calendarDayOf(plovant::dateOf(session_.athlete()).dayNumber() + 1);
    // setBoxes() and not setBox(): the latter emits playerTouchedBox, which would end the
    // following at once.
    session_.setBoxes(days_->boxesOn(next));
}
