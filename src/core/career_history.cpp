/*
 * Builds a career's record row by row: a played day becomes its shown stats plus its boxes packed
 * into one byte, a meet becomes a row with its place and set-up. Day rows all pass through one
 * check that keeps them in date order and within the cap, and searches by date rely on that order.
 */
#include "career_history.h"

namespace plovant {

std::uint8_t boxBitsOf(const TrainingSelection& ticked)
{
    // Without a branch: a plan that ticks at random would mispredict one a box.
    unsigned bits = 0;
    // Item k lands in bit k, so running and kick practice (items 0 and 3) give 1 + 8 = 9, and
    // selectionOf reads 9 back as the same two boxes.
    for (int item = 0; item < kTrainingItemCount; ++item)
        bits |= static_cast<unsigned>(ticked[static_cast<std::size_t>(item)]) << item;
    return static_cast<std::uint8_t>(bits);
}

TrainingSelection selectionOf(std::uint8_t boxes)
{
    TrainingSelection ticked{};
    for (int item = 0; item < kTrainingItemCount; ++item)
        ticked[static_cast<std::size_t>(item)] = (boxes >> item & 1u) != 0;
    return ticked;
}

HiddenAttributes hiddenAttributesOf(const Athlete& athlete)
{
    return {athlete.kickPower, athlete.strokePower, athlete.turnSkill, athlete.diveSkill, athlete.formSkill};
}

void CareerHistory::addDay(const Athlete& athlete)
{
    // Judged before the row is added: afterwards the history is no longer empty and the start's
    // attributes would be missed.
    if (days_.empty())
        start_ = hiddenAttributesOf(athlete);
    addDay(HistoryDay{dateOf(athlete).dayNumber(), athlete.speed, athlete.stamina, athlete.technique, athlete.tired});
}

void CareerHistory::addPlayedDay(const Athlete& athlete, const TrainingSelection& played)
{
    addDay(HistoryDay{dateOf(athlete).dayNumber(), athlete.speed, athlete.stamina, athlete.technique, athlete.tired,
                      boxBitsOf(played), true});
}

void CareerHistory::addDay(const HistoryDay& day)
{
    if (days_.size() >= kMaxDays || (!days_.empty() && day.dayNumber <= days_.back().dayNumber))
        return;
    days_.push_back(day);
}

void CareerHistory::addMeet(const Meet& meet, std::int32_t year, std::int32_t place, std::optional<KeptRaceSetUp> setUp)
{
    if (meets_.size() >= kMaxMeets)
        return;
    meets_.push_back({meet.kind, year, dayNumberOf(year, meet.month, meet.day), place, setUp});
}

void CareerHistory::reserveWhole()
{
    days_.reserve(kMaxDays);
    meets_.reserve(kMaxMeets);
}

void CareerHistory::clear()
{
    days_.clear();
    meets_.clear();
    start_.reset();
}

} // namespace plovant
