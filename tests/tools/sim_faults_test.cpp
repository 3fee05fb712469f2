// What a hostile shell can do to plovant-sim, run as a process: outputs that
// cannot be written, that are one file, or that are the plan; inputs that are
// not plan files; names that are not UTF-8; a platform without a display;
// threads the system will not give. A failure is one line on stderr and a
// non-zero status, and a run that fails changes no file that was there.

#include "parallel_careers.h"
#include "sim_options.h"
#include "sim_process.h"
#include "sim_test_support.h"
#include "training_plan.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <system_error>
#include <thread>

namespace plovant::sim::test {
namespace {

namespace fs = std::filesystem;
using plovant::test::fillUp;
using plovant::test::remountReadOnly;
using plovant::test::SmallFileSystem;

const std::string kSim = PLOVANT_SIM_EXE;

bool isValidUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toUtf8().toStdString() == text;
}

// The one-line rule: "plovant-sim: ...\n", one line of valid UTF-8.
void expectOneLine(const std::string& err, const std::string& says)
{
    ASSERT_FALSE(err.empty());
    EXPECT_EQ(err.rfind("plovant-sim: ", 0), 0u) << err;
    EXPECT_EQ(err.back(), '\n') << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(err.find('\r'), std::string::npos) << err;
    EXPECT_TRUE(isValidUtf8(err)) << err;
    EXPECT_NE(err.find(says), std::string::npos) << err;
}

// Every entry of the folders, hidden ones too, with its bytes (or where a
// link points): a run that fails must leave this exactly as it was.
std::map<std::string, std::string> snapshot(const std::vector<std::string>& folders)
{
    std::map<std::string, std::string> entries;
    for (const std::string& folder : folders) {
        std::error_code ec;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
            const std::string name = entry.path().string();
            if (entry.is_symlink())
                entries[name] = "link to " + fs::read_symlink(entry.path()).string();
            else if (entry.is_regular_file() && entry.file_size() <= 2 * kMaxPlanBytes)
                entries[name] = readWholeFile(name);
            else if (entry.is_regular_file())
                entries[name] = std::to_string(entry.file_size()) + " bytes"; // a sparse giant
            else
                entries[name] = "folder";
        }
    }
    return entries;
}

int openForWriting(const std::string& path, int flags)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | flags, 0644);
    EXPECT_GE(fd, 0) << path << ": " << std::strerror(errno);
    return fd;
}

// A folder with a plan, an earlier run's trace, chart and summary, and a
// folder below for a small or read-only file system.
class Scratch {
public:
    // Some rows run the program as another user, who must reach the folder.
    Scratch() : dir_(QString::fromStdString(folderForAnyUser() + "/plovant-faults-XXXXXX"))
    {
        EXPECT_TRUE(dir_.isValid());
        writeWholeFile(path("plan.txt"), "1/1/2 2,3,6\n4/6/10 1\n");
        writeWholeFile(path("trace.jsonl"), "an earlier trace\n");
        writeWholeFile(path("chart.svg"), "an earlier chart\n");
        fs::create_directory(path("small"));
    }
    // Names that are not UTF-8 are beyond QDir's removal: the bytes are removed here.
    ~Scratch()
    {
        std::error_code ignored;
        fs::remove_all(path(""), ignored);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    std::string path(const std::string& name) const { return dir_.path().toStdString() + "/" + name; }

private:
    QTemporaryDir dir_;
};

enum class Output { Summary, Trace, Chart };
enum class Fault {
    DeviceFull,
    ClosedPipe,
    ClosedDescriptor,
    ReadOnlyFile,
    UnwritableFolder,
    MissingFolder,
    SameFileTwice,
    SameFileThroughALink,
    PlanAsOutput,
    FileSystemFull,
};

struct OutputFault {
    const char* name;
    Fault fault;
    Output output;
    int status;
    const char* says;
};

void PrintTo(const OutputFault& row, std::ostream* os)
{
    *os << row.name;
}

class OutputFaultTest : public testing::TestWithParam<OutputFault> {};

// The faulty output is the row's; the others of the run are an earlier
// run's files, which a failure must leave as they were.
TEST_P(OutputFaultTest, FailsWithOneLineAndLeavesEveryFileAsItWas)
{
    const OutputFault& row = GetParam();
    Scratch scratch;
    const std::string small = scratch.path("small");
    std::string trace = scratch.path("trace.jsonl");
    std::string chart = scratch.path("chart.svg");
    ProcessSetup setup;
    int pipeEnds[2] = {-1, -1};
    std::vector<int> opened;
    std::unique_ptr<SmallFileSystem> mounted;
    const auto mountSmall = [&](const std::string& size) {
        mounted = std::make_unique<SmallFileSystem>(small, size);
        return mounted->mounted();
    };
    std::string& faulty = row.output == Output::Trace ? trace : chart;
    // Root is let through a read-only file or folder: those rows run the
    // program as an unprivileged user, who owns the scratch folder's files.
    bool unprivileged = false;
    const auto handOverToUnprivilegedUser = [&] {
        unprivileged = true;
        for (const std::string& name : {std::string(), std::string("plan.txt"), std::string("trace.jsonl"),
                                        std::string("chart.svg"), std::string("small")})
            ASSERT_EQ(::chown(scratch.path(name).c_str(), kUnprivilegedUser, kUnprivilegedGroup), 0) << name;
    };

    switch (row.fault) {
    case Fault::DeviceFull:
        if (row.output == Output::Summary)
            opened.push_back(setup.standardOutput = openForWriting("/dev/full", 0));
        else
            faulty = "/dev/full";
        break;
    case Fault::ClosedPipe:
        ASSERT_EQ(::pipe2(pipeEnds, O_CLOEXEC), 0);
        ::close(pipeEnds[0]);
        opened.push_back(pipeEnds[1]);
        if (row.output == Output::Summary) {
            setup.standardOutput = pipeEnds[1];
        } else {
            setup.descriptor3 = pipeEnds[1];
            faulty = "/dev/fd/3";
        }
        break;
    case Fault::ClosedDescriptor:
        setup.standardOutput = kClosed;
        break;
    case Fault::ReadOnlyFile:
        if (::geteuid() == 0)
            handOverToUnprivilegedUser();
        fs::permissions(faulty, fs::perms::owner_read);
        break;
    case Fault::UnwritableFolder: {
        faulty = small + (row.output == Output::Trace ? "/trace.jsonl" : "/chart.svg");
        if (mountSmall("64k")) {
            writeWholeFile(faulty, "an earlier file in a folder that cannot be written\n");
            ASSERT_TRUE(remountReadOnly(small)) << std::strerror(errno);
        } else {
            writeWholeFile(faulty, "an earlier file in a folder that cannot be written\n");
            if (::geteuid() == 0)
                handOverToUnprivilegedUser();
            fs::permissions(small, fs::perms::owner_read | fs::perms::owner_exec);
        }
        break;
    }
    case Fault::MissingFolder:
        faulty = scratch.path("no/such/folder/file");
        break;
    case Fault::SameFileTwice:
        if (row.output == Output::Summary)
            opened.push_back(setup.standardOutput = openForWriting(trace, O_APPEND));
        else
            faulty = row.output == Output::Trace ? chart : trace;
        break;
    case Fault::SameFileThroughALink:
        if (row.output == Output::Summary) {
            opened.push_back(setup.standardOutput = openForWriting(trace, O_APPEND));
            trace = "/dev/stdout";
        } else {
            const std::string other = row.output == Output::Trace ? chart : trace;
            fs::create_symlink(other, scratch.path("link"));
            faulty = scratch.path("link");
        }
        break;
    case Fault::PlanAsOutput:
        if (row.output == Output::Summary)
            opened.push_back(setup.standardOutput = openForWriting(scratch.path("plan.txt"), O_APPEND));
        else
            faulty = scratch.path("plan.txt");
        break;
    case Fault::FileSystemFull:
        if (!mountSmall("256k"))
            GTEST_SKIP() << mounted->why();
        if (row.output == Output::Summary) {
            opened.push_back(setup.standardOutput = openForWriting(small + "/summary.txt", O_CREAT | O_TRUNC));
        } else {
            faulty = small + (row.output == Output::Trace ? "/trace.jsonl" : "/chart.svg");
            writeWholeFile(faulty, "an earlier file on a full disk\n");
        }
        ASSERT_TRUE(fillUp(small)) << std::strerror(errno);
        break;
    }

    // That user runs a copy of the program that it can reach, and only once
    // the copy is known to start.
    std::optional<ReachableCopy> reachable;
    if (unprivileged) {
        reachable.emplace(kSim);
        ASSERT_TRUE(startsAsUnprivilegedUser(*reachable));
    }
    setup.args = {unprivileged ? reachable->program() : kSim, "--seed", "7", "--plan", scratch.path("plan.txt")};
    // A summary row checks the summary alone: with a trace or chart beside
    // it, those would rightly be written before the summary fails.
    // With standard output closed the trace would be the first file opened,
    // in its place.
    if (row.output != Output::Summary || row.fault == Fault::SameFileTwice || row.fault == Fault::SameFileThroughALink ||
        row.fault == Fault::ClosedDescriptor)
        setup.args.insert(setup.args.end(), {"--trace", trace});
    if (row.output != Output::Summary)
        setup.args.insert(setup.args.end(), {"--chart", chart});
    if (unprivileged) {
        const ProcessSetup asUser = asUnprivilegedUser(*reachable, setup.args);
        setup.args = asUser.args;
        setup.environment = asUser.environment;
        setup.workingDirectory = asUser.workingDirectory;
    }
    const std::vector<std::string> folders = {scratch.path(""), small};
    const auto before = snapshot(folders);

    const ProcessResult run = runProcess(setup);
    for (const int fd : opened)
        ::close(fd);
    const auto after = snapshot(folders);
    std::error_code ignored;
    fs::permissions(small, fs::perms::owner_all, ignored); // for the folder's removal

    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.signal, 0) << "killed by a signal";
    EXPECT_EQ(run.status, row.status);
    expectOneLine(run.err, row.says);
    EXPECT_EQ(run.out, "") << "no summary after a failure";
    EXPECT_EQ(after, before) << "a file was changed, made or left behind";
}

const OutputFault kOutputFaults[] = {
    {"summary_to_dev_full", Fault::DeviceFull, Output::Summary, 1, "standard output: No space left on device"},
    {"trace_to_dev_full", Fault::DeviceFull, Output::Trace, 1, "the trace to /dev/full: No space left on device"},
    {"chart_to_dev_full", Fault::DeviceFull, Output::Chart, 1, "the chart to /dev/full: No space left on device"},
    {"summary_to_a_closed_pipe", Fault::ClosedPipe, Output::Summary, 1, "standard output: Broken pipe"},
    {"trace_to_a_closed_pipe", Fault::ClosedPipe, Output::Trace, 1, "the trace to /dev/fd/3: Broken pipe"},
    {"chart_to_a_closed_pipe", Fault::ClosedPipe, Output::Chart, 1, "the chart to /dev/fd/3: Broken pipe"},
    {"summary_to_a_closed_descriptor", Fault::ClosedDescriptor, Output::Summary, 1, "standard output: it is closed"},
    {"trace_over_a_read_only_file", Fault::ReadOnlyFile, Output::Trace, 2, "cannot write the file: Permission denied"},
    {"chart_over_a_read_only_file", Fault::ReadOnlyFile, Output::Chart, 2, "cannot write the file: Permission denied"},
    {"trace_in_an_unwritable_folder", Fault::UnwritableFolder, Output::Trace, 2, "cannot write the file"},
    {"chart_in_an_unwritable_folder", Fault::UnwritableFolder, Output::Chart, 2, "cannot write the file"},
    {"trace_in_a_missing_folder", Fault::MissingFolder, Output::Trace, 2, "cannot write the file: No such file or directory"},
    {"chart_in_a_missing_folder", Fault::MissingFolder, Output::Chart, 2, "cannot write the file: No such file or directory"},
    {"summary_into_the_trace", Fault::SameFileTwice, Output::Summary, 2, "is standard output"},
    {"trace_into_the_chart", Fault::SameFileTwice, Output::Trace, 2, "are the same file"},
    {"chart_into_the_trace", Fault::SameFileTwice, Output::Chart, 2, "are the same file"},
    {"trace_to_dev_stdout_that_is_a_file", Fault::SameFileThroughALink, Output::Summary, 2, "--trace /dev/stdout is standard output"},
    {"trace_through_a_link_to_the_chart", Fault::SameFileThroughALink, Output::Trace, 2, "are the same file"},
    {"chart_through_a_link_to_the_trace", Fault::SameFileThroughALink, Output::Chart, 2, "are the same file"},
    {"summary_into_the_plan", Fault::PlanAsOutput, Output::Summary, 2, "is standard output"},
    {"trace_into_the_plan", Fault::PlanAsOutput, Output::Trace, 2, "is the plan file"},
    {"chart_into_the_plan", Fault::PlanAsOutput, Output::Chart, 2, "is the plan file"},
    {"summary_on_a_full_disk", Fault::FileSystemFull, Output::Summary, 1, "standard output: No space left on device"},
    {"trace_on_a_full_disk", Fault::FileSystemFull, Output::Trace, 1, "No space left on device"},
    {"chart_on_a_full_disk", Fault::FileSystemFull, Output::Chart, 1, "No space left on device"},
};

INSTANTIATE_TEST_SUITE_P(Outputs, OutputFaultTest, testing::ValuesIn(kOutputFaults),
                         [](const testing::TestParamInfo<OutputFault>& row) { return std::string(row.param.name); });

// A good run replaces an earlier file whole, keeps its permissions, writes
// through a link to the file it points to, and leaves nothing else behind.
TEST(OutputReplaceTest, ReplacesEarlierFilesWholeKeepingLinksAndPermissions)
{
    Scratch scratch;
    fs::permissions(scratch.path("trace.jsonl"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink("chart.svg", scratch.path("link.svg"));
    const ProcessResult run = runProcess(ProcessSetup({kSim, "--seed", "7", "--plan", scratch.path("plan.txt"), "--trace",
                                           scratch.path("trace.jsonl"), "--chart", scratch.path("link.svg")}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(readWholeFile(scratch.path("trace.jsonl")).rfind("{\"event\":\"draw\"", 0), 0u);
    EXPECT_NE(readWholeFile(scratch.path("chart.svg")).find("<svg"), std::string::npos);
    EXPECT_TRUE(fs::is_symlink(scratch.path("link.svg")));
    EXPECT_EQ(fs::status(scratch.path("trace.jsonl")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(scratch.path("")))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"chart.svg", "link.svg", "plan.txt", "small", "trace.jsonl"}));
}

// A device is written in place, so both outputs may be thrown away into it.
TEST(OutputReplaceTest, BothOutputsMayGoToDevNull)
{
    const SimRun run = runSimWith({"--seed", "7", "--trace", "/dev/null", "--chart", "/dev/null"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(fs::is_character_file("/dev/null")) << "still the device, not a file renamed over it";
}

// Plan files that are not plan files: refused at once, without waiting on
// them or reading them into memory.
struct InputFault {
    const char* name;
    const char* says;
};

void PrintTo(const InputFault& row, std::ostream* os)
{
    *os << row.name;
}

class InputFaultTest : public testing::TestWithParam<InputFault> {};

TEST_P(InputFaultTest, RefusedAtOnceWithOneLine)
{
    const std::string name = GetParam().name;
    Scratch scratch;
    std::string plan = scratch.path("plan.txt");
    if (name == "pipe_without_a_writer") {
        plan = scratch.path("fifo");
        ASSERT_EQ(::mkfifo(plan.c_str(), 0644), 0);
    } else if (name == "dev_zero") {
        plan = "/dev/zero";
    } else if (name == "folder") {
        plan = scratch.path("small");
    } else if (name == "one_byte_too_large") {
        std::string text;
        while (text.size() < kMaxPlanBytes)
            text += "# a long comment to pad the plan out past its bound, line after line\n";
        writeWholeFile(plan, "1/1/2 1\n" + text.substr(0, kMaxPlanBytes - 8) + "\n");
        ASSERT_EQ(fs::file_size(plan), kMaxPlanBytes + 1);
    } else if (name == "sparse_file_of_eight_gigabytes") {
        fs::resize_file(plan, std::uintmax_t{8} << 30);
    } else if (name == "line_too_long") {
        writeWholeFile(plan, "1/1/2 1 #" + std::string(kMaxPlanLineBytes, 'x') + "\n");
    }
    const auto before = snapshot({scratch.path("")});
    ProcessSetup setup({kSim, "--plan", plan, "--trace", scratch.path("new.jsonl")});
    setup.timeoutMs = 20000;
    const ProcessResult run = runProcess(setup);
    EXPECT_FALSE(run.timedOut) << "the plan was waited on";
    EXPECT_EQ(run.status, 2);
    expectOneLine(run.err, GetParam().says);
    EXPECT_EQ(snapshot({scratch.path("")}), before);
}

const InputFault kInputFaults[] = {
    {"pipe_without_a_writer", "cannot read the file: not a regular file"},
    {"dev_zero", "--plan /dev/zero: cannot read the file: not a regular file"},
    {"folder", "cannot read the file: it is a folder"},
    {"one_byte_too_large", "the file is larger than 1048576 bytes"},
    {"sparse_file_of_eight_gigabytes", "the file is larger than 1048576 bytes"},
    {"line_too_long", "line 1: longer than 4096 bytes"},
};

INSTANTIATE_TEST_SUITE_P(Plans, InputFaultTest, testing::ValuesIn(kInputFaults),
                         [](const testing::TestParamInfo<InputFault>& row) { return std::string(row.param.name); });

// A plan right at each bound is read: the bounds refuse only what is past them.
struct PlanAtABound {
    const char* name;
    std::string text;
};

void PrintTo(const PlanAtABound& row, std::ostream* os)
{
    *os << row.name;
}

class PlanAtABoundTest : public testing::TestWithParam<PlanAtABound> {};

TEST_P(PlanAtABoundTest, IsReadAndPlayed)
{
    Scratch scratch;
    const std::string plan = scratch.path("plan.txt");
    writeWholeFile(plan, GetParam().text);
    const SimRun run = runSimWith({"--seed", "7", "--plan", plan});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("(1 lines)"), std::string::npos) << run.out.substr(0, 200);
}

// "1/1/2 1 #" and a comment of `length` bytes in all, with the line end.
std::string lineOf(std::size_t length, const std::string& end)
{
    const std::string start = "1/1/2 1 #";
    return start + std::string(length - start.size(), 'x') + end;
}

// The plan's one line, then comment lines up to exactly `size` bytes.
std::string planOfSize(std::size_t size)
{
    std::string text = "1/1/2 1\n";
    const std::string comment = "# a comment that fills the plan up to its bound, line after line\n";
    while (text.size() + comment.size() <= size)
        text += comment;
    text += "#" + std::string(size - text.size() - 2, 'x') + "\n";
    return text;
}

const PlanAtABound kPlansAtABound[] = {
    {"exactly_one_mebibyte", planOfSize(kMaxPlanBytes)},
    {"line_of_exactly_4096_bytes", lineOf(kMaxPlanLineBytes, "\n")},
    {"line_of_exactly_4096_bytes_ended_by_crlf", lineOf(kMaxPlanLineBytes, "\r\n")},
    {"last_line_of_exactly_4096_bytes_without_an_end", lineOf(kMaxPlanLineBytes, "")},
};

INSTANTIATE_TEST_SUITE_P(Plans, PlanAtABoundTest, testing::ValuesIn(kPlansAtABound),
                         [](const testing::TestParamInfo<PlanAtABound>& row) { return std::string(row.param.name); });

// An editor's "UTF-8 with BOM" gives the same plan as plain UTF-8.
TEST(InputTest, PlanWithAByteOrderMarkIsThePlanWithout)
{
    Scratch scratch;
    const std::string plan = scratch.path("plan.txt");
    const std::vector<std::string> args = {"--seed", "7", "--plan", plan};
    const SimRun plain = runSimWith(args);
    ASSERT_EQ(plain.status, 0) << plain.err;
    writeWholeFile(plan, "\xef\xbb\xbf" + readWholeFile(plan));
    const SimRun marked = runSimWith(args);
    ASSERT_EQ(marked.status, 0) << marked.err;
    EXPECT_EQ(marked.out, plain.out);
}

// Names are the bytes given: files appear under exactly those names, and
// messages and JSON show them escaped, one line of valid UTF-8.
TEST(InputTest, NamesThatAreNotUtf8AreUsedAsGivenAndShownEscaped)
{
    Scratch scratch;
    const std::string plan = scratch.path("pl\xff" "an.txt");
    fs::copy_file(scratch.path("plan.txt"), plan);
    const std::string trace = scratch.path("tr\xfe" "ce.jsonl");
    const std::string chart = scratch.path("ch\xc3" "rt.svg");
    const ProcessResult run = runProcess(ProcessSetup({kSim, "--seed", "7", "--plan", plan, "--trace", trace, "--chart", chart, "--json"}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(isValidUtf8(run.out));
    QJsonParseError error;
    const QJsonObject json = QJsonDocument::fromJson(QByteArray::fromStdString(run.out), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    EXPECT_TRUE(json["plan"].toString().endsWith(QStringLiteral("/pl\\xffan.txt (2 lines)"))) << json["plan"].toString().toStdString();
    EXPECT_EQ(readWholeFile(trace).rfind("{\"event\":\"draw\"", 0), 0u) << "the trace is under the name given";
    EXPECT_NE(readWholeFile(chart).find("<svg"), std::string::npos) << "the chart is under the name given";
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(scratch.path("")))
        names.push_back(entry.path().filename().string());
    std::vector<std::string> expected = {"ch\xc3" "rt.svg", "chart.svg", "pl\xff" "an.txt", "plan.txt", "small",
                                         "trace.jsonl", "tr\xfe" "ce.jsonl"};
    std::sort(names.begin(), names.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);

    const ProcessResult missing = runProcess(ProcessSetup({kSim, "--plan", scratch.path("no\xff\n" "plan\x1b[2J")}));
    EXPECT_EQ(missing.status, 2);
    expectOneLine(missing.err, "no\\xff\\x0aplan\\x1b[2J: cannot read the file");
    const ProcessResult badSeed = runProcess(ProcessSetup({kSim, "--seed", "7\r\n8\xe2\x80\xa8"}));
    EXPECT_EQ(badSeed.status, 2);
    expectOneLine(badSeed.err, "--seed 7\\x0d\\x0a8\\xe2\\x80\\xa8: a seed");
}

// The chart is drawn on the offscreen platform whatever the environment
// names: a platform that cannot start would otherwise end the program.
TEST(ChartPlatformTest, DrawsWithoutADisplayWhateverThePlatformAskedFor)
{
    for (const char* platform : {"xcb", "wayland", "no-such-platform"}) {
        Scratch scratch;
        ProcessSetup setup({kSim, "--seed", "7", "--chart", scratch.path("chart.png")});
        setup.environment = {{"QT_QPA_PLATFORM", platform}};
        setup.unset = {"DISPLAY", "WAYLAND_DISPLAY"};
        const ProcessResult run = runProcess(setup);
        EXPECT_EQ(run.signal, 0) << platform;
        EXPECT_EQ(run.status, 0) << platform << ": " << run.err;
        EXPECT_EQ(readWholeFile(scratch.path("chart.png")).substr(0, 8), "\x89PNG\r\n\x1a\n") << platform;
    }
}

// Starts threads until `limit` are running, then fails as std::thread does
// under a process or memory limit.
ThreadStarter threadsUpTo(unsigned limit)
{
    return [limit, started = std::make_shared<unsigned>(0)](std::function<void()> work) {
        if (*started >= limit)
            throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again), "thread");
        ++*started;
        return std::thread(std::move(work));
    };
}

class ThreadRefusedTest : public testing::TestWithParam<unsigned> {};

TEST_P(ThreadRefusedTest, CareersAreStillAllPlayedWithTheSameSummary)
{
    const PlanFactory randomPlans = [](std::uint32_t seed) { return std::make_unique<RandomPlan>(seed); };
    const CareerSummary expected = playCareers(900, 70, randomPlans, 1);
    const CareerSummary refused = playCareers(900, 70, randomPlans, 4, {}, threadsUpTo(GetParam()));
    EXPECT_EQ(refused.careers, 70u);
    EXPECT_EQ(summaryJson(refused, "p"), summaryJson(expected, "p"));

    std::ostringstream out;
    std::ostringstream err;
    const int status = runSim({"--seed", "900", "--careers", "70", "--random-plan"}, out, err, false, threadsUpTo(GetParam()));
    EXPECT_EQ(status, 0) << err.str();
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(out.str(), runSimWith({"--seed", "900", "--careers", "70", "--random-plan"}).out);
}

INSTANTIATE_TEST_SUITE_P(Threads, ThreadRefusedTest, testing::Values(0u, 1u, 3u),
                         [](const testing::TestParamInfo<unsigned>& row) { return "after_" + std::to_string(row.param); });

// The same under a real process limit, which the system enforces: root is
// not held to RLIMIT_NPROC, so root runs it as an unprivileged user.
TEST(ThreadLimitTest, UnderAProcessLimitTheCareersAreStillPlayed)
{
    const std::vector<std::string> run100 = {"--seed", "900", "--careers", "100"};
    ProcessSetup setup;
    std::optional<ReachableCopy> reachable;
    if (::geteuid() == 0) {
        reachable.emplace(kSim);
        ASSERT_TRUE(startsAsUnprivilegedUser(*reachable));
        setup = asUnprivilegedUser(*reachable, {"/usr/bin/prlimit", "--nproc=1", reachable->program()});
    } else {
        setup.args = {"/usr/bin/prlimit", "--nproc=1", kSim};
    }
    setup.args.insert(setup.args.end(), run100.begin(), run100.end());
    // LeakSanitizer's check at the exit needs a thread of its own, which the
    // limit refuses too.
    setup.environment.emplace_back("ASAN_OPTIONS", "detect_leaks=0:abort_on_error=1");
    const ProcessResult run = runProcess(setup);
    EXPECT_EQ(run.signal, 0);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, runSimWith(run100).out);
}

} // namespace
} // namespace plovant::sim::test
