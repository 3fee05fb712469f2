#pragma once

#include "lane_table.h"

#include <QPointer>

class TForm2;

// How fast the player watches a race: ×1 is the game's own 100 ms a tick.
// The pace changes only when the window draws and how long it waits between
// ticks, never which ticks run or in what order.
enum class RacePace { Times1, Times4, Times16, ToTheFinish };

// The lane table of one run of the game, with the race window racing on it.
// Every race of the run writes into this one table (a new race overwrites
// only the lanes it uses, and lane 0's speed carries over), so a window that
// sets up a new race first takes the table over from the window before it.
class SharedRace {
public:
    plovant::RaceState& state() { return state_; }
    const plovant::RaceState& state() const { return state_; }

    // Makes `window` the one racing on the table. Returns the window that
    // raced on it until now, if there is one and it still exists.
    TForm2* takeOver(TForm2& window);

    // The pace the player chose last; later races of the run start at it.
    RacePace pace() const { return pace_; }
    void setPace(RacePace pace) { pace_ = pace; }

private:
    plovant::RaceState state_;
    QPointer<TForm2> racing_;
    RacePace pace_ = RacePace::Times1;
};
