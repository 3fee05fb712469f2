#pragma once

#include "athlete.h"
#include "calendar.h"
#include "meets.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace plovant {

// The four shown stats at the end of a use of the menu command (or at the start).
struct HistoryDay {
    std::int32_t dayNumber = 0;
    std::int32_t speed = 0;
    std::int32_t stamina = 0;
    std::int32_t technique = 0;
    std::int32_t tired = 0;

    friend bool operator==(const HistoryDay&, const HistoryDay&) = default;
};

// One meet held: which, in what year, on which day of the calendar, and the place.
struct HistoryMeet {
    MeetKind kind = MeetKind::Local;
    std::int32_t year = 0;
    std::int32_t dayNumber = 0;
    std::int32_t place = 0;

    friend bool operator==(const HistoryMeet&, const HistoryMeet&) = default;
};

// A career day by day, for the growth chart and the table of meets. Each
// use moves the calendar on, so a career has at most one row per day of the
// calendar and one per meet and year the meet is held: ten years are about
// 3,450 rows, and rows beyond that are refused rather than grown without end.
class CareerHistory {
public:
    static constexpr std::size_t kMaxDays = static_cast<std::size_t>(kCareerEndDayNumber) + 1;
    static constexpr std::size_t kMaxMeets = [] {
        std::size_t held = 0;
        for (const Meet& meet : kMeets)
            held += static_cast<std::size_t>(meet.yearCount);
        return held;
    }();

    // The athlete's shown stats on their date; a date not after the last one
    // kept is not a new day and is ignored.
    void addDay(const Athlete& athlete);
    void addMeet(const Meet& meet, std::int32_t year, std::int32_t place);
    // Empties the history; the room it had is kept.
    void clear();
    // Room for the longest career, so that one kept for career after career
    // (the simulator's) is never grown again.
    void reserveWhole();

    const std::vector<HistoryDay>& days() const { return days_; }
    const std::vector<HistoryMeet>& meets() const { return meets_; }

    friend bool operator==(const CareerHistory&, const CareerHistory&) = default;

private:
    std::vector<HistoryDay> days_;
    std::vector<HistoryMeet> meets_;
};

} // namespace plovant
