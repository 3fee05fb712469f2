#include "season_end.h"

namespace plovant {

const char* epilogueFor(std::int32_t wins)
{
    // Play reaches 0 to 13; anything else would be a broken record, shown as its nearest row.
    if (wins < 0)
        wins = 0;
    if (wins > kMaxWins)
        wins = kMaxWins;
    return kEpilogues[static_cast<std::size_t>(wins)];
}

void checkSeasonEnd(Athlete& athlete)
{
    if (athlete.year != kLastYear || athlete.month <= kLastMonth)
        return;
    athlete.menuEnabled = false;
    athlete.mes1 = epilogueFor(athlete.wins);
    athlete.mes2 = kGameOver;
}

} // namespace plovant
