// What a good run prints and writes: the summary (pinned by golden files for
// known seeds), the JSON summary, the charts, the progress line, and the same
// results from the real program as from runSim.

#include "career_runner.h"
#include "parallel_careers.h"
#include "sim_test_support.h"
#include "training_plan.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <thread>
#include <vector>

#include <sched.h>

namespace plovant::sim::test {
namespace {

// Builds the path from the PLOVANT_GOLDEN_DIR macro, so the stored file is found whatever
// directory the test is started in, provided the macro holds an absolute path.
std::string goldenPath(const std::string& name)
{
    return std::string(PLOVANT_GOLDEN_DIR) + "/" + name;
}

// A known seed and plan give this summary, to the byte. After a deliberate
// change of the rules, regenerate with the command in the failure message.
struct Golden {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    // Passed to runSimWith as they stand and repeated in the failure message, so a row states its
    // command just once.
    std::vector<std::string> args;
    const char* file;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Golden. Without it a failing row is shown as raw bytes.
void PrintTo(const Golden& row, std::ostream* os)
{
    *os << row.name;
}

class GoldenSummaryTest : public testing::TestWithParam<Golden> {};

// Reads the stored text before it runs the simulator, then compares all of standard output with
// it. A non-zero exit status ends the test first, with the program's own message, because output
// cut short by an error would only give a confusing difference.
TEST_P(GoldenSummaryTest, KnownSeedGivesTheStoredSummary)
{
    const Golden& row = GetParam();
    const std::string expected = readWholeFile(goldenPath(row.file));
    // An empty golden stops here with its path, instead of showing up below as a mismatch over the
    // whole summary.
    ASSERT_FALSE(expected.empty()) << "missing " << goldenPath(row.file);
    const SimRun run = runSimWith(row.args);
    ASSERT_EQ(run.status, 0) << run.err;
    // The command is rebuilt from the row for the failure message. For the first row it reads
    // "plovant-sim --seed 7 --train 2,3,6 > tests/tools/golden/seed7_train236.txt". Arguments are
    // joined by single spaces without quoting, so one that holds a space would not survive pasting
    // into a shell.
    std::string command = "plovant-sim";
    for (const std::string& arg : row.args)
        command += " " + arg;
    EXPECT_EQ(run.out, expected) << "if the rules changed on purpose: " << command << " > tests/tools/golden/" << row.file;
}

// The first two rows pin the text form for one career each, and the last pins the JSON form over
// 64 careers with random plans. The file named in a row must be regenerated with that row's own
// arguments.
const Golden kGoldens[] = {
    {"seed7_turn_kick_form", {"--seed", "7", "--train", "2,3,6"}, "seed7_train236.txt"},
    {"seed7_rest_crawl_weights", {"--seed", "7", "--train", "1,4,7"}, "seed7_train147.txt"},
    {"random_plans_64_careers", {"--seed", "100", "--careers", "64", "--random-plan", "--json"}, "seed100_careers64_random.json"},
};

INSTANTIATE_TEST_SUITE_P(Summaries, GoldenSummaryTest, testing::ValuesIn(kGoldens),
                         [](const testing::TestParamInfo<Golden>& row) { return std::string(row.param.name); });

TEST(SummaryTest, OneCareerShowsSeedPlanFinalRecordAndEveryPart)
{
    const SimRun run = runSimWith({"--seed", "7", "--train", "2,3,6"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // rfind with start position 0 can match only at the very beginning, so a result of 0 means the
    // output starts with these two lines.
    EXPECT_EQ(run.out.rfind("PLOVANT seed 7\nplan: boxes 2,3,6 every day\n", 0), 0u) << run.out;
    for (const char* part : {"Final record (10/8/1)", "epilogue", "Races\n", "Wins  careers", "Epilogues reached", "mean place",
                             "Races: 9, mean", "longest", "Rescue of a stalled athlete applied in"})
        EXPECT_NE(run.out.find(part), std::string::npos) << part;
}

TEST(SummaryTest, SeedFromTheClockIsPrintedSoTheRunCanBeRepeated)
{
    // No --seed is given here, so the only way to repeat this run is the seed it prints.
    const SimRun first = runSimWith({"--train", "1,4,7"});
    ASSERT_EQ(first.status, 0) << first.err;
    const std::string prefix = "PLOVANT seed ";
    ASSERT_EQ(first.out.rfind(prefix, 0), 0u);
    // Takes what lies between the prefix and the first newline, so the seed must be the last thing
    // on its line. For "PLOVANT seed 7" the prefix has 13 characters and the newline is at index
    // 14, which leaves one character, "7".
    const std::string seed = first.out.substr(prefix.size(), first.out.find('\n') - prefix.size());
    const SimRun again = runSimWith({"--seed", seed, "--train", "1,4,7"});
    EXPECT_EQ(again.out, first.out);
}

TEST(SummaryTest, JsonSummaryAddsUpOverTheCareers)
{
    // The first seed is 6 below 2^32, so 40 careers cross the wrap: six seeds up to 4294967295,
    // then 34 more from 0 to 33.
    const SimRun run = runSimWith({"--seed", "4294967290", "--careers", "40", "--train", "1,4,7", "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    QJsonParseError error;
    const QJsonObject json = QJsonDocument::fromJson(QByteArray::fromStdString(run.out), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    EXPECT_EQ(json["seed"].toInteger(), 4294967290);
    EXPECT_EQ(json["lastSeed"].toInteger(), 33) << "seeds wrap past the top of the 32-bit range";
    EXPECT_EQ(json["careers"].toInteger(), 40);
    EXPECT_EQ(json["plan"].toString(), "boxes 1,4,7 every day");

    const QJsonArray histogram = json["winsHistogram"].toArray();
    // One bin for each number of wins from 0 to 13. The index is the number of wins, which the
    // epilogue check below relies on.
    ASSERT_EQ(histogram.size(), 14);
    qint64 careers = 0;
    for (const QJsonValue count : histogram)
        careers += count.toInteger();
    EXPECT_EQ(careers, 40);
    qint64 reached = 0;
    for (const QJsonValue epilogue : json["epilogues"].toArray()) {
        const QJsonObject e = epilogue.toObject();
        // An epilogue is tied to one number of wins, so its count must equal that bin of the
        // histogram. The sum checked after the loop then shows that no career is left without an
        // epilogue.
        EXPECT_EQ(e["careers"].toInteger(), histogram[e["wins"].toInt()].toInteger());
        EXPECT_TRUE(e["text"].toString().startsWith(QStringLiteral("その後･･･")));
        reached += e["careers"].toInteger();
    }
    EXPECT_EQ(reached, 40);

    const QJsonArray meets = json["meets"].toArray();
    ASSERT_EQ(meets.size(), 5);
    // The lane counts are the upper limit of the mean place, and stand in the order in which the
    // JSON lists the meets. A change of that order has to be made here too.
    const int lanes[] = {4, 5, 8, 8, 8};
    qint64 races = 0;
    for (qsizetype kind = 0; kind < meets.size(); ++kind) {
        const QJsonObject meet = meets[kind].toObject();
        races += meet["races"].toInteger();
        // A meet nobody raced in has no mean place to check. Its count of 0 has already gone into
        // the total.
        if (meet["races"].toInteger() == 0)
            continue;
        EXPECT_GE(meet["meanPlace"].toDouble(), 1.0);
        EXPECT_LE(meet["meanPlace"].toDouble(), lanes[kind]);
    }
    EXPECT_GT(meets[2].toObject()["races"].toInteger(), 0) << "this plan wins nationals and reaches the Olympics";
    EXPECT_EQ(json["races"].toInteger(), races);
    // Compared as doubles because the mean need not be a whole number.
    EXPECT_GE(json["longestRace"].toObject()["ticks"].toDouble(), json["meanRaceTicks"].toDouble());
    // A missing key gives an undefined value, which is not a double, so this checks that the count
    // is there and is a number without pinning it.
    EXPECT_TRUE(json["rescuedRaces"].isDouble());
}

// Plays seeds 500 to 569 on one thread, on five threads and in a plain loop, and compares the
// finished summaries. Results that depended on which thread ended first, or on how the careers
// were shared out, would show as a difference in the text or the JSON.
TEST(SummaryTest, CareersGiveTheSameSummaryOnAnyNumberOfThreads)
{
    // Each call makes a new plan from the career's own seed, so no plan's random state is shared
    // between careers or threads.
    const PlanFactory randomPlans = [](std::uint32_t seed) { return std::make_unique<RandomPlan>(seed); };
    const CareerSummary one = playCareers(500, 70, randomPlans, 1);
    const CareerSummary many = playCareers(500, 70, randomPlans, 5);
    EXPECT_EQ(summaryJson(one, "p"), summaryJson(many, "p"));
    EXPECT_EQ(summaryText(one, "p"), summaryText(many, "p"));

    // The reference without playCareers: careers are added one at a time in seed order, which also
    // catches a fault that is the same for one thread and for five.
    CareerSummary bySeed;
    for (std::uint32_t seed = 500; seed < 570; ++seed) {
        RandomPlan plan(seed);
        bySeed.add(playCareer(seed, plan));
    }
    EXPECT_EQ(summaryJson(bySeed, "p"), summaryJson(one, "p"));
}

// Any number of jobs, more or fewer than the careers' blocks or the CPUs,
// prints the summary of the default.
class JobsTest : public testing::TestWithParam<std::vector<std::string>> {};

// The job options are appended to the same arguments, so the number of jobs is the only difference
// between the two runs.
TEST_P(JobsTest, GiveTheSameSummaryAsTheDefault)
{
    const std::vector<std::string> careers = {"--seed", "300", "--careers", "100", "--random-plan", "--json"};
    const SimRun byDefault = runSimWith(careers);
    ASSERT_EQ(byDefault.status, 0) << byDefault.err;
    std::vector<std::string> args = careers;
    args.insert(args.end(), GetParam().begin(), GetParam().end());
    const SimRun run = runSimWith(args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, byDefault.out);
}

// The rows cover the short and the long option, each with its value apart and attached. The test's
// name takes the digits of the last argument, so "--jobs=64" gives jobs64. Two rows with the same
// number would get the same name, which GoogleTest does not accept.
INSTANTIATE_TEST_SUITE_P(Summaries, JobsTest,
                         testing::Values(std::vector<std::string>{"-j", "1"}, std::vector<std::string>{"-j2"},
                                         std::vector<std::string>{"--jobs", "7"},
                                         std::vector<std::string>{"--jobs=64"}),
                         [](const testing::TestParamInfo<std::vector<std::string>>& row) {
                             std::string name = "jobs";
                             for (char c : row.param.back())
                                 if (c >= '0' && c <= '9')
                                     name += c;
                             return name;
                         });

// The default follows the affinity mask, which taskset and a container's
// CPU set narrow, not the machine's count of cores.
TEST(JobsDefaultTest, IsTheCpusTheProcessMayRunOn)
{
    unsigned seen = 0;
    // With pid 0 the affinity calls act on the calling thread alone, so the narrowing is done in a
    // thread of its own and the rest of the test program keeps its CPUs. A failed ASSERT only
    // leaves the lambda; seen then stays 0 and the check after the join fails as well.
    std::thread held([&seen] {
        cpu_set_t cpus;
        CPU_ZERO(&cpus);
        ASSERT_EQ(sched_getaffinity(0, sizeof cpus, &cpus), 0);
        int first = 0;
        // Looks for the first CPU in the mask instead of taking CPU 0, which the process may not
        // be allowed to use. The loop ends because a running thread has at least one CPU in its
        // mask.
        while (!CPU_ISSET(first, &cpus))
            ++first;
        CPU_ZERO(&cpus);
        CPU_SET(first, &cpus);
        ASSERT_EQ(sched_setaffinity(0, sizeof cpus, &cpus), 0);
        seen = usableCpuCount();
    });
    // The join has to come before seen is read, or the two threads would race on it.
    held.join();
    EXPECT_EQ(seen, 1u);
    EXPECT_GE(usableCpuCount(), 1u);
}

// The last argument of runSim says whether standard error is a terminal, so both cases can be
// tested with string streams. The same seeds are played twice and the two summaries must match.
TEST(SummaryTest, ProgressGoesToStandardErrorOnlyWhenItIsATerminal)
{
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(runSim({"--seed", "1", "--careers", "50"}, out, err, true), 0);
    EXPECT_NE(err.str().find("50 of 50 careers"), std::string::npos) << err.str();
    EXPECT_EQ(err.str().back(), '\n');

    std::ostringstream quietOut;
    std::ostringstream quietErr;
    ASSERT_EQ(runSim({"--seed", "1", "--careers", "50"}, quietOut, quietErr, false), 0);
    EXPECT_EQ(quietErr.str(), "");
    EXPECT_EQ(quietOut.str(), out.str()) << "the summary never carries the progress";
}

// Qt writes a label as several text elements, a run of one script each:
// their contents joined give the labels back.
std::string svgTexts(const std::string& svg)
{
    std::string shown;
    for (std::size_t at = svg.find("<text"); at != std::string::npos; at = svg.find("<text", at + 1)) {
        // Skips the start tag with its attributes and takes the contents up to the closing tag.
        // The pieces are joined without a separator, so "Spe" and "ed" in two elements give
        // "Speed".
        const std::size_t begin = svg.find('>', at) + 1;
        shown += svg.substr(begin, svg.find("</text>", begin) - begin);
    }
    return shown;
}

// The chart's format follows the name: SVG for .svg, PNG for anything else.
TEST(ChartTest, DrawsPngOrSvgWithEveryMeetNamed)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string base = dir.path().toStdString();
    // The eight bytes that open every PNG file. The first hex escape ends by itself because P is
    // not a hex digit.
    const std::string pngSignature = "\x89PNG\r\n\x1a\n";
    for (const std::string name : {"career.png", "career.chart"}) {
        const SimRun run = runSimWith({"--seed", "7", "--train", "1,4,7", "--chart", base + "/" + name});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "") << "Qt's own notes stay off stderr";
        EXPECT_EQ(readWholeFile(base + "/" + name).substr(0, 8), pngSignature) << name;
    }

    // Asks for a chart and a trace in one run, so the two options are also tried together.
    const SimRun run = runSimWith({"--seed", "7", "--train", "1,4,7", "--chart", base + "/career.svg", "--trace", base + "/t.jsonl"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string svg = readWholeFile(base + "/career.svg");
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    const std::string shown = svgTexts(svg);
    for (const char* text : {"1年 ぺけらの水泳大会 1位", "4年 日本選手権 1位", "4年 オリンピック 8位", "6年 世界選手権 8位",
                             "5年 パンパシフィック 1位", "疲労警告 8000", "スピード", "スタミナ", "技術", "疲労"})
        EXPECT_NE(shown.find(text), std::string::npos) << text;
}

// The chart in a language, drawn by the real program: its main() puts the
// game's translation on the application it makes for the chart.
struct ChartLanguageRow {
    const char* name;
    std::vector<std::string> languageArgs;
    std::vector<std::string> shown;
    std::vector<std::string> notShown;
};

void PrintTo(const ChartLanguageRow& row, std::ostream* os)
{
    *os << row.name;
}

// Status stays -1 unless the program ended by itself, so a caller that asserts status 0 also
// catches a crash, a timeout and a program that did not start.
struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the built program and gathers its status and both outputs. QProcess keeps reading the pipes
// while it waits, so a long output does not block the program. If the 60 seconds run out, the
// process is killed when the QProcess object goes out of scope.
ProgramRun runProgram(const std::vector<std::string>& args)
{
    QStringList arguments;
    for (const std::string& arg : args)
        arguments << QString::fromStdString(arg);
    QProcess process;
    process.start(QStringLiteral(PLOVANT_SIM_EXE), arguments);
    ProgramRun run;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.status = process.exitCode();
    run.out = process.readAllStandardOutput().toStdString();
    run.err = process.readAllStandardError().toStdString();
    return run;
}

class ChartLanguageTest : public testing::TestWithParam<ChartLanguageRow> {};

// The labels and meets in the language asked for; the summary, for scripts,
// the same in every language, and the Japanese chart the same with or
// without the option.
TEST_P(ChartLanguageTest, LabelsTheChartInTheLanguageAndLeavesTheSummaryAlone)
{
    const ChartLanguageRow& row = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string base = dir.path().toStdString();
    const std::vector<std::string> career = {"--seed", "7", "--train", "1,4,7"};
    std::vector<std::string> args = career;
    args.insert(args.end(), {"--chart", base + "/asked.svg"});
    args.insert(args.end(), row.languageArgs.begin(), row.languageArgs.end());
    // This has to be the real program: runSimWith does not go through main(), where the
    // translation is installed.
    const ProgramRun asked = runProgram(args);
    ASSERT_EQ(asked.status, 0) << asked.err;
    EXPECT_EQ(asked.err, "");

    std::vector<std::string> plainArgs = career;
    plainArgs.insert(plainArgs.end(), {"--chart", base + "/plain.svg"});
    const ProgramRun plain = runProgram(plainArgs);
    ASSERT_EQ(plain.status, 0) << plain.err;
    EXPECT_EQ(asked.out, plain.out);

    const std::string svg = readWholeFile(base + "/asked.svg");
    const std::string shown = svgTexts(svg);
    for (const std::string& text : row.shown)
        EXPECT_NE(shown.find(text), std::string::npos) << text << " in " << shown;
    for (const std::string& text : row.notShown)
        EXPECT_EQ(shown.find(text), std::string::npos) << text << " in " << shown;
    // An empty notShown marks a row whose chart must equal the default one byte for byte. A row
    // for another language therefore needs at least one text in notShown, or it would be compared
    // with the Japanese chart.
    if (row.notShown.empty()) {
        EXPECT_EQ(svg, readWholeFile(base + "/plain.svg")) << "Japanese is the chart as it always was";
    }
}

// The single characters for year and place in the English row catch a label left untranslated even
// where the full label is not listed.
const ChartLanguageRow kChartLanguages[] = {
    {"japanese", {"--language=ja"}, {"スピード", "疲労警告 8000 (右目盛)", "4年 日本選手権 1位", "10年 世界選手権 1位"}, {}},
    {"english",
     {"--language", "en"},
     {"Speed", "Stamina", "Technique", "Fatigue warning 8000 (right scale)", "Meets and places (gold: won)",
      "Year (1 year = 12 months × 30 days)", "Year 4 National championship: place 1", "Year 4 Olympics: place 8",
      "Year 5 Pan-Pacific: place 1", "Year 10 World championship: place 1"},
     {"スピード", "疲労", "年", "位", "日本選手権"}},
};

INSTANTIATE_TEST_SUITE_P(Languages, ChartLanguageTest, testing::ValuesIn(kChartLanguages),
                         [](const testing::TestParamInfo<ChartLanguageRow>& row) { return std::string(row.param.name); });

// The summary and the trace are for scripts: --language without a chart
// changes not a byte of them.
TEST(ChartTest, LanguageWithoutAChartChangesNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string base = dir.path().toStdString();
    // Each run writes its own trace file, so both are still there to be compared at the end.
    const ProgramRun english = runProgram({"--seed", "3", "--json", "--language=en", "--trace", base + "/en.jsonl"});
    const ProgramRun plain = runProgram({"--seed", "3", "--json", "--trace", base + "/plain.jsonl"});
    ASSERT_EQ(english.status, 0) << english.err;
    EXPECT_EQ(english.err, "");
    EXPECT_EQ(english.out, plain.out);
    EXPECT_EQ(readWholeFile(base + "/en.jsonl"), readWholeFile(base + "/plain.jsonl"));
}

// The real program, as a shell runs it: the same output as runSim, and the
// exit status of bad input.
TEST(ProgramTest, RunsAsAProcessWithTheSameOutputAndStatus)
{
    QProcess good;
    good.start(QStringLiteral(PLOVANT_SIM_EXE), {"--seed", "7", "--train", "2,3,6"});
    ASSERT_TRUE(good.waitForFinished(60000));
    EXPECT_EQ(good.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(good.exitCode(), 0);
    EXPECT_EQ(good.readAllStandardOutput().toStdString(), runSimWith({"--seed", "7", "--train", "2,3,6"}).out);

    QProcess bad;
    bad.start(QStringLiteral(PLOVANT_SIM_EXE), {"--train", "9"});
    ASSERT_TRUE(bad.waitForFinished(60000));
    EXPECT_EQ(bad.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(bad.exitCode(), 2);
    EXPECT_EQ(bad.readAllStandardOutput().toStdString(), "");
    const std::string err = bad.readAllStandardError().toStdString();
    // Exactly one newline means the error is a single line, with no usage text after it.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

} // namespace
} // namespace plovant::sim::test
