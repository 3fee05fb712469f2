#pragma once

#include "career_runner.h"

#include <ostream>
#include <string>

namespace plovant::sim {

// Writes a career as JSON Lines, one event a line, with the game's own field
// names, so that a career can be followed (and replayed) step by step.
class TraceWriter final : public CareerObserver {
public:
    explicit TraceWriter(std::ostream& out) : out_(out) {}

    void drawn(std::int32_t n, std::int32_t value) override;
    void athleteCreated(const Athlete& athlete) override;
    void raceSetUp(const RaceState& race, const Athlete& athlete) override;
    void raceTicked(const RaceState& race) override;
    void meetRaced(const RaceState& race) override;
    void dayPlayed(const Athlete& athlete, const DayOutcome& outcome) override;

private:
    void writeLine(const std::string& line);
    std::ostream& out_;
};

// The record as a start or day event.
std::string athleteEvent(const char* event, const Athlete& athlete);
// Lanes 0 to lastLane, each an object of the twelve columns.
std::string lanesJson(const RaceState& race);

} // namespace plovant::sim
