/*
 * Numbers each pairing of a meet and a year it is listed for by its place in date order. The table
 * is built and sorted on first use, then shared for the rest of the run.
 */
#include "meet_slots.h"

#include "season_end.h"

#include <algorithm>

namespace plovant {

const std::array<MeetSlot, kMeetSlotCount>& meetSlots()
{
    static const std::array<MeetSlot, kMeetSlotCount> slots = [] {
        std::array<MeetSlot, kMeetSlotCount> built{};
        int count = 0;
        for (const Meet& meet : kMeets) {
            for (int i = 0; i < meet.yearCount; ++i) {
                const std::int32_t year = meet.years[static_cast<std::size_t>(i)].year;
                // The years listed in kMeets must add up to kMeetSlotCount: more would write past
                // the array, fewer would leave slots without a meet.
                built[static_cast<std::size_t>(count++)] = {&meet, year, {year, meet.month, meet.day}};
            }
        }
        std::sort(built.begin(), built.end(), [](const MeetSlot& a, const MeetSlot& b) { return a.date < b.date; });
        return built;
    }();
    return slots;
}

int meetSlotOf(const Meet& meet, std::int32_t year)
{
    const auto& slots = meetSlots();
    for (int i = 0; i < kMeetSlotCount; ++i) {
        // Meets are compared by address, so the argument must be the element of kMeets itself, not
        // a copy.
        if (slots[static_cast<std::size_t>(i)].meet == &meet && slots[static_cast<std::size_t>(i)].year == year)
            return i;
    }
    return -1;
}

} // namespace plovant
