/*
 * Reads a career file's bytes into a SavedCareer, or throws a refusal at the first thing that does
 * not hold. The parsed tree is walked object by object, and each object notes the keys taken from
 * it so that a key left over can be refused. Values are checked singly first and then against one
 * another: days against the athlete's date, meets against the days passed over, the last meet
 * against athlete and race. Later checks build on earlier ones, so the order of reading matters,
 * and the career is put together only after the last of them.
 */
#include "career_file_read.h"

#include "career_file_fields.h"
#include "career_file_names.h"
#include "career_json.h"
#include "career_reach.h"
#include "json_shape.h"
#include "kept_record_checks.h"
#include "refused.h"

#include "calendar.h"
#include "meets.h"
#include "season_end.h"
#include "shown_text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace plovant::careerfile {

namespace {

// Far longer than any message of the game, short enough to keep a line a line.
constexpr std::size_t kMaxTextBytes = 1024;
// A whole number beyond this is held by no integer the parser has.
constexpr double kBeyond64Bits = 9223372036854775808.0;

constexpr std::int32_t kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kInt32Max = std::numeric_limits<std::int32_t>::max();

// A whole number within 32 bits and [min, max]; its text is the file's.
std::int32_t integerWithin(std::int64_t number, const std::string& name, std::int32_t min, std::int32_t max)
{
    // The order of the tests picks the reason given: a number outside 32 bits is reported as that,
    // even where min or max would refuse it too. It also means the cast at the end loses nothing.
    if (number < kInt32Min || number > kInt32Max)
        refuse(Fault(RefusalKind::Outside32Bits, name).value(std::to_string(number)));
    if (number < min)
        refuse(Fault(RefusalKind::BelowMinimum, name).value(std::to_string(number)).low(min));
    if (number > max)
        refuse(Fault(RefusalKind::AboveMaximum, name).value(std::to_string(number)).high(max));
    return static_cast<std::int32_t>(number);
}

// One number read as a whole number of 32 bits within [min, max].
std::int32_t integerValue(const Json& value, const std::string& name, std::int32_t min, std::int32_t max)
{
    // The parser hands over a whole number too long for its integers as a float, so 1e30 is
    // refused here as too large. 1.5 goes on to be refused as not whole, and so does 2.0, which is
    // a float as well.
    if (value.is_number_float()) {
        const double number = value.get<double>();
        if (!std::isfinite(number) || (std::fabs(number) >= kBeyond64Bits && std::floor(number) == number))
            refuse(Fault(RefusalKind::NumberTooLarge, name).value(value.dump()));
    }
    if (!value.is_number_integer())
        refuse(Fault(RefusalKind::NotWholeNumber, name));
    std::int64_t number = 0;
    // Unsigned numbers are compared before the cast to a signed type: 18446744073709551615 would
    // become -1 there and could pass as a small number.
    if (value.is_number_unsigned()) {
        const auto unsignedNumber = value.get<std::uint64_t>();
        if (unsignedNumber > static_cast<std::uint64_t>(kInt32Max))
            refuse(Fault(RefusalKind::Outside32Bits, name).value(value.dump()));
        number = static_cast<std::int64_t>(unsignedNumber);
    } else {
        number = value.get<std::int64_t>();
    }
    return integerWithin(number, name, min, max);
}

// The fields of one object, taken one at a time; whatever is left over at
// the end is a field the format does not have.
class Fields {
public:
    // Only a reference to the object is kept, so the parsed tree must outlive this. Refusing a
    // value that is not an object here lets the other methods look up keys without asking again.
    Fields(const Json& object, std::string where) : object_(object), where_(std::move(where))
    {
        if (!object_.is_object())
            refuse(Fault(RefusalKind::NotAnObject, where_));
    }

    std::string nameOf(std::string_view key) const { return joined(where_, key); }

    // Looks without taking. A field found this way must still be taken, or noneLeft refuses it.
    bool has(const char* key) const { return object_.contains(key); }

    // Keys are kept as views, so their text must outlive this object; callers pass literals or
    // names from the constant tables. Taking a key twice would upset the count that noneLeft
    // compares.
    const Json& take(const char* key)
    {
        const auto found = object_.find(key);
        if (found == object_.end())
            refuse(Fault(RefusalKind::Missing, nameOf(key)));
        taken_.push_back(key);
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
            refuse(Fault(RefusalKind::NotTrueOrFalse, nameOf(key)));
        return value.get<bool>();
    }

    std::string text(const char* key)
    {
        const Json& value = take(key);
        if (!value.is_string())
            refuse(Fault(RefusalKind::NotText, nameOf(key)));
        const std::string& text = value.get_ref<const std::string&>();
        if (text.size() > kMaxTextBytes)
            refuse(Fault(RefusalKind::TextTooLong, nameOf(key)).high(kMaxTextBytes));
        // The cast matters where char is signed: bytes from 0x80 up, which make up the letters of
        // UTF-8 beyond ASCII, would be negative and count as below 0x20.
        if (std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }))
            refuse(Fault(RefusalKind::ControlCharacter, nameOf(key)));
        return text;
    }

    const Json& array(const char* key, std::size_t minSize, std::size_t maxSize)
    {
        const Json& value = take(key);
        if (!value.is_array())
            refuse(Fault(RefusalKind::NotAList, nameOf(key)));
        // Both bounds are inclusive. A caller that gives the same number twice asks for an exact
        // count and may then index up to it without a check of its own.
        if (value.size() < minSize || value.size() > maxSize)
            refuse(Fault(RefusalKind::WrongEntryCount, nameOf(key)).number(static_cast<std::int64_t>(value.size())).low(static_cast<std::int64_t>(minSize)).high(static_cast<std::int64_t>(maxSize)));
        return value;
    }

    // Each key is taken once and the file gives none twice, so fewer keys
    // taken than the object has means a key the format does not have.
    void noneLeft() const
    {
        if (taken_.size() == object_.size())
            return;
        for (const auto& item : object_.items()) {
            if (std::find(taken_.begin(), taken_.end(), item.key()) == taken_.end())
                refuse(Fault(RefusalKind::NotAField, nameOf(shownKey(item.key()))));
        }
    }

private:
    const Json& object_;
    std::string where_;
    std::vector<std::string_view> taken_;
};

// A day's fields as read straight into a row: each is there once and a
// whole number, so only the bounds are left to check.
// Its name is made only for a refusal: a file has some 24,000 of these.
class DayRowFields {
public:
    // Has the same nameOf, integer and noneLeft as Fields, so readDate and readDay work on either.
    // Row and list name are held by reference, so it must not outlive them.
    DayRowFields(const DayRow& row, const std::string& list, std::size_t index) : row_(row), list_(list), index_(index) {}

    std::string nameOf(std::string_view key) const { return joined(entry(list_, index_), key); }

    std::int32_t integer(std::string_view key, std::int32_t min = kInt32Min, std::int32_t max = kInt32Max)
    {
        // The key has to be one of kDayKeys, because its position there is the index into the
        // row's values.
        const auto column = std::find(kDayKeys.begin(), kDayKeys.end(), key);
        const std::int64_t number = row_.values[static_cast<std::size_t>(column - kDayKeys.begin())];
        // The usual case returns before any name is built. As min and max are 32-bit numbers
        // themselves, a number between them fits the cast.
        if (number >= min && number <= max)
            return static_cast<std::int32_t>(number);
        return integerWithin(number, nameOf(key), min, max);
    }

    // The parse has settled which fields a row has, so nothing can be left over; readDay calls
    // this on both kinds of row.
    void noneLeft() const {}

private:
    const DayRow& row_;
    const std::string& list_;
    std::size_t index_;
};

// A flag is 0 or 1, as the game keeps it.
template <std::size_t N>
void readFlags(Fields& fields, const char* key, std::array<std::int32_t, N>& flags)
{
    const Json& array = fields.array(key, N, N);
    for (std::size_t i = 0; i < N; ++i)
        flags[i] = integerValue(array[i], entry(fields.nameOf(key), i), 0, 1);
}

// A date the calendar has: 1/1/1 to the end of the career.
template <class Row>
CalendarDay readDate(Row& fields)
{
    // Every month takes days up to kDaysPerMonth. The three ranges can still let through a date
    // after the career's end, so the whole date is compared once its parts are in bounds.
    CalendarDay date;
    date.year = fields.integer("year", 1, kLastYear);
    date.month = fields.integer("month", 1, kMonthsPerYear);
    date.day = fields.integer("day", 1, kDaysPerMonth);
    if (kCareerEnd < date)
        refuse(Fault(RefusalKind::AfterTheEnd, fields.nameOf("year")).number(date.dayNumber()));
    return date;
}

// Others build on this number: readRace takes its highest rank from it, and readSetUp the length
// of its columns.
std::int32_t readLastLane(Fields& fields)
{
    const std::int32_t lanes = fields.integer("lastLane");
    if (!isMeetLastLane(lanes))
        refuse(Fault(RefusalKind::NotAMeetsLastLane, fields.nameOf("lastLane")).number(lanes));
    return lanes;
}

std::int32_t readRaceLength(Fields& fields)
{
    const std::int32_t length = fields.integer("raceLength");
    if (!isMeetRaceLength(length))
        refuse(Fault(RefusalKind::NotAMeetsRaceLength, fields.nameOf("raceLength")).number(length));
    return length;
}

std::string readMeetName(Fields& fields)
{
    std::string name = fields.text("meetName");
    if (!isMeetName(name))
        refuse(Fault(RefusalKind::NotAMeetsName, fields.nameOf("meetName")));
    return name;
}

std::string readMessage(Fields& fields, const char* key, bool lineOne)
{
    std::string text = fields.text(key);
    refuseUnwrittenMessage(text, lineOne, fields.nameOf(key));
    return text;
}

void readStats(Fields& fields, Athlete& a)
{
    // Each stat passes two tests: the fixed limit, which keeps later sums within 32 bits, then the
    // reach looked up by its member. The shown stats are compared with the hidden ones only after
    // the loop, when all of them have been filled in.
    for (const StatName& stat : kAthleteStats) {
        a.*stat.value = fields.integer(stat.key, stat.min, kStatLimit);
        refuseStatOutOfReach(a.*stat.value, reachOf(stat.value), [&] { return fields.nameOf(stat.key); });
    }
    refuseShownStatsNotTheSums(a);
}

void readLastMeet(Fields& fields, Athlete& a)
{
    a.meetName = readMeetName(fields);
    a.rivalBase = fields.integer("rivalBase");
    if (!isMeetRivalBase(a.rivalBase))
        refuse(Fault(RefusalKind::NotAMeetsStrength, fields.nameOf("rivalBase")).number(a.rivalBase));
    a.raceLength = readRaceLength(fields);
    a.lastLane = readLastLane(fields);
}

Athlete readAthlete(const Json& json)
{
    Fields fields(json, "athlete");
    Athlete a;
    const CalendarDay date = readDate(fields);
    a.year = date.year;
    a.month = date.month;
    a.day = date.day;
    readStats(fields, a);
    // The bars are an object of their own and need their own noneLeft: taking "bars" from the
    // athlete accounts for the outer key alone.
    Fields bars(fields.take("bars"), fields.nameOf("bars"));
    for (const BarName& bar : kBars)
        a.bars.*bar.position = bars.integer(bar.key);
    bars.noneLeft();
    a.mes1 = readMessage(fields, "mes1", true);
    a.mes2 = readMessage(fields, "mes2", false);
    readLastMeet(fields, a);
    readFlags(fields, "menuFlags", a.menuFlags);
    a.wins = fields.integer("wins", 0, kMaxWins);
    a.nationalTeam = fields.integer("nationalTeam", 0, 1);
    a.menuEnabled = fields.boolean("menuEnabled");
    // The season end switches the command off on the day the career ends, and only then.
    if (a.menuEnabled != (date < kCareerEnd))
        refuse(Fault(a.menuEnabled ? RefusalKind::MenuOnAfterTheEnd : RefusalKind::MenuOffBeforeTheEnd, fields.nameOf("menuEnabled")));
    fields.noneLeft();
    return a;
}

RaceState readRace(const Json& json)
{
    Fields fields(json, "race");
    RaceState race;
    Fields lanes(fields.take("lanes"), fields.nameOf("lanes"));
    for (const LaneColumnName& name : kLaneColumns) {
        const Json& column = lanes.array(name.key, kLaneCount, kLaneCount);
        // Lane values have no range but that of 32 bits.
        for (std::size_t lane = 0; lane < kLaneCount; ++lane)
            (race.lanes.*name.column)[lane] = integerValue(column[lane], entry(lanes.nameOf(name.key), lane), kInt32Min, kInt32Max);
    }
    lanes.noneLeft();
    race.raceLength = readRaceLength(fields);
    race.athleteTired = fields.integer("athleteTired", 0, kStatLimit);
    race.staminaPercent = fields.integer("staminaPercent");
    race.lastLane = readLastLane(fields);
    race.meetName = readMeetName(fields);
    // lastLane must be read before this. Lanes count from 0, so a lastLane of 7 means eight lanes
    // and allows a rank up to 8; a rank of 0 is accepted as well.
    race.rank = fields.integer("rank", 0, race.lastLane + 1);
    race.finished = fields.boolean("finished");
    race.ticks = fields.integer("ticks", 0);
    race.bestProgress = fields.integer("bestProgress");
    // The ticks without progress are some of the race's ticks, so ticks is read first and serves
    // as the upper bound.
    race.ticksWithoutProgress = fields.integer("ticksWithoutProgress", 0, race.ticks);
    race.rescued = fields.boolean("rescued");
    fields.noneLeft();
    return race;
}

// The match is exact, capitals included: "Olympics" is found and "olympics" is not. An unknown key
// gives null, which readMeets turns into a refusal.
const Meet* meetKeyed(const std::string& key)
{
    for (const MeetKey& named : kMeetKeys) {
        if (key == named.key)
            return &meetOf(named.kind);
    }
    return nullptr;
}

// One row of the days: the date and the four shown stats.
template <class Row>
HistoryDay readDay(Row& row)
{
    const CalendarDay date = readDate(row);
    HistoryDay day;
    day.dayNumber = date.dayNumber();
    const std::pair<const char*, std::int32_t HistoryDay::*> stats[] = {
        {"speed", &HistoryDay::speed}, {"stamina", &HistoryDay::stamina},
        {"technique", &HistoryDay::technique}, {"tired", &HistoryDay::tired}};
    // Must stay in the same order as the list above, since one index serves both: the row's member
    // receives the value and the athlete's member finds its reach.
    std::int32_t Athlete::*const athleteStats[] = {&Athlete::speed, &Athlete::stamina, &Athlete::technique, &Athlete::tired};
    for (std::size_t i = 0; i < std::size(stats); ++i) {
        const char* const key = stats[i].first;
        std::int32_t HistoryDay::*const value = stats[i].second;
        // tired starts at 0, while the other three may be negative. The key is compared as text
        // because comparing two char pointers would compare addresses.
        day.*value = row.integer(key, key == std::string_view("tired") ? 0 : -kStatLimit, kStatLimit);
        refuseStatOutOfReach(day.*value, reachOf(athleteStats[i]), [&] { return row.nameOf(key); });
    }
    row.noneLeft();
    return day;
}

// Every use of the menu command moves the calendar on by a day, or by two
// on a meet's day: the history starts on the first day and rises so. The
// days passed over are kept, to be matched with the meets.
// The days as rows where the parse gave them so, else from the tree.
class Days {
public:
    Days(Fields& fields, const std::optional<std::vector<DayRow>>& rows) : rows_(rows)
    {
        if (rows_) {
            // Taken though its value is not used, so that noneLeft counts the key. The rows do not
            // pass through Fields::array, so their number is checked here against the same bounds.
            fields.take("days");
            count_ = rows_->size();
            if (count_ < 1 || count_ > CareerHistory::kMaxDays)
                refuse(Fault(RefusalKind::WrongEntryCount, fields.nameOf("days"))
                           .number(static_cast<std::int64_t>(count_)).low(1).high(CareerHistory::kMaxDays));
        } else {
            tree_ = &fields.array("days", 1, CareerHistory::kMaxDays);
            count_ = tree_->size();
        }
    }
    std::size_t size() const { return count_; }
    // Both branches end in readDay, so a day meets the same rules whichever form the parse gave
    // it.
    HistoryDay day(const std::string& list, std::size_t i) const
    {
        if (rows_) {
            DayRowFields row((*rows_)[i], list, i);
            return readDay(row);
        }
        Fields row((*tree_)[i], entry(list, i));
        return readDay(row);
    }

private:
    const std::optional<std::vector<DayRow>>& rows_;
    const Json* tree_ = nullptr;
    std::size_t count_ = 0;
};

void readDays(Fields& fields, const std::optional<std::vector<DayRow>>& rows, const Athlete& athlete,
              CareerHistory& history, std::vector<SkippedDay>& skipped)
{
    const Days days(fields, rows);
    const std::string where = fields.nameOf("days");
    // Day numbers start at 0, so -1 can stand for no day read yet.
    std::int32_t previous = -1;
    for (std::size_t i = 0; i < days.size(); ++i) {
        const HistoryDay day = days.day(where, i);
        const std::int32_t number = day.dayNumber;
        const auto field = [&] { return entry(where, i) + ".year"; };
        if (previous < 0 && number != 0)
            refuse(Fault(RefusalKind::HistoryNotFromTheStart, field()).number(number));
        // After day 9 only 10 and 11 are accepted. A repeated or earlier day is refused here, and
        // so is a gap of more than one day.
        if (previous >= 0 && (number <= previous || number > previous + 2))
            refuse(Fault(RefusalKind::HistoryOutOfOrder, field()).number(number).low(previous));
        // Going from 9 to 11 notes day 10 as passed over, together with the index of the row that
        // follows the gap. refuseMeetsNotAsHeld gets this list later.
        if (previous >= 0 && number == previous + 2)
            skipped.push_back({i, previous + 1});
        previous = number;
        history.addDay(day);
    }
    // With a first day of 0 and no wide gaps, ending on the athlete's own date means the days
    // cover the career so far, with nothing cut off at the end.
    if (previous != dateOf(athlete).dayNumber())
        refuse(Fault(RefusalKind::HistoryShortOfTheDate, where).number(previous).high(dateOf(athlete).dayNumber()));
}

// Version 2: the start's hidden attributes, each within what a start draws
// and ten years move.
HiddenAttributes readStart(const Json& json)
{
    Fields fields(json, "history.start");
    HiddenAttributes start;
    for (const StartName& name : kStartAttributes)
        start.*name.value = fields.integer(name.key, -kStatLimit, kStatLimit);
    fields.noneLeft();
    return start;
}

// Version 2: one entry a day after the first, eight boxes of 0 or 1, or
// none for a day kept before boxes were.
void readBoxes(Fields& fields, CareerHistory& history)
{
    // The first day has no training before it, hence one entry fewer than there are days. readDays
    // refuses an empty list, so the subtraction cannot wrap around.
    const std::size_t played = history.days().size() - 1;
    const Json& boxes = fields.array("boxes", played, played);
    for (std::size_t i = 0; i < played; ++i) {
        const Json& value = boxes[i];
        if (value.is_null())
            continue;
        // The name is made only for a refusal: a file has some 3,450 of these.
        const auto name = [&] { return entry(fields.nameOf("boxes"), i); };
        // The number in the refusal is the index of the wrong box; -1 says that the entry as a
        // whole is not a text of the right length.
        if (!value.is_string() || value.get_ref<const std::string&>().size() != kTrainingItemCount)
            refuse(Fault(RefusalKind::NotBoxes, name()).number(-1));
        const std::string& text = value.get_ref<const std::string&>();
        unsigned bits = 0;
        for (int item = 0; item < kTrainingItemCount; ++item) {
            const char box = text[static_cast<std::size_t>(item)];
            if (box != '0' && box != '1')
                refuse(Fault(RefusalKind::NotBoxes, name()).number(item));
            // The first character goes into the lowest bit: "10100000" gives 1 + 4 = 5.
            bits |= static_cast<unsigned>(box == '1') << item;
        }
        // Entry 0 belongs to the second day, so the index moves up by one.
        history.keepBoxes(i + 1, static_cast<std::uint8_t>(bits));
    }
}

// Version 2: what a meet's set-up wrote, one entry a lane raced.
KeptRaceSetUp readSetUp(const Json& json, const std::string& where)
{
    Fields fields(json, where);
    KeptRaceSetUp setUp;
    setUp.lastLane = readLastLane(fields);
    setUp.raceLength = readRaceLength(fields);
    setUp.staminaStat = fields.integer("stamina", -kStatLimit, kStatLimit);
    setUp.athleteTired = fields.integer("athleteTired", 0, kStatLimit);
    // A lastLane of 7 asks for eight values in each column. readLastLane has held it to 0 or a
    // meet's own number, so the file cannot choose a count freely.
    const auto lanes = static_cast<std::size_t>(setUp.lastLane) + 1;
    for (const SetUpColumn& column : kSetUpColumns) {
        const Json& values = fields.array(column.key, lanes, lanes);
        for (std::size_t lane = 0; lane < lanes; ++lane)
            setUp.lanes[lane].*column.value = integerValue(values[lane], entry(fields.nameOf(column.key), lane), kInt32Min, kInt32Max);
    }
    fields.noneLeft();
    return setUp;
}

void readMeets(Fields& fields, const Athlete& athlete, CareerHistory& history, std::int32_t version)
{
    const Json& meets = fields.array("meets", 0, CareerHistory::kMaxMeets);
    std::int32_t previousMeet = -1;
    for (std::size_t i = 0; i < meets.size(); ++i) {
        Fields row(meets[i], entry(fields.nameOf("meets"), i));
        const Json& name = row.take("meet");
        // A value that is not text and a name that is not known both end as null and get the same
        // refusal.
        const Meet* meet = name.is_string() ? meetKeyed(name.get_ref<const std::string&>()) : nullptr;
        if (meet == nullptr)
            refuse(Fault(RefusalKind::NotAMeet, row.nameOf("meet")));
        const std::int32_t year = row.integer("year", 1, kLastYear);
        if (meetYear(*meet, year) == nullptr)
            refuse(Fault(RefusalKind::MeetNotHeldThatYear, row.nameOf("year")).number(year).meet(static_cast<int>(meet->kind)));
        const std::int32_t place = row.integer("place", 1);
        // The bound comes from the meet itself: with a lastLane of 7, places 1 to 8 are possible.
        if (place > meet->lastLane + 1)
            refuse(Fault(RefusalKind::PlaceBeyondTheLanes, row.nameOf("place")).number(place).high(meet->lastLane + 1));
        std::optional<KeptRaceSetUp> setUp;
        // A meet may lack its set-up even in version 2. In a version 1 file the field is not
        // taken, so noneLeft refuses it there.
        if (version >= 2 && row.has("setUp"))
            setUp = readSetUp(row.take("setUp"), row.nameOf("setUp"));
        row.noneLeft();
        // The file gives only the year; month and day come from the table of meets.
        const std::int32_t held = dayNumberOf(year, meet->month, meet->day);
        // Equal days are refused as well, so no meet can be listed twice for one year.
        if (held <= previousMeet)
            refuse(Fault(RefusalKind::MeetsOutOfOrder, row.nameOf("year")));
        // A meet on the athlete's own date is refused too, because playing a meet moves the
        // calendar past its day.
        if (held >= dateOf(athlete).dayNumber())
            refuse(Fault(RefusalKind::MeetAfterTheDate, row.nameOf("year")));
        previousMeet = held;
        history.addMeet(*meet, year, place, setUp);
    }
}

CareerHistory readHistory(const Json& json, const std::optional<std::vector<DayRow>>& rows, const Athlete& athlete,
                          std::int32_t version)
{
    Fields fields(json, "history");
    CareerHistory history;
    std::vector<SkippedDay> skipped;
    std::optional<HiddenAttributes> start;
    // The start may be left out in version 2. The boxes may not: there a day without any is given
    // as null.
    if (version >= 2 && fields.has("start"))
        start = readStart(fields.take("start"));
    readDays(fields, rows, athlete, history, skipped);
    history.setStartAttributes(start);
    readMeets(fields, athlete, history, version);
    // The number of meets is known only now, so the athlete's wins, read long before, are compared
    // with it here.
    const auto held = static_cast<std::int32_t>(history.meets().size());
    if (athlete.wins > held)
        refuse(Fault(RefusalKind::MoreWinsThanMeets, "athlete.wins").number(athlete.wins).high(held));
    // Sets the meets beside the days passed over, so both must have been read.
    refuseMeetsNotAsHeld(history, skipped, athlete);
    // The record's own fields, once the days and meets are the calendar's.
    if (version >= 2)
        readBoxes(fields, history);
    fields.noneLeft();
    // Comes last, when the history holds the start, days, meets and boxes that the file gives.
    refuseKeptRecordNotAsPlayed(history, athlete);
    return history;
}

std::uint32_t readSeed(Fields& fields)
{
    // Not read through integer(), which stops at 2147483647: a seed may use all 32 bits, up to
    // 4294967295. Negative numbers and fractions are not unsigned and get the same refusal.
    const Json& seed = fields.take("seed");
    if (!seed.is_number_unsigned() || seed.get<std::uint64_t>() > std::numeric_limits<std::uint32_t>::max())
        refuse(Fault(RefusalKind::NotASeed, fields.nameOf("seed")));
    return static_cast<std::uint32_t>(seed.get<std::uint64_t>());
}

std::string readGenerator(Fields& fields, const char* key)
{
    // Not read through text(): even with one digit a word, 624 words and 623 spaces make 1247
    // bytes, more than kMaxTextBytes allows.
    const Json& value = fields.take(key);
    if (!value.is_string() || !isGeneratorText(value.get_ref<const std::string&>()))
        refuse(Fault(RefusalKind::NotAGenerator, fields.nameOf(key)));
    return value.get<std::string>();
}

std::optional<SimulatorState> readSimulator(Fields& file, std::size_t meets)
{
    if (!file.has("simulator"))
        return std::nullopt;
    Fields fields(file.take("simulator"), "simulator");
    SimulatorState state;
    state.seed = readSeed(fields);
    state.gameGenerator = readGenerator(fields, "gameGenerator");
    if (fields.has("planGenerator"))
        state.planGenerator = readGenerator(fields, "planGenerator");
    // There must be exactly one race for each meet, which is why the history has to be read before
    // the simulator.
    const Json& races = fields.array("races", meets, meets);
    for (std::size_t i = 0; i < races.size(); ++i) {
        Fields row(races[i], entry(fields.nameOf("races"), i));
        SimulatorRace race;
        race.ticks = row.integer("ticks", 1);
        race.rescued = row.boolean("rescued");
        row.noneLeft();
        state.races.push_back(race);
    }
    fields.noneLeft();
    return state;
}

// The first version and this one are read; the first keeps no boxes, start
// or set-ups.
std::int32_t readVersion(Fields& file)
{
    const Json& version = file.take("version");
    if (!version.is_number_integer())
        refuse(Fault(RefusalKind::VersionNotWhole));
    // Compared in 64 bits before anything is narrowed, so a very large version counts as newer and
    // cannot wrap into a known one.
    if (version.is_number_unsigned() && version.get<std::uint64_t>() > static_cast<std::uint64_t>(kFormatVersion))
        refuse(Fault(RefusalKind::VersionNewer).value(version.dump()).high(kFormatVersion));
    // 0 and negative numbers end here. What passes is 1 or 2, so the conversion below is exact.
    if (version < kFirstFormatVersion)
        refuse(Fault(RefusalKind::VersionUnknown).value(version.dump()));
    return version.get<std::int32_t>();
}

} // namespace

SavedCareer readSavedCareer(std::string_view bytes)
{
    // Must live to the end of the function: the readers below hold references into its tree and
    // its rows.
    const ParsedCareer parsed = parseCareerJson(bytes);
    const Json& json = parsed.json;
    // Looked at before any other field, so JSON of another kind is refused as no career file and
    // not for a missing field. contains has to come before the index, since a const tree must not
    // be indexed by a key it lacks.
    if (!json.is_object() || !json.contains("format") || json["format"] != kFormatName)
        refuse(Fault(RefusalKind::NotACareerFile));
    Fields file(json, "");
    file.take("format");
    const std::int32_t version = readVersion(file);

    SavedCareer saved;
    // Read before the history, whose days, meets and wins are checked against it.
    const Athlete athlete = readAthlete(file.take("athlete"));
    std::array<std::int32_t, kTrainingItemCount> boxes{};
    readFlags(file, "checkBoxes", boxes);
    for (std::size_t i = 0; i < boxes.size(); ++i)
        saved.checkBoxes[i] = boxes[i] == 1;
    const RaceState race = readRace(file.take("race"));
    CareerHistory history = readHistory(file.take("history"), parsed.days, athlete, version);
    // Needs all three parts, each already checked by itself.
    refuseLastMeetNotAsLeft(history, athlete, race);
    saved.simulator = readSimulator(file, history.meets().size());
    // Refuses unknown keys at the top level, so a misspelt "simulator" is reported and not
    // silently dropped.
    file.noneLeft();
    // The history is moved from here, so its count of meets had to be used before this line.
    saved.career = Career(athlete, race, std::move(history));
    return saved;
}

} // namespace plovant::careerfile
