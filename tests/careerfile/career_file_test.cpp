#include "career_file.h"

#include "career.h"
#include "headless_race.h"
#include "random_source.h"
#include "row_name.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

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
    explicit PlayedCareer(std::uint32_t seed) : random(seed) { career.start(random); }
    void play(int days)
    {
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
    return SavedCareer{played.career, kBoxes, std::nullopt};
}

// A file of the first year, after the local meet of 1/7/20.
const std::string& validFile()
{
    static const std::string bytes = writeCareer(savedAt(3, 230));
    return bytes;
}

std::string edited(const std::function<void(Json&)>& edit)
{
    Json json = Json::parse(validFile());
    edit(json);
    return json.dump(2);
}

struct RefusalCase {
    const char* name;
    std::function<std::string()> bytes;
    const char* reason; // a part of the refusal that names what is wrong
};

void PrintTo(const RefusalCase& row, std::ostream* out) { *out << row.name; }

class RefusedFile : public testing::TestWithParam<RefusalCase> {};

TEST_P(RefusedFile, IsRefusedWithItsReasonInWords)
{
    const RefusalCase& row = GetParam();
    const ReadResult result = readCareer(row.bytes());
    EXPECT_FALSE(result.saved.has_value());
    ASSERT_TRUE(result.refusal.has_value());
    const std::string words = refusalText(*result.refusal);
    EXPECT_NE(words.find(row.reason), std::string::npos) << "refusal: " << words;
}

std::string nested(std::size_t depth)
{
    return std::string(depth, '[') + std::string(depth, ']');
}

const RefusalCase kRefusals[] = {
    {"empty", [] { return std::string(); }, "empty"},
    {"plain_text", [] { return std::string("my career, saved\n"); }, "not valid JSON at byte 1"},
    {"truncated", [] { return validFile().substr(0, validFile().size() / 2); }, "ends too early"},
    {"not_utf8",
     [] {
         std::string bytes = validFile();
         bytes.insert(bytes.find("\"mes1\": \"") + 9, "\xff");
         return bytes;
     },
     "not UTF-8"},
    {"overlong_utf8", [] { return "{\"format\": \"\xc0\xaf\"}"; }, "not UTF-8"},
    {"hostile_nesting", [] { return nested(100000); }, "nested deeper"},
    {"nesting_one_deeper", [] { return edited([](Json& j) { j["race"]["lanes"]["laneKick"][0] = Json::array({1}); }); },
     "nested deeper"},
    {"larger_than_4_MiB", [] { return validFile() + std::string(kMaxFileBytes, ' '); }, "larger"},
    {"other_json", [] { return std::string("{\"name\": \"PLOVANT\"}"); }, "not a PLOVANT career file"},
    {"json_list", [] { return std::string("[1, 2, 3]"); }, "not a PLOVANT career file"},
    {"newer_version", [] { return edited([](Json& j) { j["version"] = 2; }); }, "version 2 is newer"},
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
             j["simulator"] = {{"seed", 3}, {"gameGenerator", "1 2 3"}, {"races", Json::array({{{"ticks", 900}, {"rescued", false}}})}};
         });
     },
     "simulator.gameGenerator is not the state"},
    {"simulator_races_short",
     [] {
         return edited([](Json& j) {
             j["simulator"] = {{"seed", 3}, {"gameGenerator", engineState(std::mt19937(3))}, {"races", Json::array()}};
         });
     },
     "simulator.races has 0 entries, not 1"},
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
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) /
                                         ("career_file_" + std::string(GetParam().name) + std::to_string(getpid()));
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
    SavedCareer saved{first.career, kBoxes, SimulatorState{kSeed, first.random.state(), std::nullopt, {}}};
    saved.simulator->races.assign(first.career.history().meets().size(), SimulatorRace{1, false});
    const std::string bytes = writeCareer(saved);

    const ReadResult opened = readCareer(bytes);
    ASSERT_TRUE(opened.saved.has_value()) << refusalText(*opened.refusal);
    EXPECT_EQ(*opened.saved, saved);
    // The same career always writes the same bytes.
    EXPECT_EQ(writeCareer(*opened.saved), bytes);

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

TEST(CareerFileFormat, StartsWithItsNameAndVersion)
{
    const std::string start = "{\n  \"format\": \"plovant-career\",\n  \"version\": 1,\n";
    EXPECT_EQ(validFile().substr(0, start.size()), start);
}

} // namespace
} // namespace plovant::careerfile
