/*
 * Turns the callbacks of a career run into JSON text, one object per line on the stream the writer
 * was given. Each callback builds a complete object and hands it to writeLine, the one place that
 * touches the stream. Start and day lines share athleteEvent, while setup and tick lines share
 * lanesJson, so a field added to either helper appears in both kinds of line. The writer keeps no
 * state between events, so line order is simply the order of the calls.
 */
#include "trace_writer.h"

#include "athlete_json.h"
#include "json_text.h"

namespace plovant::sim {

std::string athleteEvent(const char* event, const Athlete& a)
{
    // Built by hand as a JSON array and passed to addRaw: flags 1, 0, 1 give [1,0,1], and no flags
    // give [].
    std::string flags = "[";
    for (std::size_t i = 0; i < a.menuFlags.size(); ++i) {
        if (i > 0)
            flags += ',';
        flags += std::to_string(a.menuFlags[i]);
    }
    flags += ']';
    JsonObject object;
    object.add("event", event);
    return addDateAndStats(object, a)
        .addRaw("menuFlags", flags)
        .add("wins", a.wins)
        .add("nationalTeam", a.nationalTeam)
        .add("mes1", a.mes1)
        .add("mes2", a.mes2)
        .add("menuEnabled", a.menuEnabled)
        .str();
}

std::string lanesJson(const RaceState& race)
{
    const LaneTable& t = race.lanes;
    std::string json = "[";
    // lastLane is inclusive, so 2 yields three objects and a negative value yields []. The
    // kLaneCount bound keeps the index inside the columns if lastLane is larger.
    for (int lane = 0; lane <= race.lastLane && lane < kLaneCount; ++lane) {
        const auto i = static_cast<std::size_t>(lane);
        if (lane > 0)
            json += ',';
        json += JsonObject()
                    .add("laneDrawX", t.laneDrawX[i])
                    .add("laneTurnX", t.laneTurnX[i])
                    .add("laneFrame", t.laneFrame[i])
                    .add("laneProgress", t.laneProgress[i])
                    .add("laneDistance", t.laneDistance[i])
                    .add("laneSpeed", t.laneSpeed[i])
                    .add("laneKick", t.laneKick[i])
                    .add("laneStroke", t.laneStroke[i])
                    .add("laneStamina", t.laneStamina[i])
                    .add("laneDive", t.laneDive[i])
                    .add("laneTurn", t.laneTurn[i])
                    .add("laneForm", t.laneForm[i])
                    .str();
    }
    json += ']';
    return json;
}

void TraceWriter::writeLine(const std::string& line)
{
    // A plain newline does not flush, so the last lines may stay buffered until the stream's owner
    // flushes or closes it.
    out_ << line << '\n';
}

void TraceWriter::drawn(std::int32_t n, std::int32_t value)
{
    writeLine(JsonObject().add("event", "draw").add("n", n).add("value", value).str());
}

void TraceWriter::athleteCreated(const Athlete& athlete)
{
    writeLine(athleteEvent("start", athlete));
}

void TraceWriter::raceSetUp(const RaceState& race, const Athlete& athlete)
{
    writeLine(JsonObject()
                  .add("event", "setup")
                  .add("meetName", race.meetName)
                  .add("rivalBase", athlete.rivalBase)
                  .add("raceLength", race.raceLength)
                  .add("lastLane", race.lastLane)
                  .addRaw("lanes", lanesJson(race))
                  .str());
}

void TraceWriter::raceTicked(const RaceState& race)
{
    writeLine(JsonObject()
                  .add("event", "tick")
                  .add("tick", race.ticks)
                  .add("rank", race.rank)
                  .add("staminaPercent", race.staminaPercent)
                  .add("rescued", race.rescued)
                  .addRaw("lanes", lanesJson(race))
                  .str());
}

void TraceWriter::meetRaced(const RaceState& race)
{
    writeLine(JsonObject().add("event", "meet").add("meetName", race.meetName).add("rank", race.rank).str());
}

void TraceWriter::dayPlayed(const Athlete& athlete, const DayOutcome&)
{
    // The outcome is ignored; the line holds only the athlete's record as passed in.
    writeLine(athleteEvent("day", athlete));
}

} // namespace plovant::sim
