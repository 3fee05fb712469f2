#pragma once

#include "career_runner.h"
#include "meets.h"
#include "season_end.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace plovant::sim {

struct MeetKindTotals {
    std::int64_t races = 0;
    std::int64_t placeSum = 0;
    std::int64_t wins = 0;
    std::int64_t rescued = 0;
};

struct LongestRace {
    std::int32_t ticks = 0;
    std::uint32_t seed = 0;
    std::int32_t year = 0;
    MeetKind kind = MeetKind::Local;
};

// What a run of careers adds up to. Careers are added (and partial summaries
// merged) in seed order, so the result does not depend on how the work was
// shared out; all sums are integers for the same reason.
struct CareerSummary {
    std::uint32_t firstSeed = 0;
    std::uint64_t careers = 0;
    std::array<std::int64_t, kMaxWins + 1> winsHistogram{};
    std::array<MeetKindTotals, kMeetKindCount> meets{};
    std::int64_t races = 0;
    std::int64_t raceTicks = 0;
    std::int64_t rescuedRaces = 0;
    std::optional<LongestRace> longest;
    // The whole career when only one was played, for its final stats.
    std::optional<CareerRecord> only;

    void add(const CareerRecord& career);
    // `later` holds careers with the seeds that follow this summary's.
    void merge(const CareerSummary& later);
};

// A short English name of the kind of meet: "national", "Olympics", ...
const char* meetKindName(MeetKind kind);

std::string summaryText(const CareerSummary& summary, const std::string& planDescription);
std::string summaryJson(const CareerSummary& summary, const std::string& planDescription);

} // namespace plovant::sim
