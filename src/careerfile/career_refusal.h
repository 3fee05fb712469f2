#pragma once

#include <cstdint>
#include <string>

namespace plovant::careerfile {

// What is wrong with a file that is not a career, as facts: the rule it
// breaks, where, and the numbers involved. The game and plovant-sim each
// word it in their own language; nothing here is a sentence.
enum class RefusalKind : std::uint8_t {
    // Reading the file.
    ReadFailed,       // systemError
    IsFolder,
    NotRegularFile,   // a pipe or a device
    FileTooLarge,     // high: the bound
    Unreadable,       // the system gave no reason
    // The bytes.
    Empty,
    LargerThanACareer, // high: the bound
    NotUtf8,           // number: the byte (from 1)
    NestedTooDeep,     // high: the format's levels
    TooManyFields,     // high: the widest object's fields
    EndsEarly,
    NotJson,           // number: the byte
    NumberTooLarge,    // number: the byte; field and value where known
    SomethingFollows,  // number: the byte after the career
    DuplicateKey,      // field: the key given twice
    NotACareerFile,
    VersionNotWhole,
    VersionNewer,      // value: the version; high: the version read
    VersionUnknown,    // value: the version
    // A field's shape.
    NotAnObject,       // field empty: the file itself
    Missing,
    NotAField,         // field: the key, shown safely
    NotWholeNumber,
    NotTrueOrFalse,
    NotText,
    NotAList,
    TextTooLong,       // high: bytes
    ControlCharacter,
    WrongEntryCount,   // number: entries; low to high allowed
    Outside32Bits,     // value
    BelowMinimum,      // value, low
    AboveMaximum,      // value, high
    // The rules.
    AfterTheEnd,          // number: the date's day number
    NotAMeetsLastLane,    // number
    NotAMeetsRaceLength,  // number
    NotAMeetsStrength,    // number
    NotAMeetsName,
    MenuOnAfterTheEnd,
    MenuOffBeforeTheEnd,
    HistoryNotFromTheStart, // number: the first day's day number
    HistoryOutOfOrder,      // number: the day; low: the day before it
    HistoryShortOfTheDate,  // number: the last day; high: the record's date
    NotAMeet,
    MeetNotHeldThatYear,    // meet; number: the year
    MeetsOutOfOrder,
    MeetAfterTheDate,
    MoreWinsThanMeets,      // number: wins; high: meets held
    NotASeed,
    NotAGenerator,
    DisagreesWithTheRace,   // field: the athlete's; value: the race's field
    // Reached only by editing: each is what no play from a start can give.
    StatOutOfReach,         // number; low to high: what ten years can reach
    NotAMessageOfTheGame,
    PlaceBeyondTheLanes,    // number: the place; high: the lanes
    MeetMissing,            // meet; number: the year
    NotAsTheRulesLeaveIt,   // number; value: what gives it
    MeetDayKept,            // number: the meet's day; meet
    NotTheLastMeets,        // the last meet of the history sets it otherwise
    // The record's own fields (version 2): the boxes played, the start's
    // hidden attributes and the meets' set-ups, as only play gives them.
    NotBoxes,               // number: the box, -1 where the entry is not eight of them
    BoxesNotAsPlayed,       // value: the field the boxes do not give
    SetUpNotAsTheRules,     // number: the value; low to high where a range applies, else low = high = 0
    RaceWithoutItsMeetsDay, // number: the day the history lacks
    // Not expected: a net under the checks.
    Unexpected,
};

struct Refusal {
    RefusalKind kind = RefusalKind::Unexpected;
    std::string field;        // where in the file, "athlete.speed"; empty: the file as a whole
    std::string value;        // the value as the file writes it, or the field it disagrees with
    std::int64_t number = 0;  // the count, byte, date (day number) or year found
    std::int64_t low = 0;     // the rule's bounds
    std::int64_t high = 0;
    int meet = -1;            // a MeetKind, where a meet is named
    int systemError = 0;      // errno of a read that failed

    friend bool operator==(const Refusal&, const Refusal&) = default;
};

// The refusal in one line of English, as plovant-sim prints it after the
// file's name: "athlete.wins is missing".
std::string refusalText(const Refusal& refusal);

// A date from its day number, "10/8/1", as the refusals show dates.
std::string dateText(std::int64_t dayNumber);

} // namespace plovant::careerfile
