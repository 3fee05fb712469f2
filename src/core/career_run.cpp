/*
 * Plays several days in a row up to a planned count, stopping early at a meet, a new fatigue
 * warning or the season end. The plan is fixed when a run is built; each day's outcome is then
 * handed to the run, which keeps its first reason to stop and ignores days told after it.
 */
#include "career_run.h"

#include <string>

namespace plovant {

std::optional<CalendarDay> nextMeetDate(const Athlete& athlete)
{
    const std::int32_t today = dateOf(athlete).dayNumber();
    std::optional<std::int32_t> next;
    for (const Meet& meet : kMeets) {
        if (meet.needsNationalTeam && athlete.nationalTeam != 1)
            continue;
        for (int i = 0; i < meet.yearCount; ++i) {
            const std::int32_t date = dayNumberOf(meet.years[i].year, meet.month, meet.day);
            // Today's own date does not count, and the smallest later one is kept whatever the
            // table's order.
            if (date > today && (!next || date < *next))
                next = date;
        }
    }
    if (!next)
        return std::nullopt;
    return calendarDayOf(*next);
}

std::int32_t plannedRunDays(RunLength length, const Athlete& athlete)
{
    if (!athlete.menuEnabled)
        return 0;
    switch (length) {
    case RunLength::Week:
        return kWeekRunDays;
    case RunLength::Month:
        return kMonthRunDays;
    case RunLength::ToNextMeetsEve:
        break;
    }
    const std::int32_t today = dateOf(athlete).dayNumber();
    const std::optional<CalendarDay> meet = nextMeetDate(athlete);
    // Every use before a meet moves the date on by exactly one day.
    const std::int32_t eve = meet ? meet->dayNumber() - 1 : kCareerEndDayNumber;
    // With a meet on day 120, day 110 gives 119 - 110 = 9 uses; on the eve itself nothing is left
    // to play.
    return eve > today ? eve - today : 0;
}

// Starts from the warning already shown, so a run begun with it standing is not stopped by it on
// the first day.
CareerRun::CareerRun(RunLength length, const Career& career)
    : planned_(plannedRunDays(length, career.athlete())), warningShown_(lastDayOf(career).fatigueWarning)
{
    if (planned_ == 0)
        stop_ = career.over() ? RunStop::SeasonEnd : RunStop::DaysDone;
}

void CareerRun::dayPlayed(const Career& career, const DayOutcome& outcome)
{
    if (!goesOn())
        return;
    ++played_;
    const bool warningBefore = warningShown_;
    warningShown_ = outcome.fatigueWarning;
    if (career.over() || !outcome.advanced)
        stop_ = RunStop::SeasonEnd;
    else if (outcome.meet != nullptr)
        stop_ = RunStop::MeetHeld;
    else if (warningShown_ && !warningBefore)
        stop_ = RunStop::FatigueWarning;
    else if (played_ >= planned_)
        stop_ = RunStop::DaysDone;
}

void CareerRun::stopNow()
{
    if (goesOn())
        stop_ = RunStop::Stopped;
}

RunStop playRun(Career& career, RunLength length, const TrainingSelection& ticked, MeetRace& race)
{
    CareerRun run(length, career);
    // The career is passed by reference, so dayPlayed sees it as it stands after the day's play.
    while (run.goesOn())
        run.dayPlayed(career, career.playDay(ticked, race));
    return run.stop();
}

} // namespace plovant
