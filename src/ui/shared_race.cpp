#include "shared_race.h"

#include "race_window.h"

TForm2* SharedRace::takeOver(TForm2& window)
{
    TForm2* previous = racing_.data();
    racing_ = &window;
    return previous == &window ? nullptr : previous;
}
