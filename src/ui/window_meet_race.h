#pragma once

#include "meets.h"

class QWidget;

namespace plovant {
struct RaceState;
class RandomSource;
} // namespace plovant

// Runs a meet's race in a new modal race window and reads its place after
// the modal run; the window is released afterwards.
class WindowMeetRace final : public plovant::MeetRace {
public:
    WindowMeetRace(plovant::RaceState& race, plovant::RandomSource& random, QWidget* owner)
        : race_(race), random_(random), owner_(owner) {}
    std::int32_t raceMeet(const plovant::Athlete& athlete) override;

private:
    plovant::RaceState& race_;
    plovant::RandomSource& random_;
    QWidget* owner_;
};
