/*
 * Answers which lanes, lengths, strengths and names a meet can leave behind, so that other values
 * can be told apart from them. The values held before the first meet are accepted too, and the
 * rest comes from kMeets, so a change to that table changes the answers.
 */
#include "career_file_names.h"

#include <algorithm>

namespace plovant::careerfile {

namespace {

// Before the first meet the record holds these.
constexpr std::int32_t kLanesBeforeAnyMeet = 0;
constexpr std::int32_t kLengthBeforeAnyMeet = 1;
constexpr std::int32_t kStrengthBeforeAnyMeet = 0;

bool anyMeetYear(const auto& holds)
{
    return std::any_of(kMeets.begin(), kMeets.end(), [&](const Meet& meet) {
        // The search stops at yearCount, so entries of years beyond it never count as a match.
        return std::any_of(meet.years.begin(), meet.years.begin() + meet.yearCount, holds);
    });
}

} // namespace

std::vector<std::int32_t> meetLastLanes()
{
    std::vector<std::int32_t> lanes{kLanesBeforeAnyMeet};
    for (const Meet& meet : kMeets)
        lanes.push_back(meet.lastLane);
    // std::unique drops only equal neighbours, so the sort has to come first.
    std::sort(lanes.begin(), lanes.end());
    lanes.erase(std::unique(lanes.begin(), lanes.end()), lanes.end());
    return lanes;
}

bool isMeetLastLane(std::int32_t lanes)
{
    return lanes == kLanesBeforeAnyMeet ||
           std::any_of(kMeets.begin(), kMeets.end(), [&](const Meet& m) { return m.lastLane == lanes; });
}

bool isMeetRaceLength(std::int32_t length)
{
    return length == kLengthBeforeAnyMeet || anyMeetYear([&](const MeetYear& row) { return row.raceLength == length; });
}

bool isMeetRivalBase(std::int32_t base)
{
    return base == kStrengthBeforeAnyMeet || anyMeetYear([&](const MeetYear& row) { return row.rivalBase == base; });
}

bool isMeetName(const std::string& name)
{
    return name.empty() || std::any_of(kMeets.begin(), kMeets.end(), [&](const Meet& m) { return name == m.meetName; });
}

} // namespace plovant::careerfile
