#pragma once

#include "meets.h"
#include "race_window.h"

class QWidget;
class SharedRace;

namespace plovant {
class RandomSource;
} // namespace plovant

// Runs a meet's race in a new modal race window and reads its place after
// the modal run; the window is released afterwards. Its windows tick every
// `tickMs`: the game's 100 ms unless a test asks for its careers to go faster.
class WindowMeetRace final : public plovant::MeetRace {
public:
    WindowMeetRace(SharedRace& shared, plovant::RandomSource& random, QWidget* owner, int tickMs = TForm2::kTickMs)
        : shared_(shared), random_(random), owner_(owner), tickMs_(tickMs) {}
    std::int32_t raceMeet(plovant::RaceState& race, const plovant::Athlete& athlete) override;

private:
    SharedRace& shared_;
    plovant::RandomSource& random_;
    QWidget* owner_;
    int tickMs_;
};
