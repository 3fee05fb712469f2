/*
 * Plays careers headless from fixed seeds, writes them as career files and checks what the reader
 * makes of them. One group spoils a valid file in a single respect and expects a refusal whose
 * words name the fault; another does the same for paths that are no ordinary career file. The rest
 * save a career, open it and play on, comparing the result with a career that was never
 * interrupted, and check the format's own text and its first version. The sample files are built
 * once and handed out as constants, so the tests work on copies and can run in any order.
 */
#include "career_file.h"
#include "career_file_names.h"

#include "career.h"
#include "headless_race.h"
#include "random_source.h"
#include "row_name.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <process.h>
#define getpid _getpid
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace plovant::careerfile {
namespace {

using Json = nlohmann::ordered_json;

// Crawl practice, underwater practice and rest: a career that wins now and
// then and keeps its fatigue low, so it reaches every kind of meet.
constexpr TrainingSelection kBoxes{false, true, false, false, true, true, false, false};

// A career played headless from `seed` for `days` uses of the menu command,
// with the generator it draws from, as plovant-sim plays one.
struct PlayedCareer {
    // The start takes its draws from the same generator that play uses later, so the seed alone
    // settles the whole career: two objects with equal seeds and equal days hold equal careers.
    explicit PlayedCareer(std::uint32_t seed) : random(seed) { career.start(random); }
    void play(int days)
    {
        // The race object lives for one call only. What carries over to the next call is the
        // career and the generator, so play(200) followed by play(4000) goes on where the first
        // call stopped. The loop also ends when the career is over, which makes a large count such
        // as 4000 mean "to the end".
        HeadlessMeetRace race(random);
        for (int i = 0; i < days && !career.over(); ++i)
            career.playDay(kBoxes, race);
    }
    SeededRandomSource random;
    Career career;
};

SavedCareer savedAt(std::uint32_t seed, int days)
{
    PlayedCareer played(seed);
    played.play(days);
    // No simulator state is given, so a career saved here has none; tests that need one put it
    // into the JSON or the SavedCareer themselves.
    return SavedCareer{played.career, kBoxes, std::nullopt};
}

// A file of the first year, after the local meet of 1/7/20.
const std::string& validFile()
{
    // Played and written on the first call, then kept for the whole run. The rows that expect
    // exact dates, places or counts (one meet held, 230 boxes, a meet on 1/7/20) rest on this seed
    // and this number of days, so changing either means going through them again.
    static const std::string bytes = writeCareer(savedAt(3, 230));
    return bytes;
}

// A file of a career played to its end.
const std::string& endedFile()
{
    // The same seed as validFile, so this is the same career at a later point. The 4000 is a
    // ceiling that over() cuts short.
    static const std::string bytes = writeCareer(savedAt(3, 4000));
    return bytes;
}

std::string edited(const std::function<void(Json&)>& edit, const std::string& file = validFile())
{
    // Json keeps its keys in the order they were read, so the parts that are not edited stay in
    // the writer's order. Assigning to a key that is not there adds it. The rows for extra fields
    // rely on that, and it also means that a misspelt key in an edit adds a field and raises no
    // error.
    Json json = Json::parse(file);
    edit(json);
    return json.dump(2);
}

// The valid file with the value of its first `key` written as `raw`, for
// what a JSON library would not write.
std::string withRawValue(const std::string& key, const std::string& raw)
{
    std::string bytes = validFile();
    // The 4 counts the two quotes, the colon and the blank: for wins, the text "wins": takes 4 + 4
    // = 8 characters with its blank, and the value begins right after. The value ends at the next
    // comma or line end, so this suits numbers and flags, not lists or texts with a comma. The key
    // must be in the file, as the result of find is used unchecked.
    const std::size_t start = bytes.find("\"" + key + "\": ") + key.size() + 4;
    bytes.replace(start, bytes.find_first_of(",\n", start) - start, raw);
    return bytes;
}

std::string withTextBefore(const std::string& key, const std::string& text)
{
    std::string bytes = validFile();
    // Works on the text because a Json object holds a key only once, so a doubled key could not be
    // made through edited. The caller's text brings its own comma and line break; the key must be
    // present in the file.
    bytes.insert(bytes.find("\"" + key + "\": "), text);
    return bytes;
}

std::int32_t firstPlace(const Json& j)
{
    // Lets a row pick a place or a rank that is sure to differ from the real one, whatever the
    // seed gave: 1 is turned into 2, and any other place into 1.
    return j["history"]["meets"][0]["place"].get<std::int32_t>();
}

// The day of the first meet kept in the history, where the meet took it.
std::string withTheMeetsDayKept()
{
    return edited([](Json& j) {
        Json& days = j["history"]["days"];
        for (std::size_t i = 0; i < days.size(); ++i) {
            if (days[i]["month"] == 7 && days[i]["day"] == 21) {
                // A copy, not a reference, because the insertion below shifts the elements of the
                // list. The year needs no check, as the valid file stays within the first. The
                // function returns at once after inserting, since going on would meet the same
                // 7/21 again, one place further.
                Json kept = days[i];
                kept["day"] = 20;
                days.insert(days.begin() + static_cast<std::ptrdiff_t>(i), kept);
                return;
            }
        }
    });
}

struct RefusalCase {
    const char* name;
    std::function<std::string()> bytes;
    const char* reason; // a part of the refusal that names what is wrong
};

// GoogleTest calls this to describe a row in its output; without it the row would be printed as
// raw bytes.
void PrintTo(const RefusalCase& row, std::ostream* out) { *out << row.name; }

class RefusedFile : public testing::TestWithParam<RefusalCase> {};

TEST_P(RefusedFile, IsRefusedWithItsReasonInWords)
{
    const RefusalCase& row = GetParam();
    const ReadResult result = readCareer(row.bytes());
    EXPECT_FALSE(result.saved.has_value());
    // Has to stop the test here, because the refusal is dereferenced on the next line.
    ASSERT_TRUE(result.refusal.has_value());
    const std::string words = refusalText(*result.refusal);
    EXPECT_NE(words.find(row.reason), std::string::npos) << "refusal: " << words;
}

std::string nested(std::size_t depth)
{
    // The brackets balance, so the text is valid JSON at any depth and only its depth can be the
    // reason to refuse it.
    return std::string(depth, '[') + std::string(depth, ']');
}

// Each row gives its bytes through a function, so the career behind validFile is played when a row
// runs and not while this table is built at start-up. The reason is only searched for within the
// refusal, so a row can leave out numbers that depend on the career. A row that breaks several
// rules at once would depend on the order of the reader's checks, so a new one should keep the
// rest of the file consistent.
const RefusalCase kRefusals[] = {
    {"empty", [] { return std::string(); }, "empty"},
    {"plain_text", [] { return std::string("my career, saved\n"); }, "not valid JSON at byte 1"},
    {"truncated", [] { return validFile().substr(0, validFile().size() / 2); }, "ends too early"},
    {"not_utf8",
     [] {
         std::string bytes = validFile();
         // The searched text is 9 characters long with its opening quote, so the byte lands as the
         // first one inside the message. 0xff occurs nowhere in UTF-8, whatever follows it.
         bytes.insert(bytes.find("\"mes1\": \"") + 9, "\xff");
         return bytes;
     },
     "not UTF-8"},
    {"overlong_utf8", [] { return "{\"format\": \"\xc0\xaf\"}"; }, "not UTF-8"},
    {"hostile_nesting", [] { return nested(100000); }, "nested deeper"},
    {"nesting_one_deeper",
     [] { return edited([](Json& j) { j["history"]["meets"][0]["setUp"]["laneKick"][0] = Json::array({1}); }); },
     "nested deeper"},
    {"larger_than_4_MiB", [] { return validFile() + std::string(kMaxFileBytes, ' '); }, "larger"},
    {"other_json", [] { return std::string("{\"name\": \"PLOVANT\"}"); }, "not a PLOVANT career file"},
    {"json_list", [] { return std::string("[1, 2, 3]"); }, "not a PLOVANT career file"},
    {"newer_version", [] { return edited([](Json& j) { j["version"] = 3; }); }, "version 3 is newer"},
    {"version_zero", [] { return edited([](Json& j) { j["version"] = 0; }); }, "version 0 does not exist"},
    {"missing_field", [] { return edited([](Json& j) { j["athlete"].erase("wins"); }); }, "athlete.wins is missing"},
    {"missing_part", [] { return edited([](Json& j) { j.erase("race"); }); }, "race is missing"},
    {"extra_field", [] { return edited([](Json& j) { j["athlete"]["luck"] = 7; }); }, "athlete.luck is not a field"},
    {"extra_part", [] { return edited([](Json& j) { j["coach"] = "me"; }); }, "coach is not a field"},
    {"key_with_a_tab", [] { return edited([](Json& j) { j["simula\tor"] = 1; }); }, "simula\\x09or is not a field"},
    {"key_of_7000_bytes", [] { return edited([](Json& j) { j["athlete"][std::string(7000, '7')] = 1; }); },
     "athlete.7777777777777777777777777777777777777777... is not a field"},
    {"object_of_endless_keys",
     [] {
         // It opens with the right format name and its 100000 keys all differ, so neither an
         // unknown format nor a doubled key can be the reason; what is left is the number of
         // fields.
         std::string bytes = "{\"format\": \"plovant-career\"";
         for (int key = 0; key < 100000; ++key)
             bytes += ", \"" + std::to_string(key) + "\": 0";
         return bytes + "}";
     },
     "more fields than any of the format's (32)"},
    {"text_for_number", [] { return edited([](Json& j) { j["athlete"]["speed"] = "fast"; }); },
     "athlete.speed is not a whole number"},
    {"fraction", [] { return edited([](Json& j) { j["athlete"]["stamina"] = 5000.5; }); },
     "athlete.stamina is not a whole number"},
    {"number_for_text", [] { return edited([](Json& j) { j["athlete"]["mes1"] = 1; }); }, "athlete.mes1 is not a text"},
    {"number_for_flag", [] { return edited([](Json& j) { j["race"]["finished"] = 1; }); },
     "race.finished is not true or false"},
    {"above_32_bits", [] { return edited([](Json& j) { j["athlete"]["bars"]["speed"] = 2147483648LL; }); },
     "athlete.bars.speed: 2147483648 is outside 32 bits"},
    {"below_32_bits", [] { return edited([](Json& j) { j["race"]["lanes"]["laneSpeed"][3] = -2147483649LL; }); },
     "race.lanes.laneSpeed[3]: -2147483649 is outside 32 bits"},
    {"beyond_64_bits", [] { return edited([](Json& j) { j["race"]["bestProgress"] = 1e30; }); },
     "race.bestProgress: 1e+30 is too large to hold"},
    {"month_13", [] { return edited([](Json& j) { j["athlete"]["month"] = 13; }); }, "athlete.month: 13 is above 12"},
    {"after_the_end",
     [] {
         // Year 10 and month 9 are each within their own range. Only the date as a whole is too
         // late, so this row reaches the check against the career's end and not the one for single
         // fields.
         return edited([](Json& j) {
             j["athlete"]["year"] = 10;
             j["athlete"]["month"] = 9;
         });
     },
     "comes after the career ends on 10/8/1"},
    {"negative_fatigue", [] { return edited([](Json& j) { j["athlete"]["tired"] = -1; }); }, "athlete.tired: -1 is below 0"},
    {"flag_2", [] { return edited([](Json& j) { j["athlete"]["menuFlags"][4] = 2; }); },
     "athlete.menuFlags[4]: 2 is above 1"},
    {"team_flag_2", [] { return edited([](Json& j) { j["athlete"]["nationalTeam"] = 2; }); }, "athlete.nationalTeam: 2"},
    {"box_minus_1", [] { return edited([](Json& j) { j["checkBoxes"][0] = -1; }); }, "checkBoxes[0]: -1 is below 0"},
    {"seven_boxes", [] { return edited([](Json& j) { j["checkBoxes"].erase(7); }); }, "checkBoxes has 7 entries, not 8"},
    {"more_wins_than_meets", [] { return edited([](Json& j) { j["athlete"]["wins"] = 2; }); }, "only 1 meets held"},
    {"lane_count_5", [] { return edited([](Json& j) { j["race"]["lastLane"] = 5; }); }, "race.lastLane: 5 is not the last lane"},
    {"race_length_0", [] { return edited([](Json& j) { j["race"]["raceLength"] = 0; }); }, "race.raceLength: 0 is not the length"},
    {"unknown_meet", [] { return edited([](Json& j) { j["history"]["meets"][0]["meet"] = "county"; }); },
     "history.meets[0].meet is not a meet"},
    {"meet_not_held_that_year", [] { return edited([](Json& j) { j["history"]["meets"][0]["year"] = 3; }); },
     "not held in year 3"},
    {"history_short_of_the_date", [] { return edited([](Json& j) { j["history"]["days"].erase(j["history"]["days"].size() - 1); }); },
     "not on the record's date"},
    {"history_falls_back",
     [] {
         return edited([](Json& j) {
             Json& days = j["history"]["days"];
             // The list starts on 1/1/1, so days[10] is 1/1/11 and days[11] is 1/1/12. After the
             // swap 1/1/12 comes first and the step back is noticed at index 11, the entry the
             // refusal names.
             std::swap(days[10], days[11]);
         });
     },
     "history.days[11].year: 1/1/11 does not follow 1/1/12"},
    {"history_not_from_the_start", [] { return edited([](Json& j) { j["history"]["days"].erase(0); }); },
     "not on the first day"},
    {"menu_off_mid_career", [] { return edited([](Json& j) { j["athlete"]["menuEnabled"] = false; }); },
     "athlete.menuEnabled is false before the career's end"},
    {"message_with_a_line_break", [] { return edited([](Json& j) { j["athlete"]["mes2"] = "a\nb"; }); },
     "athlete.mes2 holds a control character"},
    {"broken_generator",
     [] {
         return edited([](Json& j) {
             // The races list has one entry because the valid file holds one meet. That leaves the
             // generator text as the only fault: three numbers are far too few for the 624 words
             // of an mt19937 state.
             j["simulator"] = {{"seed", 3}, {"gameGenerator", "1 2 3"}, {"races", Json::array({{{"ticks", 900}, {"rescued", false}}})}};
         });
     },
     "simulator.gameGenerator is not the state"},
    // The file's own shape: each key once, nothing after the career, numbers that fit.
    {"key_given_twice", [] { return withTextBefore("nationalTeam", "\"wins\": 0,\n    "); }, "athlete.wins is given twice"},
    {"format_given_twice", [] { return "{\"format\": \"plovant-career\", \"format\": \"x\"}"; }, "format is given twice"},
    {"key_given_twice_under_a_hidden_character",
     [] { return "{\"format\": \"plovant-career\", \"hist\x7fry\": {\"x\": 1, \"x\": 2}}"; },
     "hist\\x7fry.x is given twice"},
    {"one_byte_after_the_career", [] { return validFile() + "x"; }, "something follows the career at byte"},
    {"a_second_career_after_it", [] { return validFile() + validFile(); }, "something follows the career"},
    {"number_beyond_a_double", [] { return withRawValue("bestProgress", "1e999"); }, "is too large to hold"},
    {"number_of_2_to_the_64", [] { return withRawValue("wins", "18446744073709551616"); },
     "athlete.wins: 1.8446744073709552e+19 is too large to hold"},
    // Days of another shape than the writer's are read as any other field.
    {"day_stat_as_text", [] { return edited([](Json& j) { j["history"]["days"][3]["speed"] = "fast"; }); },
     "history.days[3].speed is not a whole number"},
    {"day_key_given_twice",
     [] {
         std::string bytes = validFile();
         // The inner search skips to the list of days, so the key found is the first day's and not
         // one that stands earlier in the file. The day then has a speed of its own and the one
         // put in here.
         bytes.insert(bytes.find("\"technique\"", bytes.find("\"days\": [")), "\"speed\": 1, ");
         return bytes;
     },
     "history.days[0].speed is given twice"},
    {"day_with_a_field_more", [] { return edited([](Json& j) { j["history"]["days"][4]["luck"] = 1; }); },
     "history.days[4].luck is not a field"},
    {"day_without_its_fatigue", [] { return edited([](Json& j) { j["history"]["days"][6].erase("tired"); }); },
     "history.days[6].tired is missing"},
    {"day_number_of_19_digits",
     [] {
         std::string bytes = validFile();
         // The 9 is the length of the key with its quotes, colon and blank, which puts the
         // position on the first digit. The new value of about 4.4e18 still fits 64 bits, so it is
         // refused as outside 32 bits; 2 to the 64 in the row above the days is refused as too
         // large to hold.
         const std::size_t at = bytes.find("\"speed\": ", bytes.find("\"days\": [")) + 9;
         bytes.replace(at, bytes.find(',', at) - at, "4444444444444444444");
         return bytes;
     },
     "history.days[0].speed: 4444444444444444444 is outside 32 bits"},
    {"day_fraction", [] { return edited([](Json& j) { j["history"]["days"][7]["stamina"] = 6000.5; }); },
     "history.days[7].stamina is not a whole number"},
    {"days_given_twice",
     [] {
         std::string bytes = validFile();
         bytes.insert(bytes.find("\"meets\": "), "\"days\": [],\n    ");
         return bytes;
     },
     "history.days is given twice"},
    {"no_days", [] { return edited([](Json& j) { j["history"]["days"] = Json::array(); }); },
     "history.days has 0 entries, not 1 to"},
    // The last meet's set-up, kept by the record and the race alike.
    {"race_lanes_not_the_records", [] { return edited([](Json& j) { j["race"]["lastLane"] = 7; }); },
     "athlete.lastLane disagrees with race.lastLane"},
    {"race_meet_not_the_records", [] { return edited([](Json& j) { j["race"]["meetName"] = "日本選手権"; }); },
     "athlete.meetName disagrees with race.meetName"},
    {"race_length_not_the_records", [] { return edited([](Json& j) { j["race"]["raceLength"] = 3000000; }); },
     "athlete.raceLength disagrees with race.raceLength"},
    {"strength_of_another_year", [] { return edited([](Json& j) { j["athlete"]["rivalBase"] = 4000; }); },
     "athlete.rivalBase is not as the last meet of the history leaves it"},
    {"lanes_edited_in_both",
     [] {
         return edited([](Json& j) {
             // Both copies get the same number, so they agree with each other and the refusal has
             // to come from comparing them with the last meet of the history.
             j["athlete"]["lastLane"] = 4;
             j["race"]["lastLane"] = 4;
         });
     },
     "athlete.lastLane is not as the last meet"},
    {"race_rank_not_the_place", [] { return edited([](Json& j) { j["race"]["rank"] = firstPlace(j) == 1 ? 2 : 1; }); },
     "race.rank is not as the last meet"},
    // Only what play reaches.
    {"stat_beyond_ten_years", [] { return edited([](Json& j) { j["athlete"]["kickPower"] = 99000000; }); },
     "athlete.kickPower: 99000000 is beyond what ten years of training reach"},
    {"day_stat_beyond_ten_years", [] { return edited([](Json& j) { j["history"]["days"][5]["speed"] = 50000000; }); },
     "history.days[5].speed: 50000000 is beyond"},
    {"speed_not_its_sum", [] { return edited([](Json& j) { j["athlete"]["speed"] = j["athlete"]["speed"].get<int>() + 1; }); },
     "is not what kickPower + strokePower gives"},
    {"message_of_1000_characters", [] { return edited([](Json& j) { j["athlete"]["mes1"] = std::string(1000, 'a'); }); },
     "athlete.mes1 is not a message the game writes"},
    {"message_turned_right_to_left",
     [] { return edited([](Json& j) { j["athlete"]["mes2"] = j["athlete"]["mes2"].get<std::string>() + "\u202e"; }); },
     "athlete.mes2 is not a message the game writes"},
    {"one_day_missing", [] { return edited([](Json& j) { j["history"]["days"].erase(20); }); },
     "history.days[20].year: 1/1/22 does not follow 1/1/20 day by day"},
    {"meets_day_kept", [] { return withTheMeetsDayKept(); }, "history.days holds 1/7/20, the day of the"},
    {"place_beyond_the_lanes", [] { return edited([](Json& j) { j["history"]["meets"][0]["place"] = 5; }); },
     "history.meets[0].place: place 5 of a meet of 4 lanes"},
    {"meet_missing",
     [] {
         return edited([](Json& j) {
             j["history"]["meets"].erase(0);
             // Without this the wins could be more than the meets left, and the refusal might name
             // the wins instead of the missing meet.
             j["athlete"]["wins"] = 0;
         });
     },
     "history.meets: the Pekera's swimming meet of year 1 is missing"},
    {"wins_not_the_places", [] { return edited([](Json& j) { j["athlete"]["wins"] = firstPlace(j) == 1 ? 0 : 1; }); },
     "athlete.wins: "},
    {"team_not_the_places", [] { return edited([](Json& j) { j["athlete"]["nationalTeam"] = 1; }); },
     "athlete.nationalTeam: 1 is not what history.meets gives"},
    {"menu_on_at_the_end", [] { return edited([](Json& j) { j["athlete"]["menuEnabled"] = true; }, endedFile()); },
     "athlete.menuEnabled is true after the career's end"},
    {"simulator_races_short",
     [] {
         return edited([](Json& j) {
             // The generator state is a proper one this time, so the empty list of races, against
             // one meet in the history, is the only fault.
             j["simulator"] = {{"seed", 3}, {"gameGenerator", engineState(std::mt19937(3))}, {"races", Json::array()}};
         });
     },
     "simulator.races has 0 entries, not 1"},    // What the record keeps beside the days and meets: the boxes played, the
    // start's hidden attributes and each meet's set-up, as only play gives them.
    {"box_other_than_0_or_1", [] { return edited([](Json& j) { j["history"]["boxes"][4] = "01200000"; }); },
     "history.boxes[4][2] is not 0 or 1"},
    {"boxes_not_eight", [] { return edited([](Json& j) { j["history"]["boxes"][4] = "0100"; }); },
     "history.boxes[4] is not eight boxes, each 0 or 1"},
    {"boxes_as_a_number", [] { return edited([](Json& j) { j["history"]["boxes"][4] = 10010000; }); },
     "history.boxes[4] is not eight boxes, each 0 or 1"},
    {"boxes_one_short", [] { return edited([](Json& j) { j["history"]["boxes"].erase(0); }); },
     "history.boxes has 229 entries, not 230"},
    {"boxes_the_day_did_not_play", [] { return edited([](Json& j) { j["history"]["boxes"][4] = "11111111"; }); },
     "history.boxes[4] does not give history.days[5].stamina from the day before"},
    {"start_not_the_first_days",
     [] { return edited([](Json& j) { j["history"]["start"]["kickPower"] = j["history"]["start"]["kickPower"].get<int>() + 1; }); },
     "history.days[0].speed: "},
    {"start_that_does_not_lead_to_the_athlete",
     [] {
         return edited([](Json& j) {
             Json& start = j["history"]["start"];
             // Speed is kickPower + strokePower, so adding 1 to one and taking 1 from the other
             // keeps the sum, and the first day's speed still fits. The fault shows only when the
             // boxes are followed from the start to the athlete. The row start_not_the_first_days
             // changes one of the two and is caught on the first day.
             start["kickPower"] = start["kickPower"].get<int>() + 1;
             start["strokePower"] = start["strokePower"].get<int>() - 1;
         });
     },
     "is not what history.start with the boxes gives"},
    {"set_up_with_a_rival_too_weak",
     [] { return edited([](Json& j) { j["history"]["meets"][0]["setUp"]["laneKick"][2] = 2499; }); },
     "history.meets[0].setUp.laneKick[2]: 2499 is not what the meet's set-up gives (2500 to 3499)"},
    {"set_up_with_a_rival_too_long_under_water",
     [] { return edited([](Json& j) { j["history"]["meets"][0]["setUp"]["laneDive"][1] = 46; }); },
     "history.meets[0].setUp.laneDive[1]: 46 is not what the meet's set-up gives (-9 to 45)"},
    {"set_up_not_the_athletes",
     [] {
         return edited([](Json& j) {
             Json& turn = j["history"]["meets"][0]["setUp"]["laneTurn"][0];
             turn = turn.get<int>() + 1;
         });
     },
     "history.meets[0].setUp.laneTurn[0]: "},
    {"set_up_without_the_fatigues_handicap",
     [] { return edited([](Json& j) { j["history"]["meets"][0]["setUp"]["athleteTired"] = 9000; }); },
     "history.meets[0].setUp.athleteTired: 9000 is not what the meet's set-up gives"},
    {"set_up_of_another_length",
     [] { return edited([](Json& j) { j["history"]["meets"][0]["setUp"]["raceLength"] = 3000000; }); },
     "history.meets[0].setUp.raceLength: 3000000 is not what"},
    {"set_up_with_a_speed_no_race_left",
     [] { return edited([](Json& j) { j["history"]["meets"][0]["setUp"]["laneSpeed"][3] = 5; }); },
     "history.meets[0].setUp.laneSpeed[3]: 5 is not what"},
    {"set_up_with_a_lane_too_many",
     [] { return edited([](Json& j) { j["history"]["meets"][0]["setUp"]["laneForm"].push_back(3000); }); },
     "history.meets[0].setUp.laneForm has 5 entries, not 4"},
    {"boxes_in_a_version_1_file",
     [] {
         return edited([](Json& j) {
             j["version"] = 1;
             // The start and the set-ups go, as in firstVersionOf, but the boxes stay. They are
             // then the one field that a version 1 file does not have.
             j["history"].erase("start");
             for (Json& meet : j["history"]["meets"])
                 meet.erase("setUp");
         });
     },
     "history.boxes is not a field of a career file"},
};

INSTANTIATE_TEST_SUITE_P(CareerFile, RefusedFile, testing::ValuesIn(kRefusals),
                         test::RowName());

// What is not a regular file is refused before a byte is read, so a FIFO
// with no writer or an endless device never holds the reader up.
struct FileCase {
    const char* name;
    std::function<std::string(const std::filesystem::path& folder)> make; // gives the path to read
    const char* reason;
};

void PrintTo(const FileCase& row, std::ostream* out) { *out << row.name; }

class RefusedPath : public testing::TestWithParam<FileCase> {};

TEST_P(RefusedPath, IsRefusedWithoutWaiting)
{
    // The row's name and the process id keep rows and parallel runs of this executable out of each
    // other's folders.
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) /
                                         ("career_file_" + std::string(GetParam().name) + std::to_string(getpid()));
    // A failed ASSERT below leaves the test before its last line and the folder stays behind, so
    // it is cleared here as well.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const ReadResult result = openCareerFile(GetParam().make(folder));
    EXPECT_FALSE(result.saved.has_value());
    ASSERT_TRUE(result.refusal.has_value());
    const std::string error = refusalText(*result.refusal);
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << "error: " << error;
    std::filesystem::remove_all(folder);
}

const FileCase kPaths[] = {
    {"folder", [](const std::filesystem::path& folder) { return folder.string(); }, "folder"},
#ifndef _WIN32
    {"fifo",
     [](const std::filesystem::path& folder) {
         const std::string path = (folder / "pipe.plovant").string();
         ::mkfifo(path.c_str(), 0600);
         return path;
     },
     "not a regular file"},
    {"device", [](const std::filesystem::path&) { return std::string("/dev/zero"); }, "not a regular file"},
#endif
    {"missing", [](const std::filesystem::path& folder) { return (folder / "gone.plovant").string(); }, "No such file"},
    {"sparse_5_MiB",
     [](const std::filesystem::path& folder) {
         const std::filesystem::path path = folder / "big.plovant";
         // The stream is a temporary that closes at the end of this statement, so the file is
         // complete before it is resized. The bytes added up to 5 MiB read as zeros, and the start
         // remains a valid career: the size has to be what refuses it.
         std::ofstream(path) << validFile();
         std::filesystem::resize_file(path, 5 * 1024 * 1024);
         return path.string();
     },
     "larger"},
};

INSTANTIATE_TEST_SUITE_P(CareerFile, RefusedPath, testing::ValuesIn(kPaths),
                         test::RowName());

// Saved at a day and opened, a career is the value that was saved, and played
// on with the generator's state it is the career that was never interrupted,
// through every race that follows.
class SavedAndOpened : public testing::TestWithParam<int> {};

TEST_P(SavedAndOpened, GoesOnAsTheUninterruptedCareer)
{
    constexpr std::uint32_t kSeed = 11;
    PlayedCareer uninterrupted(kSeed);
    uninterrupted.play(4000);
    ASSERT_TRUE(uninterrupted.career.over());

    PlayedCareer first(kSeed);
    first.play(GetParam());
    // The generator's state is read after play, at the very point where the career was left. Taken
    // any earlier, the resumed career would draw numbers that were already used.
    SavedCareer saved{first.career, kBoxes, SimulatorState{kSeed, first.random.state(), std::nullopt, {}}};
    // The reader wants one race for each meet of the history, none for a career saved before its
    // first meet. The values 1 and false have no bearing on the play that follows; they only have
    // to come back as written.
    saved.simulator->races.assign(first.career.history().meets().size(), SimulatorRace{1, false});
    const std::string bytes = writeCareer(saved);

    const ReadResult opened = readCareer(bytes);
    // The refusal is dereferenced only when the assertion fails, since GoogleTest evaluates the
    // streamed message in that case alone.
    ASSERT_TRUE(opened.saved.has_value()) << refusalText(*opened.refusal);
    EXPECT_EQ(*opened.saved, saved);
    // The same career always writes the same bytes.
    EXPECT_EQ(writeCareer(*opened.saved), bytes);

    // The seed 0 does not matter, because both the generator's state and the career are replaced
    // before the first day is played. Replacing only one of them would give a career that parts
    // from the uninterrupted one at its next random draw.
    PlayedCareer resumed(0);
    ASSERT_TRUE(resumed.random.setState(opened.saved->simulator->gameGenerator));
    resumed.career = opened.saved->career;
    resumed.play(4000);
    EXPECT_EQ(resumed.career, uninterrupted.career);
}

// The start, a plain day, the local meet and the day after it, a year with
// the nationals, the last use before the end, and the end itself.
INSTANTIATE_TEST_SUITE_P(CareerFile, SavedAndOpened, testing::Values(0, 1, 199, 200, 1300, 3439, 3440, 3441),
                         [](const testing::TestParamInfo<int>& row) { return "after_" + std::to_string(row.param) + "_days"; });

// A fault after the days, which are read apart from the rest, is named at
// its byte in the file.
TEST(CareerFileBytes, AFaultAfterTheDaysIsNamedAtItsByte)
{
    std::string bytes = validFile();
    // The searched text is 10 characters long, so the position is the one just after the opening
    // bracket. Positions in the string count from 0 and bytes in the refusal from 1, hence at + 1
    // below.
    const std::size_t at = bytes.find("\"meets\": [") + 10;
    bytes.insert(at, "x");
    const ReadResult result = readCareer(bytes);
    ASSERT_TRUE(result.refusal.has_value());
    EXPECT_EQ(refusalText(*result.refusal), "not valid JSON at byte " + std::to_string(at + 1));
}

// A day written another way than the writer's (an escaped key, blanks of
// its own) is the same day.
TEST(CareerFileBytes, ADayWrittenAnotherWayIsTheSameDay)
{
    std::string bytes = validFile();
    const std::size_t day = bytes.find("\"year\"", bytes.find("\"days\": ["));
    bytes.replace(day, 6, "\"ye\\u0061r\"");
    std::string spaced = validFile();
    spaced.insert(spaced.find("\"days\": [") + 10, "\t\r\n");
    for (const std::string& file : {bytes, spaced}) {
        const ReadResult result = readCareer(file);
        ASSERT_TRUE(result.saved.has_value()) << refusalText(*result.refusal);
        EXPECT_EQ(*result.saved, *readCareer(validFile()).saved);
    }
}

// The meets' keys are the file's own: files already written name them so.
TEST(CareerFileFormat, NamesTheMeetsByItsOwnKeys)
{
    const std::vector<std::pair<MeetKind, std::string>> keys{
        {MeetKind::Local, "local"},       {MeetKind::National, "national"}, {MeetKind::Olympics, "Olympics"},
        {MeetKind::World, "world"},       {MeetKind::PanPacific, "Pan-Pacific"}};
    for (const auto& [kind, key] : keys)
        EXPECT_EQ(meetKey(kind), key);
    const Json written = Json::parse(endedFile());
    // Shows that a whole career uses no key beyond these five; it does not ask that each of the
    // five turns up.
    for (const Json& meet : written["history"]["meets"])
        EXPECT_TRUE(std::any_of(keys.begin(), keys.end(), [&](const auto& k) { return meet["meet"] == k.second; }));
}

// A file of the first version, as the game wrote it before the record kept
// the boxes and the races: every field of the version 2 file less those.
std::string firstVersionOf(const std::string& bytes)
{
    Json json = Json::parse(bytes);
    json["version"] = 1;
    json["history"].erase("start");
    json["history"].erase("boxes");
    for (Json& meet : json["history"]["meets"])
        meet.erase("setUp");
    return json.dump(2) + "\n";
}

TEST(CareerFileFormat, AFirstVersionFileOpensWithoutBoxesOrRaces)
{
    const SavedCareer played = savedAt(3, 230);
    const ReadResult opened = readCareer(firstVersionOf(writeCareer(played)));
    ASSERT_TRUE(opened.saved.has_value()) << refusalText(*opened.refusal);
    const Career& career = opened.saved->career;
    // The careers are compared piece by piece because they cannot be equal as a whole: the history
    // of the opened one lacks the start, the boxes and the set-up.
    EXPECT_EQ(career.athlete(), played.career.athlete());
    EXPECT_EQ(career.race(), played.career.race());
    const CareerHistory& history = career.history();
    ASSERT_EQ(history.days().size(), played.career.history().days().size());
    EXPECT_FALSE(history.startAttributes().has_value());
    for (const HistoryDay& day : history.days())
        EXPECT_FALSE(day.boxesKept);
    ASSERT_EQ(history.meets().size(), 1u);
    EXPECT_FALSE(history.meets()[0].setUp.has_value());
    EXPECT_EQ(history.meets()[0].place, played.career.history().meets()[0].place);
    // Saved again it is a version 2 file that keeps no more than it was given.
    const ReadResult again = readCareer(writeCareer(*opened.saved));
    // Saving must not make up what the first version never held, so the career read back equals
    // the one opened, gaps included.
    ASSERT_TRUE(again.saved.has_value()) << refusalText(*again.refusal);
    EXPECT_EQ(*again.saved, *opened.saved);
}

TEST(CareerFileFormat, AFirstVersionCareerPlayedOnKeepsTheNewDaysBoxes)
{
    const ReadResult opened = readCareer(firstVersionOf(writeCareer(savedAt(3, 230))));
    ASSERT_TRUE(opened.saved.has_value()) << refusalText(*opened.refusal);
    SavedCareer saved = *opened.saved;
    Career career = saved.career;
    // The file carries no generator state, so the career goes on with a new generator. Any seed
    // would do, as nothing here is compared with an uninterrupted career.
    SeededRandomSource random(5);
    HeadlessMeetRace race(random);
    // The loop does not ask whether the career is over. 230 + 400 = 630 uses stay far below the
    // 3441 that SavedAndOpened takes as the end.
    for (int day = 0; day < 400; ++day)
        career.playDay(kBoxes, race);
    saved.career = career;
    const ReadResult reopened = readCareer(writeCareer(saved));
    // The history is now mixed, with early days that have no boxes and later ones that do, and the
    // reader has to accept both in one file.
    ASSERT_TRUE(reopened.saved.has_value()) << refusalText(*reopened.refusal);
    EXPECT_EQ(reopened.saved->career, career);
    EXPECT_TRUE(career.history().days().back().boxesKept);
    // Holds only if a new meet took place within the 400 days; otherwise the last meet would still
    // be the one from the first version file, which has no set-up.
    EXPECT_TRUE(career.history().meets().back().setUp.has_value());
}

TEST(CareerFileFormat, StartsWithItsNameAndVersion)
{
    // Fixes the order of the first two fields and the indentation as well as the version. When the
    // version is raised, this text has to change, and so does the newer_version row, which takes 3
    // as a version too new to read.
    const std::string start = "{\n  \"format\": \"plovant-career\",\n  \"version\": 2,\n";
    EXPECT_EQ(validFile().substr(0, start.size()), start);
}

} // namespace
} // namespace plovant::careerfile
