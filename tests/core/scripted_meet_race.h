#pragma once

#include "lane_table.h"
#include "meets.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

namespace plovant::test {

// A meet's race as the record stood when the race began.
struct RaceCall {
    std::int32_t year, month, day;
    std::string meetName;
    std::int32_t rivalBase, raceLength, lastLane;
    std::int32_t nationalTeam;
    std::int32_t kickPower; // shows whether the day's training came first
};

// Stands in for the race window: hands out queued places and remembers the
// record each race was run on. Running dry fails the test.
class ScriptedMeetRace final : public MeetRace {
public:
    ScriptedMeetRace() = default;
    ScriptedMeetRace(std::initializer_list<std::int32_t> places) : places_(places) {}

    void queue(std::int32_t place) { places_.push_back(place); }

    std::int32_t raceMeet(RaceState& /*race*/, const Athlete& athlete) override
    {
        calls.push_back({athlete.year, athlete.month, athlete.day, athlete.meetName, athlete.rivalBase, athlete.raceLength,
                         athlete.lastLane, athlete.nationalTeam, athlete.kickPower});
        if (places_.empty()) {
            ADD_FAILURE() << "a race at " << athlete.year << "/" << athlete.month << "/" << athlete.day
                          << " after the script ran dry";
            given.push_back(1);
            return 1;
        }
        const std::int32_t place = places_.front();
        places_.pop_front();
        given.push_back(place);
        return place;
    }

    std::size_t remaining() const { return places_.size(); }

    std::vector<RaceCall> calls;
    std::vector<std::int32_t> given; // the places handed out, in order

private:
    std::deque<std::int32_t> places_;
};

} // namespace plovant::test
