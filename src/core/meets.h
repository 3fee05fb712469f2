#pragma once

#include "athlete.h"
#include "lane_table.h"

#include <array>
#include <cstdint>
#include <string>

namespace plovant {

enum class MeetKind { Local, National, Olympics, World, PanPacific };
inline constexpr int kMeetKindCount = 5;

// One year in which a meet is held, with the strength and length of its race.
struct MeetYear {
    std::int32_t year;
    std::int32_t rivalBase;
    std::int32_t raceLength;
};

inline constexpr const char* kNoMeetKanji = "試合の予定無し";
inline constexpr const char* kNoMeetHiragana = "試合の予定なし";
inline constexpr const char* kResultSuffix = "位でした";
inline constexpr const char* kSelectedForJapan = "日本代表に選ばれました";

struct Meet {
    MeetKind kind;
    std::array<MeetYear, 4> years;
    int yearCount;
    std::int32_t month;
    std::int32_t day;
    bool needsNationalTeam;
    std::int32_t lastLane;
    const char* meetName;
    const char* resultPrefix;
    // Message line 1 in a year of the meet: "次の大会は" with the date and this
    // name while the meet is ahead in its month, else `noMeetText`, or no
    // change where that is null (the meets open only to the national team).
    const char* announcedName;
    const char* noMeetText;
    // In English: the word the simulator's summary and the developers'
    // preview use, and the meet as the manual's glossary names it.
    const char* englishName;
    const char* englishTitle;
};

// The meets in the order they are checked on a date, which is also the order
// in which their announcements overwrite one another.
inline constexpr std::array<Meet, kMeetKindCount> kMeets{{
    {MeetKind::Local, {{{1, 2500, 2000000}, {2, 4000, 2000000}}}, 2, 7, 20, false, 3,
     "ぺけらの水泳大会", "ぺけらの水泳大会は", "ぺけらの水泳大会", kNoMeetKanji, "local",
     "Pekera's swimming meet"},
    {MeetKind::National, {{{4, 5000, 3000000}, {6, 8000, 3000000}, {8, 12000, 3000000}, {10, 15000, 3000000}}}, 4, 6, 20, false, 4,
     "日本選手権", "日本選手権は", "日本選手権", kNoMeetKanji, "national", "national championship"},
    {MeetKind::Olympics, {{{4, 13000, 4000000}, {8, 13000, 8000000}}}, 2, 8, 15, true, 7,
     "オリンピック", "オリンピックは", "オリンピック", nullptr, "Olympics", "Olympics"},
    {MeetKind::World, {{{6, 14000, 7000000}, {10, 14000, 7000000}}}, 2, 7, 20, true, 7,
     "世界選手権", "世界選手権は", "世界選手権", nullptr, "world", "world championship"},
    {MeetKind::PanPacific, {{{5, 8000, 4500000}, {7, 10000, 4500000}, {9, 12000, 4500000}}}, 3, 8, 24, false, 7,
     "パンパシフィック", "パンパシ大会は", "パンパシフィック水泳選手権大会", kNoMeetHiragana, "Pan-Pacific",
     "Pan-Pacific championship"},
}};

// meetOf() indexes the table by kind, and the announcements overwrite one
// another in the table's order: the rows stay in the order of MeetKind.
static_assert([] {
    for (int i = 0; i < kMeetKindCount; ++i) {
        if (static_cast<int>(kMeets[i].kind) != i)
            return false;
    }
    return true;
}(), "kMeets is in the order of MeetKind");

const Meet& meetOf(MeetKind kind);

// Message line 1 while `kind` is ahead in its month: "次の大会は7月20日 ...".
const std::string& meetAnnouncement(MeetKind kind);

// The row of a meet for a year, if the meet is held that year.
const MeetYear* meetYear(const Meet& meet, std::int32_t year);

// Writes the meet's strength, length, lanes and name for `row`'s year into
// the record, as the meet does before its race window is made.
void enterMeet(Athlete& athlete, const Meet& meet, const MeetYear& row);

// What message line 1 was last given by the announcements of a date: the
// meet whose rule wrote it, and whether that meet is ahead in its month
// (else its "no meet" text). No meet where no rule wrote (year 3), and line
// 1 keeps what it said before.
struct Announcement {
    const Meet* meet = nullptr;
    bool ahead = false;

    friend bool operator==(const Announcement&, const Announcement&) = default;
};

// Message line 1 after the day's advance: the next meet, or that none is due.
Announcement announceNextMeet(Athlete& athlete);
// The same rules, for a date and a national-team flag, writing nothing.
Announcement announcementOn(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t nationalTeam);

// The meet held on the record's date, if any (its condition included).
const Meet* meetOnDate(const Athlete& athlete);

// Runs a meet's race on the career's lane table and gives the athlete's
// place. The window fills it with its modal race window; headless runs with
// a race run straight to the wall.
class MeetRace {
public:
    virtual ~MeetRace() = default;
    virtual std::int32_t raceMeet(RaceState& race, const Athlete& athlete) = 0;
};

// Holds one meet: its parameters into the record, the race on `lanes`, the
// result. Gives the place, or 0 where the meet is not held in the record's year.
std::int32_t runMeet(Athlete& athlete, const Meet& meet, RaceState& lanes, MeetRace& race);

// What the meet's result makes of the messages, wins and the national team.
void recordMeetResult(Athlete& athlete, const Meet& meet, std::int32_t rank);

} // namespace plovant
