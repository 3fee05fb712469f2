/*
 * Moves an athlete's record forward by one day of training. advanceDay sets the date, then turns
 * the ticked boxes into menuFlags, which applyTrainingEffects reads to add up the effects; the
 * shown stats, the bars and the warning follow from those sums.
 */
#include "day_advance.h"

#include <algorithm>

namespace plovant {

void advanceCalendar(Athlete& athlete)
{
    const CalendarDay next = nextDay(dateOf(athlete));
    athlete.year = next.year;
    athlete.month = next.month;
    athlete.day = next.day;
}

void applyTrainingEffects(Athlete& athlete)
{
    for (int item = 0; item < kTrainingItemCount; ++item) {
        if (athlete.menuFlags[item] != 1)
            continue;
        const TrainingEffect& effect = kTrainingEffects[item];
        athlete.kickPower += effect.kickPower;
        athlete.strokePower += effect.strokePower;
        athlete.turnSkill += effect.turnSkill;
        athlete.diveSkill += effect.diveSkill;
        athlete.formSkill += effect.formSkill;
        athlete.stamina += effect.stamina;
        athlete.tired += effect.tired;
    }
    // With all eight items the fatigue changes add up to 690, and the extra 500 makes it 1190.
    const bool allTicked = std::all_of(athlete.menuFlags.begin(), athlete.menuFlags.end(),
                                       [](std::int32_t flag) { return flag == 1; });
    if (allTicked)
        athlete.tired += kAllItemsExtraTired;
}

void advanceDay(Athlete& athlete, const TrainingSelection& ticked)
{
    advanceCalendar(athlete);
    // Writes both 1 and 0, so a box ticked yesterday but not today no longer counts.
    for (int item = 0; item < kTrainingItemCount; ++item)
        athlete.menuFlags[item] = ticked[item] ? 1 : 0;
    applyTrainingEffects(athlete);
    // The fatigue clamp comes after every effect, so rest on a low fatigue ends at 0.
    recomputeShownStats(athlete);
    refreshBars(athlete);
    athlete.mes2.clear();
    // Exactly 8000 gives no warning.
    if (athlete.tired > kFatigueWarningLevel)
        athlete.mes2 = kFatigueWarning;
}

} // namespace plovant
