#pragma once

#include "athlete.h"
#include "calendar.h"
#include "day_advance.h"
#include "lane_table.h"
#include "meets.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace plovant {

// The four shown stats at the end of a use of the menu command (or at the
// start), and the boxes that use played, bit k for CheckBox k. The start,
// and the days of a career kept before the boxes were, have none.
struct HistoryDay {
    std::int32_t dayNumber = 0;
    std::int32_t speed = 0;
    std::int32_t stamina = 0;
    std::int32_t technique = 0;
    std::int32_t tired = 0;
    std::uint8_t boxes = 0;
    bool boxesKept = false;

    friend bool operator==(const HistoryDay&, const HistoryDay&) = default;
};

// The boxes as a day keeps them, and back.
std::uint8_t boxBitsOf(const TrainingSelection& ticked);
TrainingSelection selectionOf(std::uint8_t boxes);

// One meet held: which, in what year, on which day of the calendar, the
// place, and what its race's set-up wrote (none where the race was not set
// up here, or the career was kept before set-ups were).
struct HistoryMeet {
    MeetKind kind = MeetKind::Local;
    std::int32_t year = 0;
    std::int32_t dayNumber = 0;
    std::int32_t place = 0;
    std::optional<KeptRaceSetUp> setUp;

    friend bool operator==(const HistoryMeet&, const HistoryMeet&) = default;
};

// The five hidden attributes, which the shown stats only sum.
struct HiddenAttributes {
    std::int32_t kickPower = 0;
    std::int32_t strokePower = 0;
    std::int32_t turnSkill = 0;
    std::int32_t diveSkill = 0;
    std::int32_t formSkill = 0;

    friend bool operator==(const HiddenAttributes&, const HiddenAttributes&) = default;
};
HiddenAttributes hiddenAttributesOf(const Athlete& athlete);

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
    // kept is not a new day and is ignored. The first day kept is the start,
    // whose hidden attributes are kept too: with every day's boxes they give
    // the attributes of any later day.
    void addDay(const Athlete& athlete);
    // A day played with `played` ticked.
    void addPlayedDay(const Athlete& athlete, const TrainingSelection& played);
    // A day as a file gives it back.
    void addDay(const HistoryDay& day);
    void addMeet(const Meet& meet, std::int32_t year, std::int32_t place, std::optional<KeptRaceSetUp> setUp = {});
    void setStartAttributes(std::optional<HiddenAttributes> start) { start_ = start; }
    // The boxes of a day kept, as a file gives them back.
    void keepBoxes(std::size_t day, std::uint8_t boxes)
    {
        days_.at(day).boxes = boxes;
        days_.at(day).boxesKept = true;
    }
    // Empties the history; the room it had is kept.
    void clear();
    // Room for the longest career, so that one kept for career after career
    // (the simulator's) is never grown again.
    void reserveWhole();

    const std::vector<HistoryDay>& days() const { return days_; }
    const std::vector<HistoryMeet>& meets() const { return meets_; }
    // None for a career kept before they were.
    const std::optional<HiddenAttributes>& startAttributes() const { return start_; }

    friend bool operator==(const CareerHistory&, const CareerHistory&) = default;

private:
    std::vector<HistoryDay> days_;
    std::vector<HistoryMeet> meets_;
    std::optional<HiddenAttributes> start_;
};

} // namespace plovant
