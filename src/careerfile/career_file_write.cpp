/*
 * Builds the text of a saved career as a JSON tree, put together key by key and then dumped with
 * two spaces of indentation and a final newline. writeCareer hands each part of the SavedCareer to
 * a helper that returns its own subtree. Keys come out in the order they are first assigned, so
 * moving an assignment changes the bytes of the file. Parts that may be absent, such as the
 * simulator or a meet's set-up, are left out as whole keys.
 */
#include "career_file.h"

#include "career_file_fields.h"
#include "career_file_names.h"

#include "calendar.h"
#include "meets.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace plovant::careerfile {

namespace {

// Kept in the order written, so that the same career gives the same bytes
// and the format name and version come first.
using Json = nlohmann::ordered_json;

// The cast makes each flag a JSON number whatever the container's element type: a bool pushed as
// it is would be written as true or false.
Json flagArray(const auto& flags)
{
    // A default Json is null, so starting from array() is what makes an empty list come out as [].
    Json array = Json::array();
    for (const auto flag : flags)
        array.push_back(static_cast<std::int32_t>(flag));
    return array;
}

Json athleteJson(const Athlete& a)
{
    Json json;
    json["year"] = a.year;
    json["month"] = a.month;
    json["day"] = a.day;
    // The table pairs each key with a pointer to a member, so its order is the order of the keys
    // in the file.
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
    // Each column is written in full, one value for every element it holds, without regard to
    // race.lastLane.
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

// A day's boxes as one text, a '0' or '1' for CheckBox0 to CheckBox7.
std::string boxesText(std::uint8_t boxes)
{
    std::string text(kTrainingItemCount, '0');
    // The lowest bit comes first in the text: boxes 5 has bits 0 and 2 set and gives "10100000".
    for (int item = 0; item < kTrainingItemCount; ++item)
        text[static_cast<std::size_t>(item)] = (boxes >> item & 1u) != 0 ? '1' : '0';
    return text;
}

Json setUpJson(const KeptRaceSetUp& setUp)
{
    Json json;
    json["lastLane"] = setUp.lastLane;
    json["raceLength"] = setUp.raceLength;
    json["stamina"] = setUp.staminaStat;
    json["athleteTired"] = setUp.athleteTired;
    for (const SetUpColumn& column : kSetUpColumns) {
        Json values = Json::array();
        // lastLane is itself a lane in use, so the bound is inclusive: a lastLane of 7 writes
        // eight values. Elements beyond it are not written, unlike in raceJson.
        for (int lane = 0; lane <= setUp.lastLane; ++lane)
            values.push_back(setUp.lanes[static_cast<std::size_t>(lane)].*column.value);
        json[column.key] = std::move(values);
    }
    return json;
}

// The boxes of every day after the first, beside the days rather than in
// them: the days stay rows of seven numbers, which the reader reads fast.
// A day kept before boxes were (a version 1 career played on) has none.
Json boxesJson(const CareerHistory& history)
{
    Json boxes = Json::array();
    // Entry i - 1 of this list belongs to days()[i]. A history of no days or one day gives an
    // empty list.
    for (std::size_t i = 1; i < history.days().size(); ++i) {
        const HistoryDay& day = history.days()[i];
        // The null holds the day's place, so that the entries after it still line up with their
        // days.
        boxes.push_back(day.boxesKept ? Json(boxesText(day.boxes)) : Json(nullptr));
    }
    return boxes;
}

Json historyJson(const CareerHistory& history)
{
    Json days = Json::array();
    for (const HistoryDay& day : history.days()) {
        const CalendarDay date = calendarDayOf(day.dayNumber);
        // Exactly the seven keys of kDayKeys, with whole numbers: an eighth key or another type of
        // value would make the reader drop its fast path and parse the whole file into a tree.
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
    Json meets = Json::array();
    for (const HistoryMeet& meet : history.meets()) {
        Json row;
        row["meet"] = meetKey(meet.kind);
        row["year"] = meet.year;
        row["place"] = meet.place;
        if (meet.setUp)
            row["setUp"] = setUpJson(*meet.setUp);
        meets.push_back(std::move(row));
    }
    Json json;
    if (const std::optional<HiddenAttributes>& start = history.startAttributes()) {
        Json attributes;
        for (const StartName& name : kStartAttributes)
            attributes[name.key] = (*start).*name.value;
        json["start"] = std::move(attributes);
    }
    json["days"] = std::move(days);
    json["boxes"] = boxesJson(history);
    json["meets"] = std::move(meets);
    return json;
}

Json simulatorJson(const SimulatorState& state)
{
    Json json;
    json["seed"] = state.seed;
    json["gameGenerator"] = state.gameGenerator;
    // A pointer-like test, not one of the number's value: a plan generator whose state is 0 is
    // still written.
    if (state.planGenerator)
        json["planGenerator"] = *state.planGenerator;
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

} // namespace

// By default dump throws on a text that is not valid UTF-8, so a career holding one gives an
// exception and no partial text.
std::string writeCareer(const SavedCareer& saved)
{
    Json json;
    json["format"] = kFormatName;
    json["version"] = kFormatVersion;
    json["athlete"] = athleteJson(saved.career.athlete());
    json["checkBoxes"] = flagArray(saved.checkBoxes);
    json["race"] = raceJson(saved.career.race());
    json["history"] = historyJson(saved.career.history());
    if (saved.simulator)
        json["simulator"] = simulatorJson(*saved.simulator);
    // Texts are the game's own UTF-8, written as they are.
    return json.dump(2) + "\n";
}

} // namespace plovant::careerfile
