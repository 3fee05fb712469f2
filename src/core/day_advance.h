#pragma once

#include "athlete.h"

#include <array>
#include <cstdint>

namespace plovant {

// The boxes the player has ticked, CheckBox0 to CheckBox7.
using TrainingSelection = std::array<bool, kTrainingItemCount>;

// One day's change to the hidden attributes, stamina and fatigue.
struct TrainingEffect {
    std::int32_t kickPower;
    std::int32_t strokePower;
    std::int32_t turnSkill;
    std::int32_t diveSkill;
    std::int32_t formSkill;
    std::int32_t stamina;
    std::int32_t tired;
};

inline constexpr std::array<TrainingEffect, kTrainingItemCount> kTrainingEffects{{
    //  kick stroke turn dive form stamina tired
    {-3, 0, 0, 0, 0, +5, +100},    // 0 running
    {-1, 0, 0, 0, 0, 0, -500},     // 1 rest
    {0, -3, +8, 0, 0, 0, +150},    // 2 turn practice
    {+10, 0, 0, -3, 0, -3, +200},  // 3 kick practice
    {0, +8, 0, 0, +5, -4, +160},   // 4 crawl practice
    {0, -2, 0, +6, 0, 0, +100},    // 5 underwater practice
    {0, 0, 0, 0, +7, 0, +160},     // 6 form practice
    {+3, +3, 0, -2, -2, +10, +320}, // 7 weight training
}};

// Doing everything in one day costs extra fatigue on top of the items' own.
inline constexpr std::int32_t kAllItemsExtraTired = 500;

// Above this the athlete is warned, and races with a stamina handicap.
inline constexpr std::int32_t kFatigueWarningLevel = 8000;
inline constexpr const char* kFatigueWarning = "疲労が溜まってます!!";

void advanceCalendar(Athlete& athlete);
void applyTrainingEffects(Athlete& athlete);

// The first half of a use of the menu command: one day of training.
void advanceDay(Athlete& athlete, const TrainingSelection& ticked);

} // namespace plovant
