#pragma once

#include "calendar.h"

#include <array>
#include <cstdint>
#include <string>

namespace plovant {

inline constexpr int kTrainingItemCount = 8;

// Where the four bars of the main window were last put. Raw positions: the
// bars themselves show them clamped to 0..100 (see shownBarValue).
struct BarPositions {
    std::int32_t speed = 0;
    std::int32_t stamina = 0;
    std::int32_t technique = 0;
    std::int32_t tired = 0;

    friend bool operator==(const BarPositions&, const BarPositions&) = default;
};

// The athlete record, the hidden attributes and the career counters: all the
// state of the main window, as plain data the race reads too. Texts are UTF-8.
struct Athlete {
    std::int32_t year = 1;
    std::int32_t month = 1;
    std::int32_t day = 1;
    std::int32_t speed = 0;
    std::int32_t stamina = 0;
    std::int32_t technique = 0;
    std::int32_t tired = 0;
    std::string mes2;
    std::string mes1;
    std::string meetName;
    std::int32_t rivalBase = 0;
    std::int32_t raceLength = 1;
    std::int32_t lastLane = 0;

    std::int32_t kickPower = 0;
    std::int32_t strokePower = 0;
    std::int32_t turnSkill = 0;
    std::int32_t diveSkill = 0;
    std::int32_t formSkill = 0;

    BarPositions bars;
    std::array<std::int32_t, kTrainingItemCount> menuFlags{};
    std::int32_t wins = 0;
    std::int32_t nationalTeam = 0;
    // The menu command is switched off for good when the career ends.
    bool menuEnabled = true;

    friend bool operator==(const Athlete&, const Athlete&) = default;
};

// The record's date.
constexpr CalendarDay dateOf(const Athlete& athlete)
{
    return {athlete.year, athlete.month, athlete.day};
}

class RandomSource;

inline constexpr const char* kWelcomeMessage = "練習メニューを選んで日程進行してください。メニューは複数選べます。";
inline constexpr const char* kHintMessage = "カーソルをメニューの上に移動するとヒントが出ます。";

// A hidden attribute's start, drawn in this order: base + R(spread).
struct StartDraw {
    std::int32_t Athlete::*value;
    std::int32_t base;
    std::int32_t spread;
};
inline constexpr std::array<StartDraw, 6> kStartDraws{{
    {&Athlete::kickPower, 2000, 2000},
    {&Athlete::strokePower, 2000, 2000},
    {&Athlete::stamina, 5000, 2000},
    {&Athlete::turnSkill, 500, 2000},
    {&Athlete::diveSkill, 500, 2000},
    {&Athlete::formSkill, 500, 2000},
}};

// Draws a fresh athlete into a default record.
void createAthlete(Athlete& athlete, RandomSource& random);

// Bar positions and the shown sums. Recomputing the sums is what the day
// advance adds to the refresh; at creation they are already set.
void recomputeShownStats(Athlete& athlete);
void refreshBars(Athlete& athlete);

// What a 0..100 bar shows for a raw position.
constexpr std::int32_t shownBarValue(std::int32_t position)
{
    return position < 0 ? 0 : (position > 100 ? 100 : position);
}

} // namespace plovant
