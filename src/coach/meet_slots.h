#pragma once

#include "calendar.h"
#include "meets.h"
#include "season_end.h"

#include <array>
#include <cstdint>

namespace plovant {

// Every meet of a career in date order, whether or not it is held: the
// coach counts wins and keys the races' draws by these.
struct MeetSlot {
    const Meet* meet;
    std::int32_t year;
    CalendarDay date;
};

inline constexpr int kMeetSlotCount = kMaxWins;

const std::array<MeetSlot, kMeetSlotCount>& meetSlots();

// The slot of a meet held in `year`; -1 where it is not held that year.
int meetSlotOf(const Meet& meet, std::int32_t year);

} // namespace plovant
