/*
 * Turns a saved career into JSON text and back, refusing text that departs from the format.
 * Writing builds one ordered JSON object out of the athlete, the check boxes, the race, the
 * history and the optional simulator state. Reading checks size, UTF-8 and nesting on the raw
 * bytes, parses them, then takes each part through Fields, which notes the keys used so that
 * leftovers can be refused. The history is checked against the athlete read before it, and the
 * simulator's races against the history. A failed check throws Refused, which readCareer turns
 * into a reason beside an empty result.
 */
#include "career_file.h"

#include "calendar.h"
#include "input_file.h"
#include "meets.h"
#include "random_source.h"
#include "season_end.h"
#include "shown_text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <random>
#include <system_error>
#include <utility>

namespace plovant::careerfile {

namespace {

// Kept in the order written, so that the same career gives the same bytes
// and the format name and version come first.
using Json = nlohmann::ordered_json;

// The deepest the format nests: the file, the race, its lane table, a column.
constexpr int kMaxDepth = 4;
// The widest object, the athlete, has 23 fields. The parser finds a key
// among those before it by a linear search, so without a bound tens of
// thousands of keys in one object hold the reader for minutes.
constexpr int kMaxFields = 32;
// Enough of a key that is not the format's to recognise it in a message.
constexpr std::size_t kMaxKeyShown = 40;
// The rules keep every stat within a few hundred thousand of its start over
// a whole career; beyond this bound a day's training could overflow 32 bits.
constexpr std::int32_t kStatLimit = 100'000'000;
// Far longer than any message of the game, short enough to keep a line a line.
constexpr std::size_t kMaxTextBytes = 1024;

// The default bounds of Fields::integer, which leave only the 32-bit check in force.
constexpr std::int32_t kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kInt32Max = std::numeric_limits<std::int32_t>::max();

// Carries the message of a failed check up to readCareer. It does not derive from std::exception,
// so it needs a catch clause of its own there.
struct Refused {
    std::string reason;
};

// Marked as never returning, so a check can be a plain if and the code below it may rely on the
// condition having passed.
[[noreturn]] void refuse(std::string reason)
{
    throw Refused{std::move(reason)};
}

// The lane table's columns by their stable names.
struct LaneColumnName {
    const char* key;
    // A pointer to member lets raceJson and readRace walk the same table, so a column is tied to
    // its key in one place.
    LaneColumn LaneTable::*column;
};
// The order here is the order of the columns in the written file. The reader looks them up by key
// and accepts them in any order.
constexpr LaneColumnName kLaneColumns[] = {
    {"laneDrawX", &LaneTable::laneDrawX},     {"laneTurnX", &LaneTable::laneTurnX},
    {"laneFrame", &LaneTable::laneFrame},     {"laneProgress", &LaneTable::laneProgress},
    {"laneDistance", &LaneTable::laneDistance}, {"laneSpeed", &LaneTable::laneSpeed},
    {"laneKick", &LaneTable::laneKick},       {"laneStroke", &LaneTable::laneStroke},
    {"laneStamina", &LaneTable::laneStamina}, {"laneDive", &LaneTable::laneDive},
    {"laneTurn", &LaneTable::laneTurn},       {"laneForm", &LaneTable::laneForm},
};

// The hidden attributes and the shown stats under one bound.
struct StatName {
    const char* key;
    std::int32_t Athlete::*value;
    // The lowest value the reader accepts; the highest is kStatLimit for each stat.
    std::int32_t min;
};
// Only tired is held at 0 or above; the other stats may be negative.
constexpr StatName kAthleteStats[] = {
    {"speed", &Athlete::speed, -kStatLimit},         {"stamina", &Athlete::stamina, -kStatLimit},
    {"technique", &Athlete::technique, -kStatLimit}, {"tired", &Athlete::tired, 0},
    {"kickPower", &Athlete::kickPower, -kStatLimit}, {"strokePower", &Athlete::strokePower, -kStatLimit},
    {"turnSkill", &Athlete::turnSkill, -kStatLimit}, {"diveSkill", &Athlete::diveSkill, -kStatLimit},
    {"formSkill", &Athlete::formSkill, -kStatLimit},
};

struct BarName {
    const char* key;
    std::int32_t BarPositions::*position;
};
constexpr BarName kBars[] = {
    {"speed", &BarPositions::speed},
    {"stamina", &BarPositions::stamina},
    {"technique", &BarPositions::technique},
    {"tired", &BarPositions::tired},
};

// ---- Writing ----

Json flagArray(const auto& flags)
{
    // Starting from an explicit array makes an empty list come out as [] and not as null.
    Json array = Json::array();
    for (const auto flag : flags)
        array.push_back(static_cast<std::int32_t>(flag));
    return array;
}

// The order of the assignments is the order of the keys in the file. A key added here must also be
// taken in readAthlete, or the file just written would be refused for an unknown field.
Json athleteJson(const Athlete& a)
{
    Json json;
    json["year"] = a.year;
    json["month"] = a.month;
    json["day"] = a.day;
    for (const StatName& stat : kAthleteStats)
        json[stat.key] = a.*stat.value;
    Json bars;
    for (const BarName& bar : kBars)
        bars[bar.key] = a.bars.*bar.position;
    json["bars"] = std::move(bars);
    json["mes1"] = a.mes1;
    json["mes2"] = a.mes2;
    json["meetName"] = a.meetName;
    json["rivalBase"] = a.rivalBase;
    json["raceLength"] = a.raceLength;
    json["lastLane"] = a.lastLane;
    json["menuFlags"] = flagArray(a.menuFlags);
    json["wins"] = a.wins;
    json["nationalTeam"] = a.nationalTeam;
    json["menuEnabled"] = a.menuEnabled;
    return json;
}

Json raceJson(const RaceState& race)
{
    Json lanes;
    for (const LaneColumnName& name : kLaneColumns) {
        Json column = Json::array();
        for (const std::int32_t value : race.lanes.*name.column)
            column.push_back(value);
        lanes[name.key] = std::move(column);
    }
    Json json;
    json["lanes"] = std::move(lanes);
    json["raceLength"] = race.raceLength;
    json["athleteTired"] = race.athleteTired;
    json["staminaPercent"] = race.staminaPercent;
    json["lastLane"] = race.lastLane;
    json["meetName"] = race.meetName;
    json["rank"] = race.rank;
    json["finished"] = race.finished;
    json["ticks"] = race.ticks;
    json["bestProgress"] = race.bestProgress;
    json["ticksWithoutProgress"] = race.ticksWithoutProgress;
    json["rescued"] = race.rescued;
    return json;
}

// The history keeps day numbers, but the file holds calendar dates; readHistory turns each date
// back into a number to check the sequence.
Json historyJson(const CareerHistory& history)
{
    Json days = Json::array();
    for (const HistoryDay& day : history.days()) {
        const CalendarDay date = calendarDayOf(day.dayNumber);
        Json row;
        row["year"] = date.year;
        row["month"] = date.month;
        row["day"] = date.day;
        row["speed"] = day.speed;
        row["stamina"] = day.stamina;
        row["technique"] = day.technique;
        row["tired"] = day.tired;
        days.push_back(std::move(row));
    }
    // A career without meets must give an empty list here: a null would be refused by
    // Fields::array.
    Json meets = Json::array();
    for (const HistoryMeet& meet : history.meets()) {
        Json row;
        // The English name identifies the meet in the file, and meetNamed finds the meet by it on
        // the way back.
        row["meet"] = meetOf(meet.kind).englishName;
        row["year"] = meet.year;
        row["place"] = meet.place;
        meets.push_back(std::move(row));
    }
    Json json;
    json["days"] = std::move(days);
    json["meets"] = std::move(meets);
    return json;
}

Json simulatorJson(const SimulatorState& state)
{
    Json json;
    json["seed"] = state.seed;
    json["gameGenerator"] = state.gameGenerator;
    // Without a plan generator the key is left out altogether, and the reader takes its absence as
    // an empty optional.
    if (state.planGenerator)
        json["planGenerator"] = *state.planGenerator;
    // The reader wants exactly as many entries here as the history has meets.
    Json races = Json::array();
    for (const SimulatorRace& race : state.races) {
        Json row;
        row["ticks"] = race.ticks;
        row["rescued"] = race.rescued;
        races.push_back(std::move(row));
    }
    json["races"] = std::move(races);
    return json;
}

// ---- Reading ----

std::string numberText(const Json& value)
{
    return value.dump();
}

// The fields of one object, taken one at a time; whatever is left over at
// the end is a field the format does not have.
class Fields {
public:
    // Keeps a reference to the object, so the parsed JSON must outlive this reader. The path in
    // where goes in front of field names in messages; an empty one stands for the file itself.
    Fields(const Json& object, std::string where) : object_(object), where_(std::move(where))
    {
        if (!object_.is_object())
            refuse((where_.empty() ? std::string("the file") : where_) + " is not an object");
    }

    // Gives race.lanes for the key lanes under race, and the bare key at the top level.
    std::string nameOf(std::string_view key) const { return where_.empty() ? std::string(key) : where_ + "." + std::string(key); }

    // Only looks: the key is not marked as taken, so an optional field that is present must still
    // go through take.
    bool has(const char* key) const { return object_.contains(key); }

    // Each field has to be fetched through here, directly or by the typed readers below, because
    // this is where noneLeft learns that the key is known.
    const Json& take(const char* key)
    {
        const auto found = object_.find(key);
        if (found == object_.end())
            refuse(nameOf(key) + " is missing");
        taken_.emplace_back(key);
        return *found;
    }

    std::int32_t integer(const char* key, std::int32_t min = kInt32Min, std::int32_t max = kInt32Max)
    {
        return integerValue(take(key), nameOf(key), min, max);
    }

    bool boolean(const char* key)
    {
        const Json& value = take(key);
        if (!value.is_boolean())
            refuse(nameOf(key) + " is not true or false");
        return value.get<bool>();
    }

    std::string text(const char* key)
    {
        const Json& value = take(key);
        if (!value.is_string())
            refuse(nameOf(key) + " is not a text");
        // The limit counts bytes, not characters, so text outside ASCII reaches it sooner.
        std::string text = value.get<std::string>();
        if (text.size() > kMaxTextBytes)
            refuse(nameOf(key) + " is longer than " + std::to_string(kMaxTextBytes) + " bytes");
        // The cast matters where char is signed: the bytes of a multi-byte UTF-8 character would
        // be negative there and count as below 0x20.
        if (std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }))
            refuse(nameOf(key) + " holds a control character");
        return text;
    }

    // Both bounds are inclusive. Equal bounds ask for an exact count, as for the flags and the
    // lane columns, and the message then names one number in place of a range.
    const Json& array(const char* key, std::size_t minSize, std::size_t maxSize)
    {
        const Json& value = take(key);
        if (!value.is_array())
            refuse(nameOf(key) + " is not a list");
        if (value.size() < minSize || value.size() > maxSize) {
            refuse(nameOf(key) + " has " + std::to_string(value.size()) + " entries, not " +
                   (minSize == maxSize ? std::to_string(minSize)
                                       : std::to_string(minSize) + " to " + std::to_string(maxSize)));
        }
        return value;
    }

    // Call this after the last take on the object, since a key not taken by then counts as
    // unknown.
    void noneLeft() const
    {
        for (const auto& item : object_.items()) {
            if (std::find(taken_.begin(), taken_.end(), item.key()) == taken_.end())
                refuse(nameOf(shownKey(item.key())) + " is not a field of a career file");
        }
    }

    // Static and given a ready name, so that list entries, which have no key of their own, pass
    // the same checks under a name such as athlete.menuFlags[2].
    static std::int32_t integerValue(const Json& value, const std::string& name, std::int32_t min, std::int32_t max)
    {
        // A number written with a fraction, such as 5.0, is parsed as floating point and refused
        // here, even though its value is whole.
        if (!value.is_number_integer())
            refuse(name + " is not a whole number");
        std::int64_t number = 0;
        // The parser keeps non-negative numbers as unsigned 64-bit values. They are compared
        // before the cast, because 18446744073709551615 would become -1 as a signed number and
        // pass the range check below.
        if (value.is_number_unsigned()) {
            const auto unsignedNumber = value.get<std::uint64_t>();
            if (unsignedNumber > static_cast<std::uint64_t>(kInt32Max))
                refuse(name + ": " + numberText(value) + " is outside 32 bits");
            number = static_cast<std::int64_t>(unsignedNumber);
        } else {
            number = value.get<std::int64_t>();
        }
        // Tested before the caller's bounds, so a number too large for the type is reported as
        // that and the cast at the end loses nothing.
        if (number < kInt32Min || number > kInt32Max)
            refuse(name + ": " + numberText(value) + " is outside 32 bits");
        if (number < min)
            refuse(name + ": " + numberText(value) + " is below " + std::to_string(min));
        if (number > max)
            refuse(name + ": " + numberText(value) + " is above " + std::to_string(max));
        return static_cast<std::int32_t>(number);
    }

private:
    // A key from the file, fit for a one-line message: its hidden characters
    // escaped and a long one cut short at a character's end.
    static std::string shownKey(const std::string& key)
    {
        if (key.size() <= kMaxKeyShown)
            return shownText(key);
        std::size_t end = 0;
        while (end < key.size()) {
            // A length of 0 counts as one byte, so the loop moves on in every round.
            const std::size_t length = std::max<std::size_t>(utf8CharacterLength(key, end), 1);
            // With 39 bytes kept, a three-byte character would end at 42, past the limit of 40, so
            // the cut falls before it.
            if (end + length > kMaxKeyShown)
                break;
            end += length;
        }
        return shownText(std::string_view(key).substr(0, end)) + "...";
    }

    const Json& object_;
    std::string where_;
    // The keys fetched so far; noneLeft compares the object's keys with them.
    std::vector<std::string> taken_;
};

// A flag is 0 or 1, as the game keeps it.
template <std::size_t N>
void readFlags(Fields& fields, const char* key, std::array<std::int32_t, N>& flags)
{
    // N comes from the target array, so the list must have exactly as many entries as there are
    // flags to fill.
    const Json& array = fields.array(key, N, N);
    for (std::size_t i = 0; i < N; ++i)
        flags[i] = Fields::integerValue(array[i], fields.nameOf(key) + "[" + std::to_string(i) + "]", 0, 1);
}

std::string dateText(const CalendarDay& date)
{
    return std::to_string(date.year) + "/" + std::to_string(date.month) + "/" + std::to_string(date.day);
}

// A date the calendar has: 1/1/1 to the end of the career.
CalendarDay readDate(Fields& fields)
{
    CalendarDay date;
    date.year = fields.integer("year", 1, kLastYear);
    date.month = fields.integer("month", 1, kMonthsPerYear);
    date.day = fields.integer("day", 1, kDaysPerMonth);
    // The separate ranges cannot tell where in the last year the career ends, so the date is
    // compared as a whole too.
    if (kCareerEnd < date)
        refuse(fields.nameOf("year") + ": " + dateText(date) + " comes after the career ends on " + dateText(kCareerEnd));
    return date;
}

// Values a meet writes into the record and race, or those before any meet.
bool isMeetLastLane(std::int32_t lanes)
{
    return lanes == 0 || std::any_of(kMeets.begin(), kMeets.end(), [&](const Meet& m) { return m.lastLane == lanes; });
}

bool isMeetRaceLength(std::int32_t length)
{
    // The length accepted before any meet is 1, while the other values start from 0 or an empty
    // name.
    if (length == 1)
        return true;
    for (const Meet& meet : kMeets) {
        // Only the first yearCount entries of years are looked at.
        for (int i = 0; i < meet.yearCount; ++i) {
            if (meet.years[static_cast<std::size_t>(i)].raceLength == length)
                return true;
        }
    }
    return false;
}

bool isMeetRivalBase(std::int32_t base)
{
    if (base == 0)
        return true;
    for (const Meet& meet : kMeets) {
        for (int i = 0; i < meet.yearCount; ++i) {
            if (meet.years[static_cast<std::size_t>(i)].rivalBase == base)
                return true;
        }
    }
    return false;
}

// Compares with meetName, the name kept in the record and the race, not with the englishName that
// the history list uses.
bool isMeetName(const std::string& name)
{
    return name.empty() || std::any_of(kMeets.begin(), kMeets.end(), [&](const Meet& m) { return name == m.meetName; });
}

// Shared by the athlete and the race, like the two readers below; the path inside fields tells
// their messages apart.
std::int32_t readLastLane(Fields& fields)
{
    const std::int32_t lanes = fields.integer("lastLane");
    if (!isMeetLastLane(lanes))
        refuse(fields.nameOf("lastLane") + ": " + std::to_string(lanes) + " is not the last lane of any meet (0, 3, 4 or 7)");
    return lanes;
}

std::int32_t readRaceLength(Fields& fields)
{
    const std::int32_t length = fields.integer("raceLength");
    if (!isMeetRaceLength(length))
        refuse(fields.nameOf("raceLength") + ": " + std::to_string(length) + " is not the length of any meet's race");
    return length;
}

std::string readMeetName(Fields& fields)
{
    std::string name = fields.text("meetName");
    if (!isMeetName(name))
        refuse(fields.nameOf("meetName") + " is not the name of a meet");
    return name;
}

// Takes the fields one by one and stops at the first that does not fit, so a file with several
// wrong values gets a message about one of them.
Athlete readAthlete(const Json& json)
{
    Fields fields(json, "athlete");
    Athlete a;
    // Kept whole as well as copied into the record, because the menuEnabled check near the end
    // compares it with the career's end.
    const CalendarDay date = readDate(fields);
    a.year = date.year;
    a.month = date.month;
    a.day = date.day;
    for (const StatName& stat : kAthleteStats)
        a.*stat.value = fields.integer(stat.key, stat.min, kStatLimit);
    // The nested object gets its own list of taken keys and so needs its own noneLeft. The
    // positions have no range beyond 32 bits.
    Fields bars(fields.take("bars"), fields.nameOf("bars"));
    for (const BarName& bar : kBars)
        a.bars.*bar.position = bars.integer(bar.key);
    bars.noneLeft();
    a.mes1 = fields.text("mes1");
    a.mes2 = fields.text("mes2");
    a.meetName = readMeetName(fields);
    a.rivalBase = fields.integer("rivalBase");
    if (!isMeetRivalBase(a.rivalBase))
        refuse(fields.nameOf("rivalBase") + ": " + std::to_string(a.rivalBase) + " is not the strength of any meet");
    a.raceLength = readRaceLength(fields);
    a.lastLane = readLastLane(fields);
    readFlags(fields, "menuFlags", a.menuFlags);
    // Only the general limit is checked here; the comparison with the meets actually held waits
    // for readHistory.
    a.wins = fields.integer("wins", 0, kMaxWins);
    a.nationalTeam = fields.integer("nationalTeam", 0, 1);
    a.menuEnabled = fields.boolean("menuEnabled");
    // The season end switches the command off on the day the career ends, and only then.
    if (a.menuEnabled != (date < kCareerEnd))
        refuse(fields.nameOf("menuEnabled") + (a.menuEnabled ? " is true after the career's end"
                                                             : " is false before the career's end"));
    fields.noneLeft();
    return a;
}

// Two pairs must be read in this order: lastLane before rank, and ticks before
// ticksWithoutProgress, since the first of each pair sets the upper bound of the second.
RaceState readRace(const Json& json)
{
    Fields fields(json, "race");
    RaceState race;
    Fields lanes(fields.take("lanes"), fields.nameOf("lanes"));
    for (const LaneColumnName& name : kLaneColumns) {
        // The exact size asked for here is what keeps the indexing by lane below within the list.
        const Json& column = lanes.array(name.key, kLaneCount, kLaneCount);
        for (std::size_t lane = 0; lane < kLaneCount; ++lane)
            (race.lanes.*name.column)[lane] = Fields::integerValue(
                column[lane], lanes.nameOf(name.key) + "[" + std::to_string(lane) + "]", kInt32Min, kInt32Max);
    }
    lanes.noneLeft();
    race.raceLength = readRaceLength(fields);
    race.athleteTired = fields.integer("athleteTired", 0, kStatLimit);
    race.staminaPercent = fields.integer("staminaPercent");
    race.lastLane = readLastLane(fields);
    race.meetName = readMeetName(fields);
    // With a last lane of 7, ranks from 0 to 8 are accepted.
    race.rank = fields.integer("rank", 0, race.lastLane + 1);
    race.finished = fields.boolean("finished");
    race.ticks = fields.integer("ticks", 0);
    race.bestProgress = fields.integer("bestProgress");
    race.ticksWithoutProgress = fields.integer("ticksWithoutProgress", 0, race.ticks);
    race.rescued = fields.boolean("rescued");
    fields.noneLeft();
    return race;
}

// The name must match exactly. An unknown one gives nullptr, which readHistory turns into a
// refusal.
const Meet* meetNamed(const std::string& name)
{
    for (const Meet& meet : kMeets) {
        if (name == meet.englishName)
            return &meet;
    }
    return nullptr;
}

// Every use of the menu command moves the calendar on by a day, or by two
// on a meet's day: the history starts on the first day and rises so.
CareerHistory readHistory(const Json& json, const Athlete& athlete)
{
    Fields fields(json, "history");
    CareerHistory history;
    // One scratch record refilled for each row, because addDay takes an Athlete; only its date and
    // four stats are set here.
    Athlete day;
    // At least one day is required, so previous holds a real day number once the loop is done.
    const Json& days = fields.array("days", 1, CareerHistory::kMaxDays);
    // Stands for no day read yet. Real day numbers begin at 0, on 1/1/1.
    std::int32_t previous = -1;
    for (std::size_t i = 0; i < days.size(); ++i) {
        Fields row(days[i], fields.nameOf("days") + "[" + std::to_string(i) + "]");
        const CalendarDay date = readDate(row);
        day.year = date.year;
        day.month = date.month;
        day.day = date.day;
        day.speed = row.integer("speed", -kStatLimit, kStatLimit);
        day.stamina = row.integer("stamina", -kStatLimit, kStatLimit);
        day.technique = row.integer("technique", -kStatLimit, kStatLimit);
        day.tired = row.integer("tired", 0, kStatLimit);
        row.noneLeft();
        const std::int32_t number = date.dayNumber();
        if (previous < 0 && number != 0)
            refuse(row.nameOf("year") + ": the history starts on " + dateText(date) + ", not on the first day, 1/1/1");
        // After day 5 the next row may be day 6 or 7; day 5 again, an earlier one or day 8 is
        // refused.
        if (previous >= 0 && (number <= previous || number > previous + 2))
            refuse(row.nameOf("year") + ": " + dateText(date) + " does not follow " + dateText(calendarDayOf(previous)) +
                   " day by day");
        previous = number;
        history.addDay(day);
    }
    // Ties the history to the athlete: its last row must bear the record's own date.
    if (previous != dateOf(athlete).dayNumber())
        refuse(fields.nameOf("days") + " ends on " + dateText(calendarDayOf(previous)) + ", not on the record's date " +
               dateText(dateOf(athlete)));

    const Json& meets = fields.array("meets", 0, CareerHistory::kMaxMeets);
    std::int32_t previousMeet = -1;
    for (std::size_t i = 0; i < meets.size(); ++i) {
        Fields row(meets[i], fields.nameOf("meets") + "[" + std::to_string(i) + "]");
        const Json& name = row.take("meet");
        // A value that is not a string is treated like an unknown name, so get is called on
        // strings only.
        const Meet* meet = name.is_string() ? meetNamed(name.get<std::string>()) : nullptr;
        if (meet == nullptr)
            refuse(row.nameOf("meet") + " is not a meet (local, national, Olympics, world or Pan-Pacific)");
        const std::int32_t year = row.integer("year", 1, kLastYear);
        // A null result means that this meet has no edition in that year.
        if (meetYear(*meet, year) == nullptr)
            refuse(row.nameOf("year") + ": the " + meet->englishTitle + " is not held in year " + std::to_string(year));
        // Places start at 1, unlike the rank in the race: a last lane of 3 allows 1 to 4.
        const std::int32_t place = row.integer("place", 1, meet->lastLane + 1);
        row.noneLeft();
        const std::int32_t held = dayNumberOf(year, meet->month, meet->day);
        // The day numbers must rise strictly, which also rules out listing the same meet twice for
        // one year.
        if (held <= previousMeet)
            refuse(row.nameOf("year") + ": the meets are not in the order they are held");
        // A meet on the record's own date is refused too, since holding a meet moves the calendar
        // past its day.
        if (held >= dateOf(athlete).dayNumber())
            refuse(row.nameOf("year") + ": the meet comes after the record's date");
        previousMeet = held;
        history.addMeet(*meet, year, place);
    }
    fields.noneLeft();
    // Checked this late because the wins are read with the athlete, before the number of meets is
    // known.
    if (athlete.wins > static_cast<std::int32_t>(history.meets().size()))
        refuse("athlete.wins: " + std::to_string(athlete.wins) + " wins, but only " + std::to_string(history.meets().size()) +
               " meets held");
    return history;
}

// The whole part is optional: without its key the result is empty and nothing is refused. Once
// present, it must have each of its fields except planGenerator.
std::optional<SimulatorState> readSimulator(Fields& file, std::size_t meets)
{
    if (!file.has("simulator"))
        return std::nullopt;
    Fields fields(file.take("simulator"), "simulator");
    SimulatorState state;
    const Json& seed = fields.take("seed");
    // Fields::integer would stop at 2147483647, but a seed uses all 32 bits, so it has its own
    // check. Testing for unsigned first shuts out negative numbers, fractions and texts before the
    // value is fetched.
    if (!seed.is_number_unsigned() || seed.get<std::uint64_t>() > std::numeric_limits<std::uint32_t>::max())
        refuse(fields.nameOf("seed") + " is not a whole number from 0 to 4294967295");
    state.seed = static_cast<std::uint32_t>(seed.get<std::uint64_t>());
    // Both generator states go through this one check; the text is copied only after it has
    // passed.
    const auto generator = [&fields](const char* key) {
        const Json& value = fields.take(key);
        if (!value.is_string() || !isGeneratorText(value.get_ref<const std::string&>()))
            refuse(fields.nameOf(key) + " is not the state of a std::mt19937 generator");
        return value.get<std::string>();
    };
    state.gameGenerator = generator("gameGenerator");
    if (fields.has("planGenerator"))
        state.planGenerator = generator("planGenerator");
    // Equal bounds tie this list to the history: three meets held need three races.
    const Json& races = fields.array("races", meets, meets);
    for (std::size_t i = 0; i < races.size(); ++i) {
        Fields row(races[i], fields.nameOf("races") + "[" + std::to_string(i) + "]");
        SimulatorRace race;
        // At least one tick is required here, whereas the count in the race record may be 0.
        race.ticks = row.integer("ticks", 1);
        race.rescued = row.boolean("rescued");
        row.noneLeft();
        state.races.push_back(race);
    }
    fields.noneLeft();
    return state;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
std::optional<std::size_t> firstBadUtf8(std::string_view bytes)
{
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        std::size_t length = 0;
        // These bounds apply to the second byte only; the bytes after it run from 0x80 to 0xbf.
        unsigned char low = 0x80;
        unsigned char high = 0xbf;
        if (c < 0x80) {
            ++i;
            continue;
        }
        // The range starts at 0xc2 because 0xc0 and 0xc1 could only begin overlong forms of ASCII
        // characters.
        if (c >= 0xc2 && c <= 0xdf) {
            length = 2;
        } else if (c >= 0xe0 && c <= 0xef) {
            length = 3;
            // After 0xe0, a second byte below 0xa0 would make an overlong form.
            low = c == 0xe0 ? 0xa0 : 0x80;
            // After 0xed, a second byte above 0x9f would give a surrogate: ED A0 80 would be
            // U+D800.
            high = c == 0xed ? 0x9f : 0xbf;
        } else if (c >= 0xf0 && c <= 0xf4) {
            length = 4;
            // After 0xf0, a second byte below 0x90 would encode a character that fits in three
            // bytes.
            low = c == 0xf0 ? 0x90 : 0x80;
            // After 0xf4, a second byte above 0x8f would go past U+10FFFF.
            high = c == 0xf4 ? 0x8f : 0xbf;
        } else {
            // Either a continuation byte with no lead byte before it, or a value that cannot begin
            // a character.
            return i;
        }
        // A character cut off by the end of the text is reported at its first byte. The test also
        // keeps the reads in the loop below within the text.
        if (i + length > bytes.size())
            return i;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xbf))
                return i;
        }
        i += length;
    }
    return std::nullopt;
}

// The JSON parser recurses once a level, and searches an object's keys one
// by one: a hostile [[[[... or an object of endless keys is stopped here,
// before it is parsed, by counting the levels and each object's keys (one
// colon each) outside strings.
void refuseBeyondTheFormatsShape(std::string_view bytes)
{
    // One counter for each level, indexed by depth from 1 to kMaxDepth, so only the objects now
    // open are being counted.
    std::array<int, kMaxDepth + 1> fields{};
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : bytes) {
        if (inString) {
            // The character after a backslash is passed over whatever it is, so an escaped quote
            // does not end the string.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Refusing before the counter is touched keeps the index within the array.
            if (++depth > kMaxDepth)
                refuse("not a career file: nested deeper than the format (" + std::to_string(kMaxDepth) + " levels)");
            // Each object or list starts from zero, so the keys of an earlier neighbour on the
            // same level do not add up with its own.
            fields[static_cast<std::size_t>(depth)] = 0;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // One closing too many is not JSON: the parser says where.
            --depth;
        } else if (c == ':' && depth > 0 && ++fields[static_cast<std::size_t>(depth)] > kMaxFields) {
            refuse("not a career file: an object with more fields than any of the format's (" +
                   std::to_string(kMaxFields) + ")");
        }
    }
}

// Goes from the cheapest checks to the most detailed. Those on the raw bytes come before the
// parser, the format name and version before the other fields, and the career is put together only
// when each part has passed.
SavedCareer readSaved(std::string_view bytes)
{
    if (bytes.empty())
        refuse("the file is empty");
    if (bytes.size() > kMaxFileBytes)
        refuse("the file is larger than a career file can be (" + std::to_string(kMaxFileBytes) + " bytes)");
    // The position found counts from 0, the message from 1.
    if (const auto bad = firstBadUtf8(bytes))
        refuse("the file is not UTF-8 text (byte " + std::to_string(*bad + 1) + ")");
    refuseBeyondTheFormatsShape(bytes);

    Json json;
    try {
        json = Json::parse(bytes.begin(), bytes.end());
    } catch (const Json::parse_error& error) {
        // The parser counts bytes from 1, so both an unexpected end and a wrong last byte land
        // here; the message therefore allows for either.
        if (error.byte >= bytes.size())
            refuse("the file ends too early: it is cut short, or not JSON");
        refuse("not valid JSON at byte " + std::to_string(error.byte));
    }
    // The key is looked for before it is read, because operator[] on a Json that is not const
    // would add a missing one.
    if (!json.is_object() || !json.contains("format") || json["format"] != kFormatName)
        refuse("not a PLOVANT career file");
    Fields file(json, "");
    // The value was compared above; taking it only marks the key as known for noneLeft.
    file.take("format");
    const Json& version = file.take("version");
    if (!version.is_number_integer())
        refuse("the format version is not a whole number");
    // Decided before the other fields are read, so that a newer file is named as such and not
    // refused for a field this reader does not know.
    if (version.is_number_unsigned() && version.get<std::uint64_t>() > static_cast<std::uint64_t>(kFormatVersion))
        refuse("format version " + numberText(version) + " is newer than this PLOVANT reads (version " +
               std::to_string(kFormatVersion) + "); a newer PLOVANT wrote it");
    // A version below kFormatVersion, with 0 and negative numbers among them, ends here.
    if (version != kFormatVersion)
        refuse("format version " + numberText(version) + " does not exist");

    SavedCareer saved;
    const Athlete athlete = readAthlete(file.take("athlete"));
    // The file holds the boxes as 0 or 1, so they pass through an integer array before they become
    // true or false.
    std::array<std::int32_t, kTrainingItemCount> boxes{};
    readFlags(file, "checkBoxes", boxes);
    for (std::size_t i = 0; i < boxes.size(); ++i)
        saved.checkBoxes[i] = boxes[i] == 1;
    const RaceState race = readRace(file.take("race"));
    CareerHistory history = readHistory(file.take("history"), athlete);
    // The number of meets is asked for before the history is moved into the career below.
    saved.simulator = readSimulator(file, history.meets().size());
    file.noneLeft();
    saved.career = Career(athlete, race, std::move(history));
    return saved;
}

} // namespace

// The counterpart of readSaved. A field added or dropped here needs the same change in the reader,
// which refuses missing and unknown fields alike.
std::string writeCareer(const SavedCareer& saved)
{
    Json json;
    json["format"] = kFormatName;
    json["version"] = kFormatVersion;
    json["athlete"] = athleteJson(saved.career.athlete());
    json["checkBoxes"] = flagArray(saved.checkBoxes);
    json["race"] = raceJson(saved.career.race());
    json["history"] = historyJson(saved.career.history());
    // With no simulator state the key stays out of the file, which readSimulator accepts.
    if (saved.simulator)
        json["simulator"] = simulatorJson(*saved.simulator);
    // Texts are the game's own UTF-8, written as they are.
    return json.dump(2) + "\n";
}

// Gives either a career with an empty reason, or no career with a reason to show.
ReadResult readCareer(std::string_view bytes)
{
    try {
        return ReadResult{readSaved(bytes), {}};
    } catch (const Refused& refused) {
        return ReadResult{std::nullopt, refused.reason};
    } catch (const std::exception&) {
        // The checks above come before every access; this is only a net.
        return ReadResult{std::nullopt, "not a career file"};
    }
}

// Checks the form by hand, word by word, before the text is given to an engine. Leading, trailing
// and doubled spaces are refused because each leaves an empty word.
bool isGeneratorText(std::string_view text)
{
    // 624 words of state and, in libstdc++'s form, the position in them:
    // decimal numbers of 32 bits, one space between each.
    std::size_t numbers = 0;
    std::size_t start = 0;
    // The comparison includes the end, so a text ending in a space gets one more round and fails
    // on the empty word; so does an empty text. After a last word without a space, start is one
    // past the end and the loop stops.
    while (start <= text.size()) {
        const std::size_t space = std::min(text.find(' ', start), text.size());
        const std::string_view word = text.substr(start, space - start);
        // Ten digits are enough for 4294967295 and few enough that stoull below cannot overflow.
        if (word.empty() || word.size() > 10 || !std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return false;
        if (std::stoull(std::string(word)) > std::numeric_limits<std::uint32_t>::max())
            return false;
        ++numbers;
        start = space + 1;
    }
    // Either 624 or 625 numbers are accepted, the second count being the form with a position.
    if (numbers != std::mt19937::state_size && numbers != std::mt19937::state_size + 1)
        return false;
    // A scratch engine, discarded afterwards: the text must also be one that setEngineState
    // accepts.
    std::mt19937 engine;
    return setEngineState(engine, text);
}

// Passes on the same size limit that readSaved checks again, since readCareer takes bytes from any
// caller and not just from here.
std::optional<std::string> readFileBytes(const std::string& path, std::string& error)
{
    return readInputFile(path, kMaxFileBytes, error);
}

} // namespace plovant::careerfile
