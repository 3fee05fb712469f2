#include "window_meet_race.h"

#include "race_window.h"

std::int32_t WindowMeetRace::raceMeet(const plovant::Athlete& athlete)
{
    TForm2 window(race_, athlete, random_, owner_);
    window.exec();
    return window.rank();
}
