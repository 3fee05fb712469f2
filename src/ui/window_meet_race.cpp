#include "window_meet_race.h"

#include "lane_table.h"
#include "race_window.h"
#include "shared_race.h"

#include <QPointer>

std::int32_t WindowMeetRace::raceMeet(plovant::RaceState& race, const plovant::Athlete& athlete)
{
    // A top-level, application-modal window over the main window; the owner
    // only keeps it stacked above. QPointer: should the owner go first, it
    // takes the window with it.
    QPointer<TForm2> window = new TForm2(shared_, race, athlete, random_, owner_, tickMs_);
    window->exec();
    const std::int32_t place = window ? window->rank() : race.rank;
    delete window;
    return place;
}
