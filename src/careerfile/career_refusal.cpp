/*
 * Turns the facts of a refusal into one line of English. The refusal goes down a chain of wording
 * functions, each with words for its own kinds and an empty text for the others; the first text
 * that is not empty wins, and the wording for the file as a whole ends the chain because it has an
 * answer for whatever is left. Nothing is stored between calls. Which numbers a case may read
 * depends on the kind, so each case and the code that fills the refusal must agree on what number,
 * low, high, value and meet hold.
 */
#include "career_refusal.h"

#include "calendar.h"
#include "career_file_names.h"
#include "meets.h"

#include <system_error>

namespace plovant::careerfile {

namespace {

// Takes 64 bits so that day numbers, byte positions and 32-bit bounds all pass through without
// narrowing; the digits come out plain, with no grouping.
std::string number(std::int64_t value)
{
    return std::to_string(value);
}

// "0, 3, 4 or 7": the meets' values as one list.
std::string alternatives(const std::vector<std::string>& words)
{
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // The separator goes before a word, never after it, so one word stands alone and an empty
        // list gives an empty text. With four words, i = 1 and 2 put ", " in front and i = 3,
        // where i + 1 equals the size, puts " or ".
        if (i > 0)
            text += i + 1 == words.size() ? " or " : ", ";
        text += words[i];
    }
    return text;
}

// Asks meetLastLanes() at each call instead of holding a fixed text, so the list shown stays in
// step with what that function gives.
std::string lastLanes()
{
    std::vector<std::string> words;
    for (const std::int32_t lanes : meetLastLanes())
        words.push_back(number(lanes));
    return alternatives(words);
}

std::string meetKeys()
{
    std::vector<std::string> words;
    for (const MeetKey& key : kMeetKeys)
        words.emplace_back(key.key);
    return alternatives(words);
}

// The range is checked before the cast because a refusal that names no meet carries -1, which is
// no index for meetOf. Such a refusal still reads as a sentence: "the meet of year 3 is missing".
std::string meetTitle(int meet)
{
    return meet >= 0 && meet < kMeetKindCount ? meetOf(static_cast<MeetKind>(meet)).englishTitle : "meet";
}

// The refusals of the bytes and of the file as a whole, which name no field.
std::string fileText(const Refusal& r)
{
    // Field is not read here, so a kind that needs its place in the file named belongs in one of
    // the other functions.
    switch (r.kind) {
    case RefusalKind::ReadFailed:
        // The number is an errno, and the generic category is the one that words errno values.
        return "cannot read the file: " + std::generic_category().message(r.systemError);
    case RefusalKind::IsFolder:
        return "cannot read the file: it is a folder";
    case RefusalKind::NotRegularFile:
        return "cannot read the file: not a regular file (a pipe or a device)";
    case RefusalKind::FileTooLarge:
        return "the file is larger than " + number(r.high) + " bytes";
    case RefusalKind::Unreadable:
        return "cannot read the file";
    case RefusalKind::Empty:
        return "the file is empty";
    case RefusalKind::LargerThanACareer:
        return "the file is larger than a career file can be (" + number(r.high) + " bytes)";
    case RefusalKind::NotUtf8:
        return "the file is not UTF-8 text (byte " + number(r.number) + ")";
    case RefusalKind::NestedTooDeep:
        return "not a career file: nested deeper than the format (" + number(r.high) + " levels)";
    case RefusalKind::TooManyFields:
        return "not a career file: an object with more fields than any of the format's (" + number(r.high) + ")";
    case RefusalKind::EndsEarly:
        return "the file ends too early: it is cut short, or not JSON";
    case RefusalKind::NotJson:
        return "not valid JSON at byte " + number(r.number);
    case RefusalKind::SomethingFollows:
        return "something follows the career at byte " + number(r.number);
    case RefusalKind::NotACareerFile:
        return "not a PLOVANT career file";
    case RefusalKind::VersionNotWhole:
        return "the format version is not a whole number";
    case RefusalKind::VersionNewer:
        return "format version " + r.value + " is newer than this PLOVANT reads (version " + number(r.high) +
               "); a newer PLOVANT wrote it";
    case RefusalKind::VersionUnknown:
        return "format version " + r.value + " does not exist";
    default:
        // Unexpected ends here, and so does a kind that was added to the enum without words. The
        // default labels also keep a compiler's usual warning about unhandled enumerators quiet,
        // so a new kind needs its case added by hand.
        return "not a career file";
    }
}

// The shape of one field: "athlete.speed is not a whole number".
std::string shapeText(const Refusal& r, const std::string& f)
{
    // Most cases put the field first and count on it being set; only NumberTooLarge and
    // NotAnObject have words for an empty one.
    switch (r.kind) {
    case RefusalKind::NumberTooLarge:
        // Three levels of knowledge, best first: the field with its value, then the byte, then
        // neither. Bytes count from 1, so a number of 0 means that the position is not known.
        if (!f.empty())
            return f + ": " + r.value + " is too large to hold";
        return r.number > 0 ? "the number at byte " + number(r.number) + " is too large to hold"
                            : "a number in the file is too large to hold";
    case RefusalKind::DuplicateKey:
        return f + " is given twice";
    case RefusalKind::NotAnObject:
        return (f.empty() ? std::string("the file") : f) + " is not an object";
    case RefusalKind::Missing:
        return f + " is missing";
    case RefusalKind::NotAField:
        return f + " is not a field of a career file";
    case RefusalKind::NotWholeNumber:
        return f + " is not a whole number";
    case RefusalKind::NotTrueOrFalse:
        return f + " is not true or false";
    case RefusalKind::NotText:
        return f + " is not a text";
    case RefusalKind::NotAList:
        return f + " is not a list";
    case RefusalKind::TextTooLong:
        return f + " is longer than " + number(r.high) + " bytes";
    case RefusalKind::ControlCharacter:
        return f + " holds a control character";
    case RefusalKind::WrongEntryCount:
        // Equal bounds mean one exact count: low = high = 8 reads "not 8", while 1 and 8 read "not
        // 1 to 8".
        return f + " has " + number(r.number) + " entries, not " +
               (r.low == r.high ? number(r.low) : number(r.low) + " to " + number(r.high));
    case RefusalKind::Outside32Bits:
        return f + ": " + r.value + " is outside 32 bits";
    case RefusalKind::BelowMinimum:
        return f + ": " + r.value + " is below " + number(r.low);
    case RefusalKind::AboveMaximum:
        return f + ": " + r.value + " is above " + number(r.high);
    default:
        return {};
    }
}

// What the rules of the game say against a value.
std::string ruleText(const Refusal& r, const std::string& f)
{
    switch (r.kind) {
    case RefusalKind::AfterTheEnd:
        return f + ": " + dateText(r.number) + " comes after the career ends on " + dateText(kCareerEndDayNumber);
    case RefusalKind::NotAMeetsLastLane:
        return f + ": " + number(r.number) + " is not the last lane of any meet (" + lastLanes() + ")";
    case RefusalKind::NotAMeetsRaceLength:
        return f + ": " + number(r.number) + " is not the length of any meet's race";
    case RefusalKind::NotAMeetsStrength:
        return f + ": " + number(r.number) + " is not the strength of any meet";
    case RefusalKind::NotAMeetsName:
        return f + " is not the name of a meet";
    case RefusalKind::MenuOnAfterTheEnd:
        return f + " is true after the career's end";
    case RefusalKind::MenuOffBeforeTheEnd:
        return f + " is false before the career's end";
    case RefusalKind::HistoryNotFromTheStart:
        return f + ": the history starts on " + dateText(r.number) + ", not on the first day, 1/1/1";
    case RefusalKind::HistoryOutOfOrder:
        // Here low is not a bound but the day number of the entry before, shown as a date so that
        // both sides of the break can be found.
        return f + ": " + dateText(r.number) + " does not follow " + dateText(r.low) + " day by day";
    case RefusalKind::HistoryShortOfTheDate:
        return f + " ends on " + dateText(r.number) + ", not on the record's date " + dateText(r.high);
    case RefusalKind::NotAMeet:
        return f + " is not a meet (" + meetKeys() + ")";
    case RefusalKind::MeetNotHeldThatYear:
        return f + ": the " + meetTitle(r.meet) + " is not held in year " + number(r.number);
    case RefusalKind::MeetsOutOfOrder:
        return f + ": the meets are not in the order they are held";
    case RefusalKind::MeetAfterTheDate:
        return f + ": the meet comes after the record's date";
    case RefusalKind::MoreWinsThanMeets:
        return f + ": " + number(r.number) + " wins, but only " + number(r.high) + " meets held";
    case RefusalKind::NotASeed:
        return f + " is not a whole number from 0 to 4294967295";
    case RefusalKind::NotAGenerator:
        return f + " is not the state of a std::mt19937 generator";
    case RefusalKind::DisagreesWithTheRace:
        return f + " disagrees with " + r.value + ": a meet sets both alike";
    default:
        return {};
    }
}

// The record's own fields, which play alone writes.
std::string recordText(const Refusal& r, const std::string& f)
{
    switch (r.kind) {
    case RefusalKind::NotBoxes:
        // The field already names the entry of boxes, and number picks the box within it: 5
        // appends "[5]". A negative number means that the entry as a whole has the wrong form, so
        // no single box can be named.
        return r.number < 0 ? f + " is not eight boxes, each 0 or 1" : f + "[" + number(r.number) + "] is not 0 or 1";
    case RefusalKind::BoxesNotAsPlayed:
        return f + " does not give " + r.value + " from the day before";
    case RefusalKind::SetUpNotAsTheRules:
        // Equal bounds mean that no range applies and the brackets are left out. A lane's dive of
        // 50, refused with -9 and 45, ends in "(-9 to 45)".
        return f + ": " + number(r.number) + " is not what the meet's set-up gives" +
               (r.low == r.high ? std::string() : " (" + number(r.low) + " to " + number(r.high) + ")");
    case RefusalKind::RaceWithoutItsMeetsDay:
        return f + ": a race of a meet whose day " + dateText(r.number) + " the history lacks";
    default:
        return {};
    }
}

// Values no play reaches, whatever the draws and the boxes.
std::string reachText(const Refusal& r, const std::string& f)
{
    switch (r.kind) {
    case RefusalKind::StatOutOfReach:
        return f + ": " + number(r.number) + " is beyond what ten years of training reach (" + number(r.low) + " to " +
               number(r.high) + ")";
    case RefusalKind::NotAMessageOfTheGame:
        return f + " is not a message the game writes";
    case RefusalKind::PlaceBeyondTheLanes:
        return f + ": place " + number(r.number) + " of a meet of " + number(r.high) + " lanes";
    case RefusalKind::MeetMissing:
        return f + ": the " + meetTitle(r.meet) + " of year " + number(r.number) + " is missing";
    case RefusalKind::NotAsTheRulesLeaveIt:
        return f + ": " + number(r.number) + " is not what " + r.value + " gives";
    case RefusalKind::MeetDayKept:
        return f + " holds " + dateText(r.number) + ", the day of the " + meetTitle(r.meet) + ", which the meet takes";
    case RefusalKind::NotTheLastMeets:
        return f + " is not as the last meet of the history leaves it";
    default:
        // Hands on what it has no words for, which makes recordText the fourth link of the chain
        // although refusalText does not list it. An empty text from there passes back unchanged
        // and leads on to fileText.
        return recordText(r, f);
    }
}

} // namespace

// Written as year/month/day without leading zeros, so the first day of a career is "1/1/1".
std::string dateText(std::int64_t dayNumber)
{
    // The calendar works on 32 bits, so the day number has to fit them; a larger one would be cut
    // to another date.
    const CalendarDay date = calendarDayOf(static_cast<std::int32_t>(dayNumber));
    return number(date.year) + "/" + number(date.month) + "/" + number(date.day);
}

std::string refusalText(const Refusal& refusal)
{
    // The three must keep the same signature, since the list takes its element type from them. No
    // kind has words in two of them, so their order does not change the result.
    for (const auto words : {shapeText, ruleText, reachText}) {
        std::string text = words(refusal, refusal.field);
        // Empty is the sign for "not my kind", so a case must never return an empty text for a
        // kind it does answer.
        if (!text.empty())
            return text;
    }
    return fileText(refusal);
}

} // namespace plovant::careerfile
