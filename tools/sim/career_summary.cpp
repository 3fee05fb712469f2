/*
 * Adds finished careers up into integer totals and turns those totals into a text or a JSON
 * report. A summary grows by single careers through add or by whole partial summaries through
 * merge, and both rely on the careers coming in seed order. Means are worked out only when a
 * report is written, from the sums kept here. While exactly one career has been counted its full
 * record is held too, and both reports then add its details.
 */
#include "career_summary.h"

#include "athlete_json.h"
#include "json_text.h"

#include <algorithm>
#include <cstdio>

namespace plovant::sim {

namespace {

// The enum's value is the index into the totals, and the reports cast that index back and use it
// for kMeets too, so all three must keep one order.
std::size_t kindIndex(MeetKind kind)
{
    return static_cast<std::size_t>(kind);
}

// A count of wins outside 0 to kMaxWins lands in the nearest end bin instead of outside the
// histogram.
std::size_t winsIndex(std::int32_t wins)
{
    return static_cast<std::size_t>(std::clamp(wins, 0, kMaxWins));
}

// An empty summary gives firstSeed itself. Two careers from seed 4294967295 end at seed 0.
std::uint32_t lastSeed(const CareerSummary& summary)
{
    // Seeds wrap past the top of the 32-bit range.
    return static_cast<std::uint32_t>(summary.firstSeed + (summary.careers == 0 ? 0 : summary.careers - 1));
}

// Text wider than its column is kept whole: the row shifts, but no digit is lost. The size test
// also keeps the unsigned subtraction from wrapping.
std::string padLeft(const std::string& text, std::size_t width)
{
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string padRight(const std::string& text, std::size_t width)
{
    return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

// Takes 64 bits so that an unsigned 32-bit seed keeps its value.
std::string num(std::int64_t value)
{
    return std::to_string(value);
}

std::string seedsText(const CareerSummary& s)
{
    if (s.careers == 1)
        return "seed " + num(s.firstSeed);
    return num(static_cast<std::int64_t>(s.careers)) + " careers, seeds " + num(s.firstSeed) + " to " + num(lastSeed(s));
}

std::string longestText(const LongestRace& race)
{
    const Meet& meet = meetOf(race.kind);
    return num(race.ticks) + " ticks (seed " + num(race.seed) + ", year " + num(race.year) + " " + meetKindName(race.kind) + ", " +
           meet.meetName + ")";
}

// Needs the whole record, so it runs only for a summary of a single career.
void appendCareerText(std::string& out, const CareerRecord& career)
{
    const Athlete& a = career.finalAthlete;
    out += "Final record (" + num(a.year) + "/" + num(a.month) + "/" + num(a.day) + ")\n";
    out += "  speed      " + padLeft(num(a.speed), 7) + "   kickPower " + num(a.kickPower) + ", strokePower " + num(a.strokePower) + "\n";
    out += "  stamina    " + padLeft(num(a.stamina), 7) + "\n";
    out += "  technique  " + padLeft(num(a.technique), 7) + "   turnSkill " + num(a.turnSkill) + ", diveSkill " + num(a.diveSkill) +
           ", formSkill " + num(a.formSkill) + "\n";
    out += "  fatigue    " + padLeft(num(a.tired), 7) + "\n";
    out += "  wins       " + padLeft(num(a.wins), 7) + "\n";
    out += "  epilogue   " + std::string(epilogueFor(a.wins)) + "\n\n";

    out += "Races\n  year  date   meet          place  ticks  rescued\n";
    // Only the year comes from the race itself; month and day are those of its kind of meet.
    for (const RaceRecord& race : career.races) {
        const Meet& meet = meetOf(race.kind);
        out += "  " + padLeft(num(race.year), 4) + "  " + padRight(num(meet.month) + "/" + num(meet.day), 5) + "  " +
               padRight(meetKindName(race.kind), 12) + "  " + padLeft(num(race.rank), 5) + "  " + padLeft(num(race.ticks), 5) + "  " +
               (race.rescued ? "yes" : "no ") + "  " + meet.meetName + "\n";
    }
    if (career.races.empty())
        out += "  (none)\n";
    out += "\n";
}

std::string careerJson(const CareerRecord& career)
{
    const Athlete& a = career.finalAthlete;
    std::string races = "[";
    for (const RaceRecord& race : career.races) {
        const Meet& meet = meetOf(race.kind);
        // Anything beyond the opening bracket means a race came before, so a comma is due.
        if (races.size() > 1)
            races += ',';
        races += JsonObject()
                     .add("year", race.year)
                     .add("month", meet.month)
                     .add("day", meet.day)
                     .add("kind", meetKindName(race.kind))
                     .add("meetName", meet.meetName)
                     .add("rank", race.rank)
                     .add("ticks", race.ticks)
                     .add("rescued", race.rescued)
                     .str();
    }
    races += ']';
    JsonObject record;
    return addDateAndStats(record, a)
        .add("wins", a.wins)
        .add("epilogue", epilogueFor(a.wins))
        .addRaw("races", races)
        .str();
}

} // namespace

const char* meetKindName(MeetKind kind)
{
    return meetOf(kind).englishName;
}

// Counts one career and its races; the career must follow those already added.
void CareerSummary::add(const CareerRecord& career)
{
    // The first career is kept whole and the second drops it, so race lists do not pile up over a
    // long run. The test has to come before the count goes up.
    if (careers == 0) {
        firstSeed = career.seed;
        only = career;
    } else {
        only.reset();
    }
    ++careers;
    ++winsHistogram[winsIndex(career.finalAthlete.wins)];
    for (const RaceRecord& race : career.races) {
        MeetKindTotals& totals = meets[kindIndex(race.kind)];
        ++totals.races;
        // Places are only summed here: a first and a fourth place give 5 over 2 races, printed
        // later as 2.50.
        totals.placeSum += race.rank;
        totals.wins += race.rank == 1 ? 1 : 0;
        totals.rescued += race.rescued ? 1 : 0;
        ++races;
        raceTicks += race.ticks;
        rescuedRaces += race.rescued ? 1 : 0;
        // Only a strictly longer race replaces the first one found in seed order.
        if (!longest || race.ticks > longest->ticks)
            longest = LongestRace{race.ticks, career.seed, race.year, race.kind};
    }
}

void CareerSummary::merge(const CareerSummary& later)
{
    // Returning early matters: an empty summary must not clear the single career held here.
    if (later.careers == 0)
        return;
    // The first summary with careers is taken over whole, with its firstSeed and its single career
    // if it has one. This is how merging can start from an empty summary.
    if (careers == 0) {
        *this = later;
        return;
    }
    // Both sides have careers by now, so the total is at least two and no single career can stand
    // for it. firstSeed stays, as this side's seeds come first.
    careers += later.careers;
    only.reset();
    for (std::size_t i = 0; i < winsHistogram.size(); ++i)
        winsHistogram[i] += later.winsHistogram[i];
    for (std::size_t i = 0; i < meets.size(); ++i) {
        meets[i].races += later.meets[i].races;
        meets[i].placeSum += later.meets[i].placeSum;
        meets[i].wins += later.meets[i].wins;
        meets[i].rescued += later.meets[i].rescued;
    }
    races += later.races;
    raceTicks += later.raceTicks;
    rescuedRaces += later.rescuedRaces;
    // On equal ticks this side's race stays, the one with the earlier seed, just as in add.
    if (later.longest && (!longest || later.longest->ticks > longest->ticks))
        longest = later.longest;
}

std::string summaryText(const CareerSummary& s, const std::string& planDescription)
{
    std::string out = "PLOVANT " + seedsText(s) + "\nplan: " + planDescription + "\n\n";
    if (s.only)
        appendCareerText(out, *s.only);

    out += "Wins  careers\n";
    const std::int64_t most = *std::max_element(s.winsHistogram.begin(), s.winsHistogram.end());
    for (std::size_t wins = 0; wins < s.winsHistogram.size(); ++wins) {
        const std::int64_t count = s.winsHistogram[wins];
        // Bars scale to 40 marks for the fullest bin and round up, so a bin with even one career
        // shows. With 1000 at most, 500 careers give 20999 / 1000 = 20 marks and 1 career gives
        // 1039 / 1000 = 1.
        const std::int64_t bar = most == 0 ? 0 : (count * 40 + most - 1) / most;
        out += padLeft(num(static_cast<std::int64_t>(wins)), 4) + "  " + padLeft(num(count), 7);
        // A row without a bar ends at its count, with no trailing spaces.
        if (bar > 0)
            out += "  " + std::string(static_cast<std::size_t>(bar), '#');
        out += "\n";
    }

    out += "\nEpilogues reached\n";
    for (std::size_t wins = 0; wins < s.winsHistogram.size(); ++wins) {
        if (s.winsHistogram[wins] == 0)
            continue;
        out += padLeft(num(static_cast<std::int64_t>(wins)), 4) + " wins  " + padLeft(num(s.winsHistogram[wins]), 7) + "  " +
               kEpilogues[wins] + "\n";
    }

    out += "\nMeets          races  mean place     wins  rescued\n";
    for (std::size_t kind = 0; kind < s.meets.size(); ++kind) {
        const MeetKindTotals& t = s.meets[kind];
        // With no races the ratio would come out as 0.00, which reads like a place, so a dash is
        // shown.
        const std::string mean = t.races == 0 ? "-" : hundredthsText(ratioHundredths(t.placeSum, t.races));
        out += "  " + padRight(meetKindName(static_cast<MeetKind>(kind)), 12) + padLeft(num(t.races), 7) + padLeft(mean, 12) +
               padLeft(num(t.wins), 9) + padLeft(num(t.rescued), 9) + "  " + kMeets[kind].meetName + "\n";
    }

    out += "\nRaces: " + num(s.races);
    // The first race counted sets longest and merge carries it along, so it holds a value whenever
    // races is above zero.
    if (s.races > 0)
        out += ", mean " + hundredthsText(ratioHundredths(s.raceTicks, s.races)) + " ticks, longest " + longestText(*s.longest);
    out += "\nRescue of a stalled athlete applied in " + num(s.rescuedRaces) + " race" + (s.rescuedRaces == 1 ? "" : "s") + "\n";
    return out;
}

// The arrays and the longest race are built as JSON text first, then set into the outer object
// raw.
std::string summaryJson(const CareerSummary& s, const std::string& planDescription)
{
    std::string histogram = "[";
    std::string epilogues = "[";
    for (std::size_t wins = 0; wins < s.winsHistogram.size(); ++wins) {
        if (wins > 0)
            histogram += ',';
        // Every bin is written, zeros too, so a position in the array is its number of wins.
        histogram += num(s.winsHistogram[wins]);
        if (s.winsHistogram[wins] == 0)
            continue;
        // Bins without careers are skipped in this list, so the comma depends on what is already
        // written, not on the index: the first entry may be for 3 wins.
        if (epilogues.size() > 1)
            epilogues += ',';
        epilogues += JsonObject()
                         .add("wins", static_cast<std::int64_t>(wins))
                         .add("careers", s.winsHistogram[wins])
                         .add("text", kEpilogues[wins])
                         .str();
    }
    histogram += ']';
    epilogues += ']';

    std::string meets = "[";
    for (std::size_t kind = 0; kind < s.meets.size(); ++kind) {
        // A kind that was not raced keeps its entry, with null as its mean place.
        const MeetKindTotals& t = s.meets[kind];
        if (kind > 0)
            meets += ',';
        meets += JsonObject()
                     .add("kind", meetKindName(static_cast<MeetKind>(kind)))
                     .add("meetName", kMeets[kind].meetName)
                     .add("races", t.races)
                     .addRaw("meanPlace", t.races == 0 ? "null" : hundredthsText(ratioHundredths(t.placeSum, t.races)))
                     .add("wins", t.wins)
                     .add("rescued", t.rescued)
                     .str();
    }
    meets += ']';

    // Stays null when no race was run, so the member is there either way.
    std::string longest = "null";
    if (s.longest) {
        longest = JsonObject()
                      .add("ticks", s.longest->ticks)
                      .add("seed", s.longest->seed)
                      .add("year", s.longest->year)
                      .add("kind", meetKindName(s.longest->kind))
                      .add("meetName", meetOf(s.longest->kind).meetName)
                      .str();
    }

    JsonObject json;
    // careers is cast because add has no unsigned 64-bit overload and the call would be ambiguous.
    json.add("seed", s.firstSeed)
        .add("lastSeed", lastSeed(s))
        .add("careers", static_cast<std::int64_t>(s.careers))
        .add("plan", planDescription)
        .addRaw("winsHistogram", histogram)
        .addRaw("epilogues", epilogues)
        .addRaw("meets", meets)
        .add("races", s.races)
        .addRaw("meanRaceTicks", s.races == 0 ? "null" : hundredthsText(ratioHundredths(s.raceTicks, s.races)))
        .addRaw("longestRace", longest)
        .add("rescuedRaces", s.rescuedRaces);
    // This member exists only for a single career; readers of the JSON must not count on it.
    if (s.only)
        json.addRaw("career", careerJson(*s.only));
    return json.str() + "\n";
}

} // namespace plovant::sim
