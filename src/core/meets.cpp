#include "meets.h"

#include <string>

namespace plovant {

namespace {
bool isYearOf(std::int32_t year, std::initializer_list<std::int32_t> years)
{
    for (std::int32_t candidate : years) {
        if (candidate == year)
            return true;
    }
    return false;
}

void appendDecimal(std::string& text, std::int32_t value)
{
    text += std::to_string(value);
}
} // namespace

const Meet& meetOf(MeetKind kind)
{
    return kMeets[static_cast<int>(kind)];
}

const MeetYear* meetYear(const Meet& meet, std::int32_t year)
{
    for (int i = 0; i < meet.yearCount; ++i) {
        if (meet.years[i].year == year)
            return &meet.years[i];
    }
    return nullptr;
}

void announceNextMeet(Athlete& a)
{
    if (isYearOf(a.year, {1, 2}))
        a.mes1 = (a.month == 7 && a.day < 20) ? "次の大会は7月20日 ぺけらの水泳大会" : kNoMeetKanji;
    if (isYearOf(a.year, {4, 6, 8, 10}))
        a.mes1 = (a.month == 6 && a.day < 20) ? "次の大会は6月20日 日本選手権" : kNoMeetKanji;
    if (isYearOf(a.year, {4, 8}) && a.month == 8 && a.day < 15 && a.nationalTeam == 1)
        a.mes1 = "次の大会は8月15日 オリンピック";
    if (isYearOf(a.year, {6, 10}) && a.month == 7 && a.day < 20 && a.nationalTeam == 1)
        a.mes1 = "次の大会は7月20日 世界選手権";
    if (isYearOf(a.year, {5, 7, 9}))
        a.mes1 = (a.month == 8 && a.day < 24) ? "次の大会は8月24日 パンパシフィック水泳選手権大会" : kNoMeetHiragana;
}

const Meet* meetOnDate(const Athlete& athlete)
{
    for (const Meet& meet : kMeets) {
        if (athlete.month != meet.month || athlete.day != meet.day)
            continue;
        if (meetYear(meet, athlete.year) == nullptr)
            continue;
        if (meet.needsNationalTeam && athlete.nationalTeam != 1)
            continue;
        return &meet;
    }
    return nullptr;
}

void recordMeetResult(Athlete& athlete, const Meet& meet, std::int32_t rank)
{
    athlete.mes1 = meet.resultPrefix;
    appendDecimal(athlete.mes1, rank);
    athlete.mes1 += kResultSuffix;
    if (rank == 1) {
        athlete.wins += 1;
        athlete.mes2 = meet.kind == MeetKind::National ? kSelectedForJapan : "";
        athlete.mes1 = kNoMeetKanji;
    }
    switch (meet.kind) {
    case MeetKind::Local:
    case MeetKind::Olympics:
    case MeetKind::World:
        athlete.nationalTeam = 0;
        break;
    case MeetKind::National:
        athlete.nationalTeam = rank == 1 ? 1 : 0;
        break;
    case MeetKind::PanPacific:
        break;
    }
    // A meet takes two days; meet dates never end a month.
    athlete.day += 1;
}

void runMeet(Athlete& athlete, const Meet& meet, MeetRace& race)
{
    const MeetYear* row = meetYear(meet, athlete.year);
    if (row == nullptr)
        return;
    athlete.rivalBase = row->rivalBase;
    athlete.raceLength = row->raceLength;
    athlete.lastLane = meet.lastLane;
    athlete.meetName = meet.meetName;
    const std::int32_t rank = race.raceMeet(athlete);
    recordMeetResult(athlete, meet, rank);
}

} // namespace plovant
