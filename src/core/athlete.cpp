/*
 * Creates the athlete record and keeps its derived values in step with the hidden attributes.
 * Speed and technique are sums of those attributes, and the bars are percentages of the shown
 * values. After a change to the attributes the sums must therefore be formed before refreshBars
 * runs.
 */
#include "athlete.h"

#include "random_source.h"

namespace plovant {

namespace {
// 20000 fills the speed, stamina and technique bars; 10000 the fatigue bar.
constexpr std::int32_t kStatBarFull = 20000;
constexpr std::int32_t kTiredBarFull = 10000;

// Division drops the fraction and nothing is clamped: 3000 of 20000 gives 15, and 25000 gives 125.
std::int32_t barPosition(std::int32_t value, std::int32_t full)
{
    // Formed in 64 bits: stats have no ceiling, and × 100 must not overflow.
    return static_cast<std::int32_t>(static_cast<std::int64_t>(value) * 100 / full);
}
} // namespace

void createAthlete(Athlete& athlete, RandomSource& random)
{
    athlete = Athlete{};
    random.seedFromClock();
    // The table's order decides which draw each attribute gets, so reordering it changes the
    // athlete a given seed produces.
    for (const StartDraw& draw : kStartDraws)
        athlete.*draw.value = draw.base + random.R(draw.spread);
    athlete.speed = athlete.kickPower + athlete.strokePower;
    athlete.technique = athlete.turnSkill + athlete.diveSkill + athlete.formSkill;
    refreshBars(athlete);
    athlete.mes1 = kWelcomeMessage;
    athlete.mes2 = kHintMessage;
}

void recomputeShownStats(Athlete& athlete)
{
    athlete.speed = athlete.kickPower + athlete.strokePower;
    athlete.technique = athlete.turnSkill + athlete.diveSkill + athlete.formSkill;
    // Fatigue stops at zero here, while the other stats are left as they are.
    if (athlete.tired < 0)
        athlete.tired = 0;
}

void refreshBars(Athlete& athlete)
{
    athlete.bars.speed = barPosition(athlete.speed, kStatBarFull);
    athlete.bars.stamina = barPosition(athlete.stamina, kStatBarFull);
    athlete.bars.technique = barPosition(athlete.technique, kStatBarFull);
    athlete.bars.tired = barPosition(athlete.tired, kTiredBarFull);
}

} // namespace plovant
