#pragma once

#include "lane_table.h"
#include "main_window.h"
#include "race_window.h"
#include "random_source.h"
#include "shared_race.h"

// The application's name, desktop entry and icon; set before any window.
void setUpApplication();

// One run of the game: the clock-seeded random source, the lane table every
// race of the run writes into, the main window (whose creation draws the
// athlete) and, right after it, the race window of start-up. That one is never
// shown: its set-up, and the one tick its timer gives it once the event loop
// runs, leave on the lane table the speed the first meet starts from.
class GameStart {
public:
    GameStart();

    TForm1& mainWindow() { return form1_; }

private:
    plovant::ClockRandomSource random_;
    SharedRace race_;
    TForm1 form1_;
    TForm2 form2_;
};
