#pragma once

#include "career.h"
#include "headless_race.h"
#include "journal_draws.h"
#include "journal_file.h"
#include "journal_format.h"
#include "journal_keeper.h"
#include "journal_replay.h"
#include "random_source.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <string>

#ifdef _WIN32
#include <process.h>
#define getpid _getpid
#else
#include <unistd.h>
#endif

namespace plovant::journal::test {

// A folder of the running test's own, emptied first and removed after it;
// `use` tells apart two folders of one test.
class TestFolder {
public:
    explicit TestFolder(const std::string& use = "files")
    {
        const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name() + "-" + use;
        for (char& c : name)
            c = std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
        path_ = std::filesystem::temp_directory_path() / ("plovant-journal-" + std::to_string(getpid()) + "-" + name);
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;
    ~TestFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

// The boxes of day `day` of a plan that changes them from day to day, with
// rest on most days so that the athlete races its meets fit and tired both.
inline TrainingSelection plannedBoxes(std::uint32_t seed, int day)
{
    const std::uint32_t bits = (static_cast<std::uint32_t>(day) * 37u + seed * 11u) % 256u;
    TrainingSelection boxes{};
    for (std::size_t i = 0; i < boxes.size(); ++i)
        boxes[i] = (bits >> i & 1u) != 0;
    boxes[1] = boxes[1] || day % 3 != 0;
    return boxes;
}

// A career played headless, as the game plays one, with its journal kept:
// every draw goes through the recording source, every day through the keeper.
struct JournalledGame {
    JournalledGame(std::uint32_t seed, const std::string& journalPath) : seeded(seed), keeper(journalPath, recording)
    {
        career.start(recording);
    }

    DayOutcome playDay(const TrainingSelection& played)
    {
        keeper.beforeDay(career, boxes, careerPath);
        HeadlessMeetRace race(recording);
        const DayOutcome outcome = career.playDay(played, race);
        boxes = played;
        EXPECT_TRUE(keeper.afterDay(career, outcome, played, boxes)) << keeper.failure();
        return outcome;
    }

    void tick(std::size_t item, bool ticked)
    {
        boxes[item] = ticked;
        EXPECT_TRUE(keeper.boxesChanged(career, boxes)) << keeper.failure();
    }

    SeededRandomSource seeded;
    RecordingRandomSource recording{seeded};
    JournalKeeper keeper;
    Career career;
    TrainingSelection boxes{};
    std::string careerPath;
};

// The career the journal at `path` gives back, or a failure of the test.
// The journal at `path` up to the end of its last record: without the room
// its writer keeps past them, which reads as zeros.
inline std::string recordsOf(const std::string& path)
{
    std::string error;
    std::string bytes = readJournalFile(path, error).value_or(std::string());
    const JournalRead read = readJournal(bytes);
    EXPECT_TRUE(read.contents.has_value()) << error << read.refusal;
    bytes.resize(read.contents ? read.contents->wholeBytes : 0);
    return bytes;
}

inline Restored restoredFrom(const std::string& path)
{
    std::string error;
    const std::optional<std::string> bytes = readJournalFile(path, error);
    EXPECT_TRUE(bytes.has_value()) << error;
    RestoreResult result = restoreJournal(bytes.value_or(std::string()));
    EXPECT_TRUE(result.restored.has_value()) << result.refusal;
    return result.restored.value_or(Restored{});
}

} // namespace plovant::journal::test
