/*
 * Checks that a career saved to a file part way can be taken up again, by calling runSim in
 * process and comparing what it prints and writes. Table rows drive two of the tests: one plays a
 * career while saving it, then again from the file, and compares the two; the other gives options
 * or files that cannot be used and expects a refusal. A third test drops the simulator part of a
 * saved file and compares the program with a CareerRunner driven directly. Each test has its own
 * OwnFolder, so file names need to differ only within one test.
 */
#include "career_file.h"
#include "career_runner.h"
#include "career_summary.h"
#include "sim_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace plovant::sim::test {
namespace {

std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct ContinuationCase {
    // Serves as both file prefix and googletest case name, so it may hold only letters, digits and
    // underscores, and no two rows may share one.
    const char* name;
    std::vector<std::string> run; // the options of the uninterrupted run
    const char* saveAt;
    const char* plan = nullptr; // a plan file's text, for --plan
};

// googletest finds this by argument-dependent lookup, so it must stay in the row type's namespace;
// without it a failing row is shown as raw bytes.
void PrintTo(const ContinuationCase& row, std::ostream* out) { *out << row.name; }

class Continuation : public testing::TestWithParam<ContinuationCase> {};

// A run saved on its way and continued from the file prints the summary of
// the run never interrupted, byte for byte, its trace goes on line for line,
// and its chart is the same picture.
TEST_P(Continuation, GivesTheUninterruptedRunByteForByte)
{
    const ContinuationCase& row = GetParam();
    const OwnFolder folder;
    const std::string prefix = folder.path(row.name);
    std::vector<std::string> run = row.run;
    if (row.plan != nullptr) {
        writeWholeFile(prefix + ".plan", row.plan);
        // Added to the options both runs share, so that the continued run follows the same plan.
        run = joined(run, {"--plan", prefix + ".plan"});
    }
    const std::string saved = prefix + ".plovant";
    for (const bool json : {false, true}) {
        const std::vector<std::string> outputs = joined(json ? std::vector<std::string>{"--json"} : std::vector<std::string>{},
                                                        {"--trace", prefix + (json ? ".json" : "") + ".trace"});
        // The charts get different names so that both survive for the comparison at the end, but
        // the trace path is the same in both runs.
        const SimRun whole = runSimWith(joined(joined(run, outputs), {"--chart", prefix + ".whole.png", "--save-at", row.saveAt, saved}));
        ASSERT_EQ(whole.status, 0) << whole.err;
        // Must be read here: the continued run writes its trace to the same path.
        const std::string wholeTrace = readWholeFile(prefix + (json ? ".json" : "") + ".trace");

        // The shared options repeat --seed, which has to agree with the seed in the file; the
        // another_seed row below shows the refusal otherwise.
        const SimRun continued = runSimWith(joined(joined(run, outputs), {"--chart", prefix + ".continued.png", "--from", saved}));
        ASSERT_EQ(continued.status, 0) << continued.err;
        EXPECT_EQ(continued.out, whole.out);
        const std::string continuedTrace = readWholeFile(prefix + (json ? ".json" : "") + ".trace");
        // Guards the subtractions below: with a longer continued trace the unsigned difference
        // would wrap and substr would throw, and with an equal one nothing would be left before
        // the save.
        ASSERT_LT(continuedTrace.size(), wholeTrace.size());
        EXPECT_EQ(wholeTrace.substr(wholeTrace.size() - continuedTrace.size()), continuedTrace);
        // It takes up right after the saved day's line.
        const std::string before = wholeTrace.substr(0, wholeTrace.size() - continuedTrace.size());
        // The search for the last brace starts at size() - 2 to step over the closing newline.
        // Both searches meet only if the last line begins a day event and holds no further brace.
        EXPECT_EQ(before.rfind("{\"event\":\"day\""), before.rfind('{', before.size() - 2));
        EXPECT_EQ(readWholeFile(prefix + ".continued.png"), readWholeFile(prefix + ".whole.png"));
    }
}

// In the plan file row, 6/3/15 falls between the plan's lines for 6/3/1 and 8/1/1, so the
// continued run has to find its place in the plan.
const ContinuationCase kContinuations[] = {
    {"seed7_train236_after_the_nationals", {"--seed", "7", "--train", "2,3,6"}, "4/6/21"},
    // Rescued races before the save and after it.
    {"seed1_train5_rescued_races", {"--seed", "1", "--train", "5"}, "2/1/1"},
    // The saved use is the meet's: its race is rescued.
    {"seed28_random_plan_on_a_rescued_meet", {"--seed", "28", "--random-plan"}, "1/7/20"},
    {"seed1_rest_before_a_rescued_pan_pacific", {"--seed", "1", "--train", "1"}, "9/8/1"},
    {"seed4_plan_file_mid_line", {"--seed", "4"}, "6/3/15", "1/1/2 3,4,7\n3/5/1 1\n6/3/1 1,4\n8/1/1 0,2\n"},
    {"seed9_first_day", {"--seed", "9", "--train", "1,4"}, "1/1/1"},
};

INSTANTIATE_TEST_SUITE_P(SavedCareer, Continuation, testing::ValuesIn(kContinuations),
                         [](const testing::TestParamInfo<ContinuationCase>& row) { return std::string(row.param.name); });

// A file the game saved has no generator: the run seeds as --seed says and
// plays on from the career in it, as the core plays a career.
TEST(SavedCareer, GameFileGoesOnWithTheSeedGiven)
{
    const OwnFolder folder;
    const std::string simFile = folder.path("for_game.plovant");
    ASSERT_EQ(runSimWith({"--seed", "2", "--train", "4", "--save-at", "5/2/3", simFile}).status, 0);
    careerfile::ReadResult read = careerfile::readCareer(readWholeFile(simFile));
    // The refusal is dereferenced only when the assertion fails, because googletest evaluates the
    // streamed message only then.
    ASSERT_TRUE(read.saved.has_value()) << careerfile::refusalText(*read.refusal);
    read.saved->simulator.reset();
    const std::string gameFile = folder.path("game.plovant");
    writeWholeFile(gameFile, careerfile::writeCareer(*read.saved));

    // Seed 12 differs from the 2 the file was made with, so falling back on the old seed would
    // show.
    const SimRun continued = runSimWith({"--seed", "12", "--train", "4", "--from", gameFile});
    ASSERT_EQ(continued.status, 0) << continued.err;

    SeededRandomSource random(12);
    // The fifth flag is index 4, matching --train 4 above.
    FixedPlan plan(TrainingSelection{false, false, false, false, true, false, false, false});
    CareerRunner runner(random, plan);
    runner.resume(read.saved->career, {});
    runner.playToEnd();
    CareerRecord record = runner.takeRecord();
    // The runner was handed a random source, not a seed, so the record is given it before the
    // summary takes it in.
    record.seed = 12;
    CareerSummary summary;
    summary.add(record);
    EXPECT_EQ(continued.out, summaryText(summary, "boxes 4 every day"));
}

struct RefusalCase {
    const char* name;
    std::vector<std::string> args; // "@NAME" is the file NAME in the test's folder, "@" the folder
    const char* message;
};

std::vector<std::string> inFolder(std::vector<std::string> args, const OwnFolder& folder)
{
    for (std::string& arg : args) {
        // Tested before the prefix case, which would turn a bare "@" into the folder's path with a
        // trailing slash.
        if (arg == "@")
            arg = folder.path();
        else if (arg.rfind('@', 0) == 0)
            arg = folder.path(arg.substr(1));
    }
    return args;
}

void PrintTo(const RefusalCase& row, std::ostream* out) { *out << row.name; }

class SavedCareerRefusal : public testing::TestWithParam<RefusalCase> {};

// One line on stderr, exit 2, nothing written.
TEST_P(SavedCareerRefusal, StopsBeforeTheRunWithOneLine)
{
    const OwnFolder folder;
    writeWholeFile(folder.path("not_a_career.plovant"), "{\"format\": \"something else\"}");
    // 10/8/1 is the career's last day, so this file holds a career with nothing left to play.
    ASSERT_EQ(runSimWith({"--seed", "3", "--save-at", "10/8/1", folder.path("over.plovant")}).status, 0);
    ASSERT_EQ(runSimWith({"--seed", "3", "--save-at", "2/1/1", folder.path("seed3.plovant")}).status, 0);
    const RefusalCase& row = GetParam();
    const std::string untouched = folder.path("untouched");
    // Every row gets --trace: it is the file that must not appear, and from_with_careers_and_trace
    // relies on it for its conflict. In save_without_a_file it follows the date directly and must
    // not be taken for the file name.
    const SimRun run = runSimWith(joined(inFolder(row.args, folder), {"--trace", untouched}));
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.out.empty());
    // The first newline must be the last character. Empty text would pass too, as npos equals 0 -
    // 1 wrapped, but the message check below then fails.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    EXPECT_NE(run.err.find(row.message), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(untouched));
}

const RefusalCase kRefusals[] = {
    {"missing_file", {"--from", "@nowhere.plovant"}, "No such file or directory"},
    {"folder", {"--from", "@"}, "it is a folder"},
    {"not_a_career", {"--from", "@not_a_career.plovant"}, "not a PLOVANT career file"},
    {"from_with_careers_and_trace", {"--careers", "2", "--from", "@seed3.plovant"}, "--trace records one career"},
    {"save_with_careers", {"--careers", "2", "--save-at", "2/1/1", "@x.plovant"}, "--save-at saves one career"},
    {"save_without_a_file", {"--save-at", "2/1/1"}, "needs a date and a file name"},
    {"save_at_no_date", {"--save-at", "spring", "@x.plovant"}, "expected a date YEAR/MONTH/DAY"},
    {"save_after_the_end", {"--save-at", "10/9/1", "@x.plovant"}, "comes after the career ends"},
    {"another_seed", {"--seed", "4", "--from", "@seed3.plovant"}, "goes on from seed 3, not from --seed 4"},
    {"save_from_an_ended_career", {"--from", "@over.plovant", "--save-at", "10/1/1", "@x.plovant"}, "is over"},
};

INSTANTIATE_TEST_SUITE_P(SavedCareer, SavedCareerRefusal, testing::ValuesIn(kRefusals),
                         [](const testing::TestParamInfo<RefusalCase>& row) { return std::string(row.param.name); });

} // namespace
} // namespace plovant::sim::test
