#include "race_window.h"

#include "lane_table.h"

// Placeholder until the race window lands.
namespace {
std::int32_t g_rank = 0;
}

TForm2::TForm2(plovant::RaceState& race, const plovant::Athlete&, plovant::RandomSource&, QWidget* parent)
    : QDialog(parent)
{
    g_rank = race.rank;
}

TForm2::~TForm2() = default;

std::int32_t TForm2::rank() const
{
    return g_rank;
}
