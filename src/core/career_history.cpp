#include "career_history.h"

namespace plovant {

void CareerHistory::addDay(const Athlete& athlete)
{
    const std::int32_t dayNumber = dateOf(athlete).dayNumber();
    if (days_.size() >= kMaxDays || (!days_.empty() && dayNumber <= days_.back().dayNumber))
        return;
    days_.push_back({dayNumber, athlete.speed, athlete.stamina, athlete.technique, athlete.tired});
}

void CareerHistory::addMeet(const Meet& meet, std::int32_t year, std::int32_t place)
{
    if (meets_.size() >= kMaxMeets)
        return;
    meets_.push_back({meet.kind, year, dayNumberOf(year, meet.month, meet.day), place});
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
}

} // namespace plovant
