#pragma once

#include "meets.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace plovant::careerfile {

// The meets by the names the career file gives them. They are the file's
// own: a file written once reads the same whatever another program calls
// the meets in its own words, so these never change.
struct MeetKey {
    MeetKind kind;
    const char* key;
};
inline constexpr std::array<MeetKey, kMeetKindCount> kMeetKeys{{
    {MeetKind::Local, "local"},
    {MeetKind::National, "national"},
    {MeetKind::Olympics, "Olympics"},
    {MeetKind::World, "world"},
    {MeetKind::PanPacific, "Pan-Pacific"},
}};

static_assert([] {
    for (int i = 0; i < kMeetKindCount; ++i) {
        if (static_cast<int>(kMeetKeys[i].kind) != i)
            return false;
    }
    return true;
}(), "kMeetKeys is in the order of MeetKind");

inline const char* meetKey(MeetKind kind)
{
    return kMeetKeys[static_cast<std::size_t>(kind)].key;
}

// The values a meet writes into the record and the race, and what they hold
// before any meet (0 lanes, length 1, strength 0), from the meet table.
std::vector<std::int32_t> meetLastLanes();
bool isMeetLastLane(std::int32_t lanes);
bool isMeetRaceLength(std::int32_t length);
bool isMeetRivalBase(std::int32_t base);
bool isMeetName(const std::string& name);

} // namespace plovant::careerfile
