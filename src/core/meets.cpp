/*
 * Works out which meet a date announces or holds, and takes a held meet from the athlete record
 * through its race to its result. The lookups go through kMeets, whose row order decides which
 * announcement stands. runMeet ties the steps together: enterMeet fills the record, the MeetRace
 * gives a place, and recordMeetResult turns that place into messages, wins and the team flag.
 */
#include "meets.h"

#include <string>

namespace plovant {

namespace {
void appendDecimal(std::string& text, std::int32_t value)
{
    text += std::to_string(value);
}

std::string announcementOf(const Meet& meet)
{
    std::string text = "次の大会は";
    appendDecimal(text, meet.month);
    text += "月";
    appendDecimal(text, meet.day);
    text += "日 ";
    text += meet.announcedName;
    return text;
}

// Built once: the texts are asked for every day of a career.
const std::array<std::string, kMeetKindCount>& announcements()
{
    static const std::array<std::string, kMeetKindCount> texts = [] {
        std::array<std::string, kMeetKindCount> built;
        for (int i = 0; i < kMeetKindCount; ++i)
            built[i] = announcementOf(kMeets[i]);
        return built;
    }();
    return texts;
}
} // namespace

const std::string& meetAnnouncement(MeetKind kind)
{
    return announcements()[static_cast<int>(kind)];
}

const Meet& meetOf(MeetKind kind)
{
    return kMeets[static_cast<int>(kind)];
}

// Searches only the first yearCount rows: the unused ones are zero-filled and would match year 0.
// The result points into `meet` and lives no longer than it.
const MeetYear* meetYear(const Meet& meet, std::int32_t year)
{
    for (int i = 0; i < meet.yearCount; ++i) {
        if (meet.years[i].year == year)
            return &meet.years[i];
    }
    return nullptr;
}

Announcement announcementOn(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t nationalTeam)
{
    Announcement last;
    // Later rows overwrite earlier ones. On 14 August of year 4 with the flag at 1, National
    // writes its no-meet text, then Olympics is ahead and replaces it; on the 15th Olympics is no
    // longer ahead and National's text stands.
    for (const Meet& meet : kMeets) {
        if (meetYear(meet, year) == nullptr)
            continue;
        const bool ahead = month == meet.month && day < meet.day && (!meet.needsNationalTeam || nationalTeam == 1);
        if (ahead || meet.noMeetText != nullptr)
            last = {&meet, ahead};
    }
    return last;
}

Announcement announceNextMeet(Athlete& athlete)
{
    const Announcement made = announcementOn(athlete.year, athlete.month, athlete.day, athlete.nationalTeam);
    // A meet that is not ahead was chosen only because its noMeetText is non-null, so mes1 is
    // never assigned from a null pointer.
    if (made.meet != nullptr)
        athlete.mes1 = made.ahead ? meetAnnouncement(made.meet->kind) : made.meet->noMeetText;
    return made;
}

const Meet* meetOnDate(const Athlete& athlete)
{
    // Local and World share 20 July but no year, so at most one row matches a date.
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
    // A win replaces the place line just built; any other place leaves mes2 as it was.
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

void enterMeet(Athlete& athlete, const Meet& meet, const MeetYear& row)
{
    athlete.rivalBase = row.rivalBase;
    athlete.raceLength = row.raceLength;
    athlete.lastLane = meet.lastLane;
    athlete.meetName = meet.meetName;
}

std::int32_t runMeet(Athlete& athlete, const Meet& meet, RaceState& lanes, MeetRace& race)
{
    const MeetYear* row = meetYear(meet, athlete.year);
    if (row == nullptr)
        return 0;
    // Has to come before the race, because raceSetup copies these fields from the record.
    enterMeet(athlete, meet, *row);
    const std::int32_t rank = race.raceMeet(lanes, athlete);
    recordMeetResult(athlete, meet, rank);
    return rank;
}

} // namespace plovant
