#pragma once

#include "athlete.h"
#include "calendar.h"
#include "career.h"
#include "day_advance.h"
#include "meets.h"

#include <cstdint>
#include <optional>

namespace plovant {

// The commands that play several days in a row, each day one use of the
// menu command.
enum class RunLength { Week, Month, ToNextMeetsEve };

inline constexpr std::int32_t kWeekRunDays = 7;
inline constexpr std::int32_t kMonthRunDays = 30;

// The date of the next meet that will be held for this athlete, after the
// record's date: the first date of the meets table whose condition holds.
// The national-team condition is judged on the flag as it stands. The flag
// changes only at a meet (a national title sets it, the Olympics or the
// worlds clear it), so no day before the first meet found can change it:
// that meet is the one a player reaches by playing on, and a meet the flag
// keeps closed is not waited for. None after the career's last meet.
std::optional<CalendarDay> nextMeetDate(const Athlete& athlete);

// Uses of the menu command a run plays at most from the record's date:
// 7 or 30, or the days to the eve of the next meet held, or to the season
// end where no meet remains. None once the career is over. The run to a
// meet's eve is under two years: the longest, from the day after the local
// meet of year 2 to the eve of the national championship of year 4 (year 3
// holds no meet), is 688 days.
std::int32_t plannedRunDays(RunLength length, const Athlete& athlete);

// Why a run ended, or that it goes on.
enum class RunStop {
    GoesOn,
    DaysDone,       // the planned days are played, or none was planned
    FatigueWarning, // the warning appeared, not shown the day before
    MeetHeld,       // a meet's race ran today: its result is seen first
    SeasonEnd,      // the career is over
    Stopped,        // the player, or something that takes over the window
};

// One run under way: what it planned and why it ends. It plays nothing
// itself; whoever plays the days, one use of the menu command each, tells it
// what every day did.
class CareerRun {
public:
    CareerRun(RunLength length, const Career& career);

    RunStop stop() const { return stop_; }
    bool goesOn() const { return stop_ == RunStop::GoesOn; }
    std::int32_t daysPlanned() const { return planned_; }
    std::int32_t daysPlayed() const { return played_; }

    // Notes one day played on `career` and decides whether the run ends
    // after it. The season end comes before a meet, a meet before the
    // warning, the warning before the count of days.
    void dayPlayed(const Career& career, const DayOutcome& outcome);
    // Ends the run before its next day.
    void stopNow();

private:
    std::int32_t planned_;
    std::int32_t played_ = 0;
    bool warningShown_;
    RunStop stop_ = RunStop::GoesOn;
};

// A whole run headless, every day with the same boxes: what the window's
// run does, for the tests that hold the window's runs against it.
RunStop playRun(Career& career, RunLength length, const TrainingSelection& ticked, MeetRace& race);

} // namespace plovant
