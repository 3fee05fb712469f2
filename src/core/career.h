#pragma once

#include "athlete.h"
#include "career_history.h"
#include "day_advance.h"
#include "headless_race.h"
#include "lane_table.h"
#include "meets.h"

#include <cstdint>
#include <utility>

namespace plovant {

class RandomSource;

// What one use of the menu command did, for whoever shows or records it:
// facts, so that nobody needs to read them back out of the message lines.
struct DayOutcome {
    bool advanced = false;      // false once the career is over: nothing changed
    const Meet* meet = nullptr; // the meet held today, if any
    std::int32_t meetYear = 0;  // the year it was held in
    std::int32_t place = 0;     // the athlete's place in its race
    // Message line 2 carries the fatigue warning at the end of the use.
    bool fatigueWarning = false;
    // What the announcements wrote into message line 1 after the advance,
    // before a meet's result or the epilogue took its place.
    Announcement announcement{};

    friend bool operator==(const DayOutcome&, const DayOutcome&) = default;
};

// Told of the steps of a career as it is played, in the order the game
// takes them, for whoever traces or checks them; every hook is optional.
// The career tells of its start and its races; the draws, the meets' ends
// and the days are told by whoever plays it (a tracing random source, the
// simulator's runner).
class CareerObserver : public RaceObserver {
public:
    // One R(n) drawn and what it gave.
    virtual void drawn(std::int32_t /*n*/, std::int32_t /*value*/) {}
    // The athlete is drawn; the hidden start-up race comes next.
    virtual void athleteCreated(const Athlete& /*athlete*/) {}
    // A meet's race is over; its result is not in the record yet.
    virtual void meetRaced(const RaceState& /*race*/) {}
    // After each use that moved the calendar; a use with the menu off tells nothing.
    virtual void dayPlayed(const Athlete& /*athlete*/, const DayOutcome& /*outcome*/) {}
};

// A whole career: the athlete record, the lane table that every race of the
// career writes into (each lane keeps its speed into the next race), and the
// day-by-day history. It moves only when played, one use of the menu command
// at a time; the windows show it and the simulator plays it.
class Career {
public:
    // Not started: a default record with no history.
    Career() = default;
    // A career under way, as a saved file gives it back.
    Career(Athlete athlete, RaceState race, CareerHistory history)
        : athlete_(std::move(athlete)), race_(std::move(race)), history_(std::move(history)) {}

    // A new career in place: the athlete's draws, then the hidden race of
    // start-up, set up on the fresh record and ticked once, which leaves lane
    // 0 the speed the first meet starts from.
    void start(RandomSource& random, CareerObserver* observer = nullptr);

    // One use of the menu command: the day's training with `ticked`, the
    // announcements, the meet of the date (raced through `race`) and the
    // season end, in that order. Once the career is over it does nothing.
    DayOutcome playDay(const TrainingSelection& ticked, MeetRace& race);

    const Athlete& athlete() const { return athlete_; }
    const RaceState& race() const { return race_; }
    const CareerHistory& history() const { return history_; }
    // The season end has switched the menu command off.
    bool over() const { return !athlete_.menuEnabled; }

    friend bool operator==(const Career&, const Career&) = default;

private:
    Athlete athlete_;
    RaceState race_;
    CareerHistory history_;
};

// The facts of the career's last use of the menu command, found again by
// the rules from the record and the history (a career opened from a file
// keeps no outcome): what playDay gave for that use. Nothing advanced at
// the start of a career.
DayOutcome lastDayOf(const Career& career);

} // namespace plovant
