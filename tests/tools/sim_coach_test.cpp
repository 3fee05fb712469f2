// plovant-sim's coach: its refusals, the plan file it writes played back day
// by day, and continuations of a saved career on fresh seeds.

#include "candidate_plan.h"
#include "career_file.h"
#include "career_runner.h"
#include "career_summary.h"
#include "coach_search.h"
#include "sim_options.h"
#include "sim_test_support.h"
#include "training_plan.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace plovant::sim::test {
namespace {

// A folder for the running test alone, made empty.
std::string testFolder()
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("coach_") + test->test_suite_name() + "_" + test->name();
    // The name of a parameterised test holds slashes, as in Coach/CoachRefused and
    // StopsWithOneLine/with_trace; left in, they would make nested folders instead of one.
    for (char& c : name) {
        if (c == '/')
            c = '_';
    }
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / name;
    // What an earlier run left here would upset the tests that count the folder's files, so it
    // goes first.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder.string();
}

// A career saved late by plovant-sim, so that its futures are short.
std::string savedCareer(const std::string& folder, const char* date)
{
    const std::string path = folder + "/saved.plovant";
    // EXPECT and not ASSERT, since ASSERT returns without a value and this function must return
    // the path. The file's name is fixed, so two careers saved for one test need two folders.
    EXPECT_EQ(runSimWith({"--seed", "8", "--train", "1,4,7", "--save-at", date, path}).status, 0);
    return path;
}

careerfile::SavedCareer readSaved(const std::string& path)
{
    // A refused file fails the test with the reader's own words, and the caller then goes on with
    // a default career rather than reading an empty optional.
    careerfile::ReadResult read = careerfile::readCareer(readWholeFile(path));
    EXPECT_TRUE(read.saved.has_value()) << (read.refusal ? careerfile::refusalText(*read.refusal) : std::string());
    return read.saved ? *read.saved : careerfile::SavedCareer{};
}

struct CoachRefusal {
    const char* name;
    std::vector<std::string> args; // "FOLDER" is the test's folder
    int status;
    // Any part of the line on stderr; the rest of its wording is left free.
    const char* message;
};

void PrintTo(const CoachRefusal& row, std::ostream* out) { *out << row.name; }

class CoachRefused : public testing::TestWithParam<CoachRefusal> {};

// One line on stderr, nothing on stdout, and no file left in the folder
// but the careers the test saved itself.
TEST_P(CoachRefused, StopsWithOneLine)
{
    const CoachRefusal& row = GetParam();
    const std::string folder = testFolder();
    // Both files are made for every row, though only career_over and plan_into_no_folder name
    // them, so that the count at the end is the same for all rows.
    ASSERT_EQ(runSimWith({"--seed", "3", "--save-at", "10/8/1", folder + "/over.plovant"}).status, 0);
    // A plain file where the path needs a folder: nothing can be created below it, whoever runs
    // the test.
    writeWholeFile(folder + "/not_a_folder", "x");
    std::vector<std::string> args;
    // Only a leading FOLDER is replaced, and 6 is its length: FOLDER/t.jsonl becomes the test's
    // folder followed by /t.jsonl.
    for (const std::string& arg : row.args)
        args.push_back(arg.rfind("FOLDER", 0) == 0 ? folder + arg.substr(6) : arg);
    const SimRun run = runSimWith(args);
    EXPECT_EQ(run.status, row.status);
    EXPECT_TRUE(run.out.empty()) << run.out;
    // The first newline must be the last character, which makes it exactly one line. Empty output
    // passes here, as npos equals 0 - 1 in unsigned arithmetic; the message check that follows
    // catches it.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    EXPECT_NE(run.err.find(row.message), std::string::npos) << run.err;
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, 2u) << "something was left behind";
}

// Status 2 is for what is refused from the arguments or the saved career, 1 for a plan file that
// cannot be written. The budget of 999 is refused while the last row's 1000 gets past that check,
// and the twenty nines are more than 64 bits hold.
const CoachRefusal kCoachRefusals[] = {
    {"with_careers", {"--coach", "--careers", "2"}, 2, "cannot be used with --careers above 1"},
    {"with_trace", {"--coach", "--trace", "FOLDER/t.jsonl"}, 2, "cannot be used with --trace"},
    {"with_a_plan", {"--coach", "--train", "1,4,7"}, 2, "chooses the plan itself"},
    {"career_over", {"--coach", "--from", "FOLDER/over.plovant"}, 2, "is over"},
    {"budget_zero", {"--coach", "--coach-careers", "0"}, 2, "the coach's budget is a whole number"},
    {"budget_negative", {"--coach", "--coach-careers=-5"}, 2, "the coach's budget is a whole number"},
    {"budget_too_small", {"--coach", "--coach-careers", "999"}, 2, "the coach's budget is a whole number"},
    {"budget_absurd", {"--coach", "--coach-careers", "99999999999999999999"}, 2, "the coach's budget is a whole number"},
    {"budget_not_a_number", {"--coach", "--coach-careers", "lots"}, 2, "the coach's budget is a whole number"},
    {"budget_with_a_unit", {"--coach", "--coach-careers", "1e6"}, 2, "the coach's budget is a whole number"},
    {"budget_without_coach", {"--coach-careers", "5000"}, 2, "needs --coach"},
    {"plan_without_coach", {"--coach-plan", "FOLDER/p.txt"}, 2, "needs --coach"},
    {"plan_into_no_folder", {"--coach", "--coach-careers", "1000", "--coach-plan", "FOLDER/not_a_folder/p.txt"}, 1,
     "--coach-plan"},
};

// Row names become part of the test names, so each must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Coach, CoachRefused, testing::ValuesIn(kCoachRefusals),
                         [](const testing::TestParamInfo<CoachRefusal>& row) { return std::string(row.param.name); });

// The best plan, written by --coach-plan and read as --plan reads it, ticks
// day by day the boxes the coach's phases and fatigue rule give.
TEST(CoachPlanFile, PlaysTheCoachsBoxesDayByDay)
{
    const std::string folder = testFolder();
    const std::string saved = savedCareer(folder, "8/9/1");
    const std::string planPath = folder + "/best.txt";
    const SimRun run = runSimWith({"--coach", "--from", saved, "--seed", "5", "--coach-careers", "3000", "-j", "3",
                                   "--coach-plan", planPath});
    ASSERT_EQ(run.status, 0) << run.err;

    std::istringstream planText(readWholeFile(planPath));
    std::string why;
    const auto lines = parsePlan(planText, why);
    ASSERT_TRUE(lines.has_value()) << why;
    // Seed and budget must repeat the command line above, or the search finds other plans. The
    // run's -j 3 is not repeated: the plan must come out the same regardless.
    CoachSettings settings;
    settings.seed = 5;
    settings.budget = 3000;
    const Career career = readSaved(saved).career;
    const CoachAdvice advice = searchPlans(career, settings);
    ASSERT_FALSE(advice.plans.empty());
    EXPECT_EQ(*lines, advice.plans.front().lines);

    const CandidatePlan& best = advice.plans.front().candidate;
    DatedPlan played(*lines);
    Athlete athlete = career.athlete();
    std::size_t phase = 0;
    while (athlete.menuEnabled) {
        // The boxes are for the day after the athlete's date, so the phase is looked up by that
        // day too.
        const CalendarDay day = nextDay(dateOf(athlete));
        // A phase begins on its start date itself, hence "not before" rather than "after". Days
        // only move forward, so the index never has to go back, and the last phase has no later
        // start to end it.
        while (phase + 1 < advice.phaseStarts.size() && !(day < advice.phaseStarts[phase + 1]))
            ++phase;
        const TrainingSelection boxes = played.boxesFor(athlete);
        ASSERT_EQ(boxes, candidateBoxes(best.phases[phase], best.restWhenWarned, athlete.tired))
            << day.year << "/" << day.month << "/" << day.day;
        // Training comes last, because both sides of the comparison must see the athlete as it was
        // before the day, its tiredness above all.
        finishUse(athlete, trainUse(athlete, boxes), 1);
    }
}

// As --careers: a progress line on a terminal only, ended by a newline,
// and a report that never carries it.
TEST(CoachProgress, GoesToStandardErrorOnlyWhenItIsATerminal)
{
    const std::string saved = savedCareer(testFolder(), "9/6/1");
    const std::vector<std::string> args{"--coach", "--from", saved, "--seed", "2", "--coach-careers", "2000"};
    std::ostringstream out;
    std::ostringstream err;
    // The last argument says whether stderr is a terminal; the same arguments are run with it true
    // and then false.
    ASSERT_EQ(runSim(args, out, err, true), 0) << err.str();
    EXPECT_NE(err.str().find("of 2000 futures"), std::string::npos) << err.str();
    EXPECT_EQ(err.str().back(), '\n');

    std::ostringstream quietOut;
    std::ostringstream quietErr;
    ASSERT_EQ(runSim(args, quietOut, quietErr, false), 0);
    EXPECT_EQ(quietErr.str(), "");
    // Equal reports show both that no progress text slipped into stdout and that the same seed
    // gives the same advice.
    EXPECT_EQ(quietOut.str(), out.str());
}

// --from FILE --careers N: N continuations of the saved career, seeds N0 and
// on, summed up as --careers sums new careers.
TEST(CoachContinuations, AreTheSavedCareerPlayedOnFromEachSeed)
{
    const std::string folder = testFolder();
    const std::string saved = savedCareer(folder, "9/1/1");
    const SimRun run = runSimWith({"--from", saved, "--careers", "20", "--seed", "500", "--train", "4", "-j", "4"});
    ASSERT_EQ(run.status, 0) << run.err;

    const careerfile::SavedCareer file = readSaved(saved);
    CareerStart start{file.career, {}};
    const std::vector<HistoryMeet>& meets = file.career.history().meets();
    // The saved races are split over two lists in the same order: kind, year and place come from
    // the career's history, ticks and rescues from the simulator's part, matched by index.
    for (std::size_t i = 0; i < meets.size(); ++i)
        start.races.push_back({meets[i].kind, meets[i].year, meets[i].place, file.simulator->races[i].ticks,
                               file.simulator->races[i].rescued});
    CareerSummary summary;
    // Twenty careers from seed 500 are seeds 500 to 519. They are added here in seed order on one
    // thread, so the run's four jobs must not change the summary.
    for (std::uint32_t seed = 500; seed < 520; ++seed) {
        // Boxes count from 0, so --train 4 is the fifth entry. Each career gets a fresh plan.
        FixedPlan plan(TrainingSelection{false, false, false, false, true, false, false, false});
        summary.add(playCareerFrom(start, seed, plan));
    }
    summary.firstSeed = 500;
    EXPECT_EQ(run.out, summaryText(summary, "boxes 4 every day"));
}

} // namespace
} // namespace plovant::sim::test
