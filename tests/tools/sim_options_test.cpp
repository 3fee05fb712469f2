// The command line and plan files: every kind of bad input stops the program
// with status 2 and one line on stderr before anything is played or written.

#include "career_runner.h"
#include "career_summary.h"
#include "json_text.h"
#include "shown_text.h"
#include "sim_options.h"
#include "sim_test_support.h"
#include "training_plan.h"

#include <QByteArray>
#include <QDir>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <sstream>

namespace plovant::sim::test {
namespace {

// "@DIR" in an argument stands for a fresh temporary folder and "@PLAN" for a
// plan file in it holding `plan`.
struct BadInput {
    // Becomes the last part of the test's name, so it has to be unique within the table and made
    // of letters, digits and underscores, which is what GoogleTest accepts.
    const char* name;
    // The arguments without the program's own name. They are kept apart as separate strings, so a
    // value such as " 3" or one with a newline needs no shell quoting.
    std::vector<std::string> args;
    // Null means no plan file is written, which is different from an empty one. A row that uses
    // "@PLAN" has to give text here.
    const char* plan;
    const char* says; // a part of the message that pins the cause
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadInput. Without it a failing row would be reported as a dump of the struct's raw bytes.
void PrintTo(const BadInput& row, std::ostream* os)
{
    *os << row.name;
}

// Lists the names directly inside `dir`, folders included, without descending or looking at
// contents. Two calls can therefore tell that a file appeared or vanished, but not that one was
// rewritten.
std::vector<std::string> sortedEntries(const QString& dir)
{
    std::vector<std::string> names;
    for (const QString& name : QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
        names.push_back(name.toStdString());
    // Sorted by byte value, so that comparing two lists does not depend on the order QDir chooses.
    std::sort(names.begin(), names.end());
    return names;
}

class BadInputTest : public testing::TestWithParam<BadInput> {};

// The same checks run for each row of kBadInputs; a row supplies just the arguments, the plan text
// and the part of the message to look for. A new kind of bad input therefore needs a new row and
// no new code.
TEST_P(BadInputTest, StopsWithStatusTwoAndOneLineBeforeAnythingRuns)
{
    const BadInput& row = GetParam();
    // The folder is deleted when `dir` goes out of scope, so each row starts from an empty one and
    // cannot see files of another row.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string dirPath = dir.path().toStdString();
    const std::string planPath = dirPath + "/plan.txt";
    if (row.plan != nullptr)
        writeWholeFile(planPath, row.plan);
    // A copy, because the row belongs to the test parameter and is const, while the tokens have to
    // be replaced by paths that exist only now.
    std::vector<std::string> args = row.args;
    for (std::string& arg : args) {
        // With a folder /tmp/x, "@DIR/./out.json" becomes "/tmp/x/./out.json" and "@PLAN" becomes
        // "/tmp/x/plan.txt". Neither token is part of the other, so their order does not matter.
        for (const auto& [token, value] : {std::pair{"@PLAN", planPath}, std::pair{"@DIR", dirPath}}) {
            // The search starts again from the front after each replacement, so it ends only
            // because the path put in does not itself contain the token.
            for (std::size_t at = arg.find(token); at != std::string::npos; at = arg.find(token))
                arg.replace(at, std::string(token).size(), value);
        }
    }
    // Taken after the plan file is written, so plan.txt is in both lists and only what the run
    // itself adds or removes makes them differ.
    const std::vector<std::string> before = sortedEntries(dir.path());

    const SimRun run = runSimWith(args);

    EXPECT_EQ(run.status, kExitBadInput);
    EXPECT_EQ(run.out, "") << "nothing is played, so no summary";
    // An assertion and not an expectation: back() on an empty string is undefined, so the test has
    // to stop here if there is no message.
    ASSERT_FALSE(run.err.empty());
    EXPECT_EQ(run.err.back(), '\n');
    // Together with the check that the last character is a newline, a count of one means that the
    // message is a single finished line.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    // The row plan_line_long_with_a_carriage_return puts bare carriage returns in the middle of a
    // bad line; quoting that line unchanged would let them through to the terminal.
    EXPECT_EQ(run.err.find('\r'), std::string::npos) << "a carriage return would break the line";
    // rfind with position 0 can match only at the very start, so this tests for a prefix without
    // searching the rest of the message.
    EXPECT_EQ(run.err.rfind("plovant-sim: ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find(row.says), std::string::npos) << run.err;
    // This matters most for chart_unwritable_after_a_trace: t.jsonl could be written but the chart
    // could not, and the folder still has to end up without a trace.
    EXPECT_EQ(sortedEntries(dir.path()), before) << "no trace or chart is left behind";
}

const BadInput kBadInputs[] = {
    {"unknown_option", {"--fast"}, nullptr, "unknown option --fast"},
    {"unknown_short_option", {"-x"}, nullptr, "unknown option -x"},
    {"stray_argument", {"7"}, nullptr, "unexpected argument \"7\""},
    {"option_given_twice", {"--seed", "1", "--seed", "2"}, nullptr, "--seed is given twice"},
    {"flag_with_a_value", {"--json=yes"}, nullptr, "--json takes no value"},
    {"seed_without_value", {"--seed"}, nullptr, "--seed needs a value"},
    {"seed_followed_by_option", {"--seed", "--json"}, nullptr, "--seed needs a value"},
    {"seed_not_a_number", {"--seed", "7x"}, nullptr, "--seed 7x"},
    {"seed_negative", {"--seed", "-1"}, nullptr, "--seed -1"},
    {"seed_above_32_bits", {"--seed", "4294967296"}, nullptr, "0 to 4294967295"},
    {"box_above_seven", {"--train", "2,8"}, nullptr, "box \"8\""},
    {"box_negative", {"--train", "-1"}, nullptr, "box \"-1\""},
    {"box_list_with_a_gap", {"--train", "2,,3"}, nullptr, "box \"\""},
    {"box_list_with_a_space", {"--train", "2, 3"}, nullptr, "box \" 3\""},
    {"box_list_empty", {"--train="}, nullptr, "empty box list"},
    {"two_plans", {"--train", "1", "--random-plan"}, nullptr, "cannot be used together"},
    {"careers_zero", {"--careers", "0"}, nullptr, "from 1 to 1000000"},
    {"careers_above_the_limit", {"--careers", "1000001"}, nullptr, "from 1 to 1000000"},
    {"careers_not_a_number", {"--careers", "ten"}, nullptr, "--careers ten"},
    {"jobs_zero", {"--careers", "9", "-j", "0"}, nullptr, "-j 0: the number of jobs is a whole number from 1 to 4096"},
    {"jobs_zero_joined", {"-j0"}, nullptr, "-j 0: the number of jobs"},
    {"jobs_above_the_limit", {"--jobs", "4097"}, nullptr, "--jobs 4097: the number of jobs"},
    {"jobs_negative", {"-j", "-3"}, nullptr, "-j -3: the number of jobs"},
    {"jobs_not_a_number", {"--jobs=all"}, nullptr, "--jobs all: the number of jobs"},
    {"jobs_without_a_number", {"--careers", "9", "-j"}, nullptr, "-j needs a value"},
    {"jobs_given_twice", {"-j", "2", "--jobs", "3"}, nullptr, "--jobs is given twice"},
    {"trace_with_careers", {"--careers", "2", "--trace", "@DIR/t.jsonl"}, nullptr, "--trace records one career"},
    {"chart_with_careers", {"--careers", "3", "--chart", "@DIR/c.png"}, nullptr, "--chart draws one career"},
    {"trace_without_name", {"--trace="}, nullptr, "--trace needs a file name"},
    {"trace_unwritable", {"--trace", "@DIR/no/such/folder/t.jsonl"}, nullptr, "cannot write the file"},
    {"chart_unwritable", {"--chart", "@DIR/no/such/folder/c.svg"}, nullptr, "cannot write the file"},
    {"one_new_file_spelled_two_ways", {"--trace", "@DIR/./out.json", "--chart", "@DIR/out.json"}, nullptr,
     "are the same file"},
    {"chart_unwritable_after_a_trace", {"--trace", "@DIR/t.jsonl", "--chart", "@DIR/no/such/folder/c.png"}, nullptr,
     "--chart"},
    {"language_unknown", {"--language", "fr"}, nullptr, "--language fr: the language is ja (Japanese) or en (English)"},
    {"language_empty", {"--language="}, nullptr, "--language : the language is ja"},
    {"language_in_capitals", {"--language=EN"}, nullptr, "--language EN: the language"},
    {"language_unknown_with_a_chart", {"--language", "english", "--chart", "@DIR/c.svg"}, nullptr, "--language english"},
    {"language_without_a_word", {"--chart", "@DIR/c.svg", "--language"}, nullptr, "--language needs a value"},
    {"language_given_twice", {"--language", "en", "--language=ja"}, nullptr, "--language is given twice"},
    {"help_with_a_value", {"--help=all"}, nullptr, "--help takes no value"},
    {"version_with_a_value", {"--version=2"}, nullptr, "--version takes no value"},
    {"unknown_option_with_a_newline", {"--fast\nx"}, nullptr, "unknown option --fast\\x0ax"},
    {"plan_missing", {"--plan", "@DIR/none.txt"}, nullptr, "cannot read the file"},
    {"plan_is_a_folder", {"--plan", "@DIR"}, nullptr, "cannot read the file"},
    {"plan_line_of_one_word", {"--plan", "@PLAN"}, "1/1/2 1\n# rest\n1/2/1\n", "line 3: expected \"YEAR/MONTH/DAY LIST\""},
    {"plan_line_of_three_words", {"--plan", "@PLAN"}, "1/1/2 1 2\n", "line 1: expected"},
    {"plan_line_long_with_a_carriage_return", {"--plan", "@PLAN"},
     "1/1/2 1\nこの行は計画ではありません、この行は計画ではありません\r\rx y z\n", "line 2: expected"},
    {"plan_date_not_a_date", {"--plan", "@PLAN"}, "\n1-1-2 1\n", "line 2: expected a date"},
    {"plan_date_of_four_parts", {"--plan", "@PLAN"}, "1/1/2/3 1\n", "line 1: expected a date"},
    {"plan_year_zero", {"--plan", "@PLAN"}, "0/1/1 1\n", "line 1: year 0"},
    {"plan_year_eleven", {"--plan", "@PLAN"}, "11/1/1 1\n", "line 1: year 11"},
    {"plan_month_thirteen", {"--plan", "@PLAN"}, "1/13/1 1\n", "line 1: month 13"},
    {"plan_day_thirty_one", {"--plan", "@PLAN"}, "1/1/31 1\n", "line 1: day 31"},
    {"plan_date_after_the_career", {"--plan", "@PLAN"}, "10/8/2 1\n", "line 1: 10/8/2 comes after the career ends"},
    {"plan_box_above_seven", {"--plan", "@PLAN"}, "1/1/2 1\n1/1/9 9\n", "line 2: box \"9\""},
    {"plan_dates_out_of_order", {"--plan", "@PLAN"}, "1/1/5 1\n# then\n1/1/4 2\n", "line 3: 1/1/4 does not come after 1/1/5 of line 1"},
    {"plan_date_repeated", {"--plan", "@PLAN"}, "2/3/4 1\n2/3/4 2\n", "line 2: 2/3/4 does not come after"},
    {"plan_byte_order_mark_twice", {"--plan", "@PLAN"}, "\xef\xbb\xbf\xef\xbb\xbf" "1/1/2 1\n", "got \"\\xef\\xbb\\xbf1/1/2\""},
    {"plan_line_not_utf8", {"--plan", "@PLAN"}, "1/1/2 1\n1/1/3 \xff\x1b\n", "line 2: box \"\\xff\\x1b\""},
};

// The lambda replaces GoogleTest's running index by the row's name, giving
// Options/BadInputTest.<test>/unknown_option, so a filter on a row keeps working when rows are
// inserted before it.
INSTANTIATE_TEST_SUITE_P(Options, BadInputTest, testing::ValuesIn(kBadInputs),
                         [](const testing::TestParamInfo<BadInput>& row) { return std::string(row.param.name); });

TEST(HelpTest, DocumentsEveryOptionThePlanFileAndTheTraceOnStandardOutput)
{
    for (const char* spelling : {"--help", "-h"}) {
        const SimRun run = runSimWith({spelling});
        EXPECT_EQ(run.status, 0) << spelling;
        EXPECT_EQ(run.err, "");
        // These are plain substring searches over the whole text, so a word may stand anywhere in
        // it. The check that options have proper entries is made by
        // ListsEachOptionOfTheCommandLineAsAnEntryOfItsOwn.
        for (const char* word : {"--seed", "--train", "--plan", "--random-plan", "--careers", "--jobs", "--json", "--trace",
                                 "--chart", "--help", "YEAR/MONTH/DAY", "draw", "start", "setup", "tick", "meet", "day", "rescue",
                                 "raceLength/400", "Exit status"})
            EXPECT_NE(run.out.find(word), std::string::npos) << word;
    }
}

// The spellings an entry of the help's option list starts with: "  --seed N
// text" gives --seed, "  -h, --help  text" gives -h and --help.
std::vector<std::string> helpEntries(const std::string& help)
{
    std::vector<std::string> spellings;
    for (const std::string& line : splitLines(help)) {
        // Exactly two spaces and a hyphen open an entry. A line indented further has a space in
        // third place and is passed over, even if an option is mentioned in it.
        if (line.rfind("  -", 0) != 0)
            continue;
        std::string_view rest = std::string_view(line).substr(2);
        // For "-h, --help  text" the first round takes "-h", sees ", " and drops four characters;
        // the second takes "--help", sees two spaces and stops.
        while (!rest.empty() && rest.front() == '-') {
            const std::size_t end = rest.find_first_of(" ,");
            spellings.emplace_back(rest.substr(0, end));
            // The npos test has to come first: an entry with nothing after its spelling has no end
            // position, and substr would throw when asked to start there.
            if (end == std::string_view::npos || rest.substr(end, 2) != ", ")
                break;
            // Safe to drop two characters past the spelling, since the test above has just found
            // the comma and the space there.
            rest.remove_prefix(end + 2);
        }
    }
    // Duplicates are kept, so an option listed twice in the help makes the comparison with
    // optionNames() fail.
    std::sort(spellings.begin(), spellings.end());
    return spellings;
}

// Each option the command line takes has its own entry in the help, and the
// help lists no option the command line does not take.
TEST(HelpTest, ListsEachOptionOfTheCommandLineAsAnEntryOfItsOwn)
{
    std::vector<std::string> taken = optionNames();
    std::sort(taken.begin(), taken.end());
    // Comparing whole vectors works in both directions: an option without an entry and an entry
    // without an option each make them differ.
    EXPECT_EQ(helpEntries(helpText()), taken);
}

TEST(VersionTest, PrintsTheProgramAndItsVersionAndNothingElse)
{
    const SimRun run = runSimWith({"--version"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, versionText());
    EXPECT_EQ(run.out.rfind("plovant-sim ", 0), 0u) << run.out;
    // Counted over the whole output, so any other text with a full stop in it would fail here as
    // well.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '.'), 2) << "major.minor.patch: " << run.out;
    EXPECT_EQ(run.out.back(), '\n');
}

// Names and values in messages: what is shown for the bytes given.
struct Shown {
    const char* name;
    // A std::string and not a char pointer, because the row "nul" has a zero byte in the middle
    // and a pointer would end the text there.
    std::string given;
    std::string shown;
};

void PrintTo(const Shown& row, std::ostream* os)
{
    *os << row.name;
}

class ShownTextTest : public testing::TestWithParam<Shown> {};

TEST_P(ShownTextTest, ShowsEveryByteOnOneLineOfValidUtf8)
{
    // The expected text is compared byte for byte, so both missing and needless escapes fail.
    EXPECT_EQ(shownText(GetParam().given), GetParam().shown);
    // In JSON the same bytes give a document that parses: Qt's reader
    // refuses a string that is not UTF-8 (IllegalUTF8String).
    std::string json;
    appendJsonString(json, GetParam().given);
    QJsonParseError error;
    // The array brackets are needed because a QJsonDocument holds an array or an object at its
    // root. fromStdString goes by length, so a zero byte would reach the parser and not cut the
    // text short.
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString("[" + json + "]"), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << json;
}

// A backslash is doubled so that the typed text a\x41 cannot be mistaken for an escaped byte. Rows
// pin both sides of a boundary: U+200F is escaped and U+2010 is not, U+202E is and U+202F is not.
// The bytes f4 90 80 80 would be U+110000, one past the last code point, and c0 af is a two-byte
// form of "/", which UTF-8 forbids. Literals such as "\xff" "an" are split because "a" would be
// read as another hex digit.
const Shown kShownTexts[] = {
    {"plain", "plan.txt", "plan.txt"},
    {"japanese", "計画 ぺけら.txt", "計画 ぺけら.txt"},
    {"newline_tab_and_escape", "a\nb\tc\x1b[2J", "a\\x0ab\\x09c\\x1b[2J"},
    {"delete", "a\x7f", "a\\x7f"},
    {"backslash", "a\\x41", "a\\\\x41"},
    {"byte_that_is_not_utf8", "pl\xff" "an", "pl\\xffan"},
    {"character_cut_short", "\xe3\x81", "\\xe3\\x81"},
    {"overlong_slash", "\xc0\xaf", "\\xc0\\xaf"},
    {"surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
    {"above_the_last_code_point", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
    {"four_bytes_valid", "\xf0\x9f\x8f\x8a", "\xf0\x9f\x8f\x8a"},
    {"c1_control", "a\xc2\x85" "b", "a\\xc2\\x85b"},
    {"line_separator", "a\xe2\x80\xa8" "b", "a\\xe2\\x80\\xa8b"},
    {"byte_order_mark", "\xef\xbb\xbf" "1/1/2", "\\xef\\xbb\\xbf1/1/2"},
    {"right_to_left_override", "txt.\xe2\x80\xae" "exe", "txt.\\xe2\\x80\\xaeexe"},
    {"zero_width_space", "a\xe2\x80\x8b" "b", "a\\xe2\\x80\\x8bb"},
    {"right_to_left_mark", "a\xe2\x80\x8f" "b", "a\\xe2\\x80\\x8fb"},
    {"hyphen_after_the_marks_shown_as_it_is", "a\xe2\x80\x90" "b", "a\xe2\x80\x90" "b"},
    {"left_to_right_embedding", "a\xe2\x80\xaa" "b", "a\\xe2\\x80\\xaab"},
    {"narrow_no_break_space_after_the_overrides_shown_as_it_is", "a\xe2\x80\xaf" "b", "a\xe2\x80\xaf" "b"},
    {"word_joiner", "a\xe2\x81\xa0" "b", "a\\xe2\\x81\\xa0b"},
    {"pop_directional_isolate", "a\xe2\x81\xa9" "b", "a\\xe2\\x81\\xa9b"},
    {"nul", std::string("a\0b", 3), "a\\x00b"},
};

INSTANTIATE_TEST_SUITE_P(Messages, ShownTextTest, testing::ValuesIn(kShownTexts),
                         [](const testing::TestParamInfo<Shown>& row) { return std::string(row.param.name); });

// A plan file's text and the lines it gives, as "date boxes" strings.
struct PlanText {
    const char* name;
    const char* text;
    std::vector<std::string> lines;
};

void PrintTo(const PlanText& row, std::ostream* os)
{
    *os << row.name;
}

class PlanParseTest : public testing::TestWithParam<PlanText> {};

TEST_P(PlanParseTest, ReadsDatesAndBoxesSkippingCommentsAndBlanks)
{
    std::istringstream in(GetParam().text);
    std::string error;
    // The result is empty when the text is refused, with the reason in `error`, so it has to be
    // checked before it is dereferenced.
    const auto lines = parsePlan(in, error);
    ASSERT_TRUE(lines) << error;
    std::vector<std::string> shown;
    // describeBoxes gives the boxes in rising order without repeats and "-" for none, which is why
    // "6,2,6" is expected back as "2,6".
    for (const PlanLine& line : *lines)
        shown.push_back(std::to_string(line.from.year) + "/" + std::to_string(line.from.month) + "/" +
                        std::to_string(line.from.day) + " " + describeBoxes(line.boxes));
    EXPECT_EQ(shown, GetParam().lines);
}

// A file without any plan line is valid and gives an empty list. Dates are tried at their last
// allowed values: 1/12/30 is followed directly by 2/1/1, and 10/8/1 is accepted while kBadInputs
// has 10/8/2 refused.
const PlanText kPlanTexts[] = {
    {"empty_file", "", {}},
    {"comments_only", "# nothing yet\n   # indented\n\n", {}},
    {"one_line", "1/1/2 2,3,6\n", {"1/1/2 2,3,6"}},
    {"no_box", "1/1/2 -\n", {"1/1/2 -"}},
    {"boxes_in_any_order_and_repeated", "1/1/2 6,2,6\n", {"1/1/2 2,6"}},
    {"comment_after_a_line", "4/6/10 1 # rest before the nationals\n", {"4/6/10 1"}},
    {"tabs_spaces_and_crlf", "\t1/1/2\t 3,4 \r\n1/1/3   5\r\n", {"1/1/2 3,4", "1/1/3 5"}},
    {"no_newline_at_the_end", "1/1/2 1", {"1/1/2 1"}},
    {"first_and_last_day", "1/1/1 0\n10/8/1 7\n", {"1/1/1 0", "10/8/1 7"}},
    {"across_months_and_years", "1/12/30 1\n2/1/1 2\n2/2/1 3\n", {"1/12/30 1", "2/1/1 2", "2/2/1 3"}},
};

INSTANTIATE_TEST_SUITE_P(Plans, PlanParseTest, testing::ValuesIn(kPlanTexts),
                         [](const testing::TestParamInfo<PlanText>& row) { return std::string(row.param.name); });

// The boxes a dated plan ticks for the use that moves the calendar to each date.
TEST(DatedPlanTest, TicksALinesBoxesFromTheUseThatMovesToItsDate)
{
    // The "-" of the second line is a line in its own right: it clears box 2 from 1/1/6 on, where
    // leaving the line out would keep the box ticked.
    std::istringstream in("1/1/4 2\n1/1/6 -\n1/7/21 1,4   # the day after the local meet\n");
    std::string error;
    const auto lines = parsePlan(in, error);
    ASSERT_TRUE(lines) << error;
    DatedPlan plan(*lines);

    Athlete athlete;
    // The plan is asked while the athlete still stands on the day before, hence day - 1:
    // boxesMovingTo(1, 4) puts the athlete on 1/3 and expects the line of 1/1/4. The helper does
    // not step back over a month, so `day` has to be at least 2. The calls below go forward in
    // time, as a career does.
    const auto boxesMovingTo = [&](std::int32_t month, std::int32_t day) {
        athlete.month = month;
        athlete.day = day - 1;
        return describeBoxes(plan.boxesFor(athlete));
    };
    EXPECT_EQ(boxesMovingTo(1, 2), "-") << "nothing before the first line";
    EXPECT_EQ(boxesMovingTo(1, 3), "-");
    EXPECT_EQ(boxesMovingTo(1, 4), "2");
    EXPECT_EQ(boxesMovingTo(1, 5), "2");
    EXPECT_EQ(boxesMovingTo(1, 6), "-");
    // The day before the third line's date, so the "-" of 1/1/6 still holds more than six months
    // later.
    EXPECT_EQ(boxesMovingTo(7, 20), "-");
    // The meet of 7/20 moves the calendar on to the 21st itself, so the next
    // use moves to the 22nd: the line of the 21st counts from there.
    EXPECT_EQ(boxesMovingTo(7, 22), "1,4");
    athlete.year = 2;
    EXPECT_EQ(boxesMovingTo(1, 1 + 1), "1,4") << "the last line lasts to the end";
}

// A plan with a line for every day of the career plays the career a fixed
// plan of the same boxes plays: the plan keeps its place in the lines right
// across months, years and meets.
TEST(DatedPlanTest, ALineEveryDayPlaysTheCareerOfTheSameBoxesEveryDay)
{
    // Built in calendar order, because parsePlan refuses a date that does not come after the one
    // before it.
    std::string text;
    for (std::int32_t year = 1; year <= kLastYear; ++year) {
        for (std::int32_t month = 1; month <= kMonthsPerYear; ++month) {
            for (std::int32_t day = 1; day <= kDaysPerMonth; ++day) {
                // Leaves just the loop over days. The months left in the last year then stop at
                // their first day, so nothing past the career's end is added, which parsePlan
                // would refuse.
                if (kCareerEnd < CalendarDay{year, month, day})
                    break;
                text += std::to_string(year) + "/" + std::to_string(month) + "/" + std::to_string(day) + " 2,3,6\n";
            }
        }
    }
    std::istringstream in(text);
    std::string error;
    auto lines = parsePlan(in, error);
    ASSERT_TRUE(lines) << error;
    // Guards against a loop that stops early and leaves a nearly empty plan. Nine years of 360
    // days, seven months of 30 and the first of the eighth month give 3240 + 210 + 1 = 3451 lines.
    ASSERT_GT(lines->size(), 3400u);
    DatedPlan daily(std::move(*lines));
    FixedPlan fixed(*parseBoxList("2,3,6", error));
    CareerSummary byDailyPlan;
    CareerSummary byFixedPlan;
    // Both careers use seed 7, so the plan is the one input that differs between them.
    byDailyPlan.add(playCareer(7, daily));
    byFixedPlan.add(playCareer(7, fixed));
    // The label "p" is the same on both sides, so the texts can differ only through the careers
    // played.
    EXPECT_EQ(summaryText(byDailyPlan, "p"), summaryText(byFixedPlan, "p"));
    // The same plan object for a second career starts over from its first line.
    CareerSummary again;
    again.add(playCareer(7, daily));
    EXPECT_EQ(summaryText(again, "p"), summaryText(byFixedPlan, "p"));
}

TEST(OptionsTest, ReadsEveryValueAndDefaultsTheSeedToTheClock)
{
    // The second argument stands in for the clock, which keeps the test repeatable: 4242 must come
    // back as the seed because no --seed is given.
    const ParsedOptions parsed = parseOptions({"--train=0,7", "--careers", "12", "--json"}, 4242);
    ASSERT_TRUE(parsed.options) << parsed.error;
    const SimOptions& o = *parsed.options;
    EXPECT_EQ(o.seed, 4242u);
    // Tells a seed taken from the clock from one typed by the user, which the number alone cannot
    // do.
    EXPECT_FALSE(o.seedGiven);
    EXPECT_EQ(o.planKind, PlanKind::Fixed);
    EXPECT_EQ(describeBoxes(o.fixedBoxes), "0,7");
    EXPECT_EQ(o.careers, 12u);
    EXPECT_TRUE(o.json);

    // The largest values accepted: 4294967295 is 2^32 - 1 and fills 32 bits, and one more career
    // than 1000000 is refused in kBadInputs.
    const ParsedOptions top = parseOptions({"--seed", "4294967295", "--random-plan", "--careers", "1000000"}, 1);
    ASSERT_TRUE(top.options) << top.error;
    EXPECT_EQ(top.options->seed, 4294967295u);
    EXPECT_EQ(top.options->planKind, PlanKind::Random);

    // Still the first command line, which has no jobs option. Zero cannot be confused with a typed
    // value, since "-j 0" is refused.
    EXPECT_EQ(o.jobs, 0u) << "0: one thread for each CPU the process may run on";
    // Covers the value as a separate argument, joined to the short option and after an equals
    // sign, with both limits, 1 and 4096. Only the first pair names its type; the braced ones
    // after it take theirs from it.
    for (const auto& [args, jobs] : {std::pair<std::vector<std::string>, std::uint32_t>{{"-j", "3"}, 3},
                                     {{"-j16"}, 16},
                                     {{"--jobs", "1"}, 1},
                                     {{"--jobs=4096"}, 4096}}) {
        const ParsedOptions withJobs = parseOptions(args, 1);
        ASSERT_TRUE(withJobs.options) << withJobs.error;
        EXPECT_EQ(withJobs.options->jobs, jobs) << args[0];
    }

    // The format follows from the ending of the file name, whatever its case.
    for (const char* name : {"chart.svg", "CHART.SVG"}) {
        const ParsedOptions svg = parseOptions({"--chart", name}, 1);
        ASSERT_TRUE(svg.options) << svg.error;
        EXPECT_EQ(svg.options->chartFormat, ChartFormat::Svg) << name;
    }
    // Anything that does not end in .svg gives PNG, even without an ending; in "chart.svg.out" the
    // .svg in the middle does not count.
    for (const char* name : {"chart.png", "chart", "chart.svg.out"}) {
        const ParsedOptions png = parseOptions({"--chart", name}, 1);
        ASSERT_TRUE(png.options) << png.error;
        EXPECT_EQ(png.options->chartFormat, ChartFormat::Png) << name;
    }
}

} // namespace
} // namespace plovant::sim::test
