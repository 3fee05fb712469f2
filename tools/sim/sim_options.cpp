/*
 * Turns the command line into a SimOptions, parses the text of a plan file, and holds the help
 * text. parseOptions walks the arguments once, looks each name up in one table, converts its value
 * with the small parsers here, and checks the combinations after the last argument, so the order
 * of options does not matter to those checks. It opens no file: it keeps the paths, and parsePlan
 * gets its stream from the caller later. Every parser reports failure the same way, with an empty
 * optional and a message, and the first failure ends the parse.
 */
#include "sim_options.h"

#include "shown_text.h"

#include <algorithm>
#include <limits>
#include <map>

namespace plovant::sim {

namespace {

// Held as 64 bits to serve as parseDecimal's limit; a seed that passes it fits the 32-bit seed
// field without loss.
constexpr std::uint64_t kMaxSeed = std::numeric_limits<std::uint32_t>::max();

// Plain decimal digits only: no sign, no spaces, nothing after them.
std::optional<std::uint64_t> parseDecimal(std::string_view text, std::uint64_t max)
{
    // Without this check the loop would not run and an empty text, as in "--seed=", would read as
    // 0.
    if (text.empty())
        return std::nullopt;
    // The limit is tested after each digit, so value is at most max before the next
    // multiplication. The limits used in this code are tiny next to 64 bits, so value * 10 + 9
    // cannot wrap however long the text is. With max 1000, "1001" goes 1, 10, 100, 1001 and is
    // refused at the last digit. Leading zeros are accepted: "007" gives 7.
    std::uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        if (value > max)
            return std::nullopt;
    }
    return value;
}

// Narrows the view from both ends without copying; the result points into the caller's text and
// lives no longer than it. A text of blanks only comes back empty, which parsePlan uses to skip a
// line.
std::string_view trimmed(std::string_view text)
{
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// A piece of a bad line to show in the one-line message: short, and with
// control characters (a stray carriage return, say) and bytes that are not
// UTF-8 escaped.
std::string quoted(std::string_view text)
{
    // Counts bytes of the raw text, before shownText escapes them, so the text shown can be longer
    // than this.
    constexpr std::size_t kShown = 40;
    std::size_t cut = std::min(text.size(), kShown);
    // Never half a UTF-8 character: back off its continuation bytes.
    while (cut < text.size() && cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xc0) == 0x80)
        --cut;
    // Escaping comes after the cut, so the cut cannot fall in the middle of an escape.
    const std::string shown = shownText(text.substr(0, cut));
    return cut < text.size() ? shown + "..." : shown;
}

// Runs of spaces and tabs count as one separator, so no empty word is produced, even for leading
// or trailing blanks. The words are views into `text`: parsePlan must finish with them before its
// next getline overwrites the line.
std::vector<std::string_view> splitWords(std::string_view text)
{
    std::vector<std::string_view> words;
    std::size_t pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t'))
            ++pos;
        const std::size_t start = pos;
        while (pos < text.size() && text[pos] != ' ' && text[pos] != '\t')
            ++pos;
        // At trailing blanks the second loop does not move and pos equals start: there is no word
        // to add.
        if (pos > start)
            words.push_back(text.substr(start, pos - start));
    }
    return words;
}

// Writes the numbers without padding, the form parseDate reads: 4/6/10, not 04/06/10.
std::string dateText(const CalendarDay& date)
{
    return std::to_string(date.year) + "/" + std::to_string(date.month) + "/" + std::to_string(date.day);
}

// Splits on the first two slashes, then checks the ranges from year to day, so the message names
// the first part that is out of range. `error` is written only on failure. It serves both the plan
// file's dates and --save-at.
std::optional<CalendarDay> parseDate(std::string_view text, std::string& error)
{
    std::array<std::int32_t, 3> parts{};
    std::size_t start = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // The first two parts end at the next slash, the third at the end of the text. For
        // "4/6/10" the slashes are at 1 and 3 and the last part is taken from 4 to 6. In "1/2/3/4"
        // the third part is "3/4", which parseDecimal refuses because of its slash. A missing
        // slash gives npos and is refused as well.
        const std::size_t slash = i + 1 < parts.size() ? text.find('/', start) : text.size();
        const auto number = slash == std::string_view::npos
                                ? std::nullopt
                                : parseDecimal(text.substr(start, slash - start), 1000000);
        if (!number) {
            error = "expected a date YEAR/MONTH/DAY, got \"" + quoted(text) + "\"";
            return std::nullopt;
        }
        // The limit of 1000000 given to parseDecimal makes this narrowing lossless; the real
        // ranges are checked below, with messages of their own.
        parts[i] = static_cast<std::int32_t>(*number);
        start = slash + 1;
    }
    // The career ends partway through its last year, so a date can have each part in range and
    // still be too late. That is why the comparison with kCareerEnd comes last, once the parts are
    // known to be valid.
    const CalendarDay date{parts[0], parts[1], parts[2]};
    if (date.year < 1 || date.year > kLastYear)
        error = "year " + std::to_string(date.year) + " is outside the career (1 to 10)";
    else if (date.month < 1 || date.month > kMonthsPerYear)
        error = "month " + std::to_string(date.month) + " is outside 1 to 12";
    else if (date.day < 1 || date.day > kDaysPerMonth)
        error = "day " + std::to_string(date.day) + " is outside 1 to 30 (every month has 30 days)";
    else if (kCareerEnd < date)
        error = dateText(date) + " comes after the career ends on " + dateText(kCareerEnd);
    else
        return date;
    // Reached only from the four range branches above, each of which has set `error`.
    return std::nullopt;
}

// Identifies an option whatever its spelling: -h and --help share one value, as do -j and --jobs.
// parseOptions detects repeats by this value, so "-j 2 --jobs 4" is refused as given twice.
enum class OptionId {
    Help, Version, Seed, Train, Plan, RandomPlan, Careers, Jobs, Json, Trace, Chart, From, SaveAt, Language,
    Coach, CoachCareers, CoachPlan
};

// What parseOptions must know before it reaches an option's own case. takesValue covers one value
// only; --save-at takes its second one, the file name, in its case of the switch.
struct OptionEntry {
    OptionId id;
    bool takesValue;
};

// The one list of accepted spellings, built on the first call and shared afterwards; optionNames
// reads it too. A new option needs an entry here, an OptionId, a case in parseOptions' switch and
// its lines in helpText. An entry without a case would be accepted and have no effect.
const std::map<std::string, OptionEntry, std::less<>>& optionTable()
{
    static const std::map<std::string, OptionEntry, std::less<>> table{
        {"--help", {OptionId::Help, false}},     {"-h", {OptionId::Help, false}},
        {"--version", {OptionId::Version, false}},
        {"--seed", {OptionId::Seed, true}},      {"--train", {OptionId::Train, true}},
        {"--plan", {OptionId::Plan, true}},      {"--random-plan", {OptionId::RandomPlan, false}},
        {"--careers", {OptionId::Careers, true}}, {"--json", {OptionId::Json, false}},
        {"--jobs", {OptionId::Jobs, true}},      {"-j", {OptionId::Jobs, true}},
        {"--trace", {OptionId::Trace, true}},    {"--chart", {OptionId::Chart, true}},
        // Saved careers.
        {"--from", {OptionId::From, true}},      {"--save-at", {OptionId::SaveAt, true}},
        // The chart's language.
        {"--language", {OptionId::Language, true}},
        // The coach.
        {"--coach", {OptionId::Coach, false}},    {"--coach-careers", {OptionId::CoachCareers, true}},
        {"--coach-plan", {OptionId::CoachPlan, true}},
    };
    return table;
}

// Only `text` is folded to lower case, so `suffix` must be given in lower case. "RUN.SVG" matches
// ".svg". The folding covers A to Z alone and does not depend on the locale.
bool endsWithNoCase(std::string_view text, std::string_view suffix)
{
    if (text.size() < suffix.size())
        return false;
    // Cannot go below zero: shorter texts have returned already.
    text = text.substr(text.size() - suffix.size());
    for (std::size_t i = 0; i < suffix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != suffix[i])
            return false;
    }
    return true;
}

// Leaves `options` empty, which is how a caller tells a failure from a success; a success carries
// an empty message.
ParsedOptions failure(std::string message)
{
    return ParsedOptions{std::nullopt, std::move(message)};
}

// Saved careers play one career and go on from one career: a run of many
// has no one state to save or to start from.
std::optional<std::string> checkSavedCareerOptions(const SimOptions& options)
{
    // --careers 1 is the same as the default and passes; only a count above 1 conflicts.
    if (options.careers > 1 && options.saveAt)
        return "--save-at saves one career; it cannot be used with --careers above 1";
    // No value means no objection, here and in the other checks that return an optional message.
    return std::nullopt;
}

// The coach's options: --coach, its budget and the file for its best plan.
std::optional<std::string> parseCoachOption(OptionId id, const std::string& name, const std::string& value, SimOptions& options)
{
    // Only the three coach options are passed in by parseOptions; `value` is empty for --coach,
    // which takes none. The default branch leaves `options` untouched.
    switch (id) {
    case OptionId::Coach:
        options.coach = true;
        break;
    case OptionId::CoachCareers: {
        const auto budget = parseDecimal(value, kMaxCoachBudget);
        // parseDecimal has refused anything above the maximum; the minimum has to be checked here.
        if (!budget || *budget < kMinCoachBudget)
            return name + " " + quoted(value) + ": the coach's budget is a whole number of futures from " +
                   std::to_string(kMinCoachBudget) + " to " + std::to_string(kMaxCoachBudget);
        options.coachBudget = *budget;
        // Recorded apart from the budget, so that --coach-careers without --coach is refused even
        // when the number given equals the default.
        options.coachBudgetGiven = true;
        break;
    }
    case OptionId::CoachPlan:
        if (value.empty())
            return name + " needs a file name";
        options.coachPlanPath = value;
        break;
    default:
        break;
    }
    return std::nullopt;
}

// The coach plays futures of one career and chooses the plan itself.
std::optional<std::string> checkCoachOptions(const SimOptions& options, const std::vector<std::string>& planOptions)
{
    // Without --coach, its two companion options would have no effect, so they are refused rather
    // than ignored. With --coach, the checks below refuse what needs a single career or a plan
    // chosen by the user.
    if (!options.coach) {
        if (options.coachBudgetGiven)
            return "--coach-careers is the coach's budget: it needs --coach";
        if (!options.coachPlanPath.empty())
            return "--coach-plan writes the coach's plan: it needs --coach";
        return std::nullopt;
    }
    if (options.careers > 1)
        return "--coach plays its own futures; it cannot be used with --careers above 1 (its budget is --coach-careers)";
    if (!options.tracePath.empty())
        return "--coach plays many futures; it cannot be used with --trace, which records one career";
    if (!options.chartPath.empty())
        return "--coach plays many futures; it cannot be used with --chart, which draws one career";
    if (options.saveAt)
        return "--coach plays many futures; it cannot be used with --save-at, which saves one career";
    // planOptions holds the names in command-line order, so the message names the first plan
    // option given.
    if (!planOptions.empty())
        return "--coach chooses the plan itself; it cannot be used with " + planOptions.front();
    return std::nullopt;
}


} // namespace

// Walks the commas: for "2,3,6" the items start at 0, 2 and 4, and the one without a comma after
// it ends the loop. An empty item, as in "2," or "2,,3", is refused, since parseDecimal takes no
// empty text. Spaces are refused too. A repeated number ticks the same box again and changes
// nothing.
std::optional<TrainingSelection> parseBoxList(std::string_view text, std::string& error)
{
    // Value-initialised, so every box starts unticked; "-" returns it as it is.
    TrainingSelection boxes{};
    if (text == "-")
        return boxes;
    if (text.empty()) {
        error = "an empty box list (use - for no box)";
        return std::nullopt;
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        const std::string_view item = text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        const auto box = parseDecimal(item, 1000);
        // parseDecimal's limit of 1000 only keeps the number small; this comparison is the real
        // bound, and it must hold before the number is used as an index. The "0 to 7" in the
        // message is written out and has to follow kTrainingItemCount.
        if (!box || *box >= static_cast<std::uint64_t>(kTrainingItemCount)) {
            error = "box \"" + quoted(item) + "\" in \"" + quoted(text) + "\" is not a number from 0 to 7";
            return std::nullopt;
        }
        boxes[static_cast<std::size_t>(*box)] = true;
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    return boxes;
}

// Reads line by line and stops at the first bad one, so a caller gets the whole plan or none of
// it. Blank lines and comments still count in the line numbers of messages. A file without a
// single plan line is valid and gives an empty list.
std::optional<std::vector<PlanLine>> parsePlan(std::istream& in, std::string& error)
{
    std::vector<PlanLine> lines;
    std::string text;
    int lineNumber = 0;
    int previousLineNumber = 0;
    while (std::getline(in, text)) {
        ++lineNumber;
        // A view into `text`: the trimming below moves its ends and leaves the string alone. It is
        // valid until the next getline.
        std::string_view content = text;
        // Editors that save "UTF-8 with BOM" start the file with U+FEFF.
        if (lineNumber == 1 && content.substr(0, 3) == "\xef\xbb\xbf")
            content.remove_prefix(3);
        // A CRLF file's carriage return ends the line; it is not part of it.
        if (!content.empty() && content.back() == '\r')
            content.remove_suffix(1);
        // Measured after the byte-order mark and the carriage return are gone but before the
        // comment is cut, so a long comment counts towards the limit.
        if (content.size() > kMaxPlanLineBytes) {
            error = "line " + std::to_string(lineNumber) + ": longer than " + std::to_string(kMaxPlanLineBytes) + " bytes";
            return std::nullopt;
        }
        // A "#" anywhere starts the comment, so "4/6/10 1 # rest" keeps its date and list. A line
        // holding only a comment becomes empty and is skipped below.
        if (const std::size_t hash = content.find('#'); hash != std::string_view::npos)
            content = content.substr(0, hash);
        content = trimmed(content);
        if (content.empty())
            continue;
        const std::string where = "line " + std::to_string(lineNumber) + ": ";
        const std::vector<std::string_view> words = splitWords(content);
        // The box list must be one word: "1/1/2 3, 4" splits into three words and is refused.
        if (words.size() != 2) {
            error = where + "expected \"YEAR/MONTH/DAY LIST\", got \"" + quoted(content) + "\"";
            return std::nullopt;
        }
        std::string why;
        const auto date = parseDate(words[0], why);
        if (!date) {
            error = where + why;
            return std::nullopt;
        }
        const auto boxes = parseBoxList(words[1], why);
        if (!boxes) {
            error = where + why;
            return std::nullopt;
        }
        // Negating "less than" refuses an equal date as well as an earlier one, so the dates of
        // the result strictly increase.
        if (!lines.empty() && !(lines.back().from < *date)) {
            error = where + dateText(*date) + " does not come after " + dateText(lines.back().from) + " of line " +
                    std::to_string(previousLineNumber) + " (dates must be in order)";
            return std::nullopt;
        }
        lines.push_back({*date, *boxes});
        // Kept separately because blank and comment lines may lie between two plan lines, so the
        // previous date's line is not always lineNumber - 1.
        previousLineNumber = lineNumber;
    }
    // The loop ends at the end of the file and on a read error alike; only bad() tells them apart.
    // Without this check, a plan cut short by an error would pass as complete.
    if (in.bad()) {
        error = "cannot read the file";
        return std::nullopt;
    }
    return lines;
}

// Each pass of the loop settles one option in four steps: separate a value attached to the name,
// look the name up, fetch or refuse a value as its entry says, then convert and store it. Rules
// that involve two options wait until the loop is done.
ParsedOptions parseOptions(const std::vector<std::string>& args, std::uint32_t clockSeed)
{
    SimOptions options;
    // seedGiven stays false here. readFromFile relies on that: it may replace the clock's seed
    // with the one in a career file, but refuses a --seed that differs from it.
    options.seed = clockSeed;
    std::map<OptionId, std::string> given;
    // The plan options seen, in command-line order. Each of them overwrites planKind, so this list
    // is what reveals a conflict afterwards.
    std::vector<std::string> planOptions;

    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> value;
        // Splits at the first "=", so "--plan=a=b" names the file "a=b". Only names starting with
        // "--" are split.
        if (const std::size_t eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name.resize(eq);
        } else if (name.size() > 2 && name.rfind("-j", 0) == 0) {
            // -j4, as make and ninja take it.
            value = name.substr(2);
            name.resize(2);
        }
        const auto found = optionTable().find(name);
        if (found == optionTable().end()) {
            // A lone "-" is reported as an unexpected argument, not as an option.
            if (name.rfind("-", 0) == 0 && name.size() > 1)
                return failure("unknown option " + quoted(name) + " (see --help)");
            return failure("unexpected argument \"" + quoted(name) + "\" (see --help)");
        }
        const OptionEntry entry = found->second;
        if (entry.id == OptionId::Help || entry.id == OptionId::Version) {
            // Help and version return at once: later arguments are not looked at, and the
            // combination checks are skipped. A mistake before them is still reported, because the
            // arguments are taken in order.
            if (value)
                return failure(name + " takes no value");
            (entry.id == OptionId::Help ? options.help : options.version) = true;
            return ParsedOptions{options, {}};
        }
        if (entry.takesValue && !value) {
            // Only a following "--" counts as a missing value. A single dash has to pass, since
            // "--train -" means no box; "--seed -1" passes here too and is then refused by
            // parseDecimal. A value that does start with "--" can be attached with "=".
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0)
                return failure(name + " needs a value (see --help)");
            // Advances i past the value, so that the loop does not take it for an option.
            value = args[++i];
        } else if (!entry.takesValue && value) {
            return failure(name + " takes no value");
        }
        if (given.count(entry.id) != 0)
            return failure(name + " is given twice");
        given[entry.id] = name;

        std::string why;
        switch (entry.id) {
        // Both have returned above; the cases are here so that the switch names every OptionId.
        case OptionId::Help:
        case OptionId::Version:
            break;
        case OptionId::Seed: {
            const auto seed = parseDecimal(*value, kMaxSeed);
            if (!seed)
                return failure("--seed " + quoted(*value) + ": a seed is a whole number from 0 to 4294967295");
            options.seed = static_cast<std::uint32_t>(*seed);
            options.seedGiven = true;
            break;
        }
        case OptionId::Train: {
            const auto boxes = parseBoxList(*value, why);
            if (!boxes)
                return failure("--train: " + why);
            // Fixed is also the default kind, with no box ticked, so a run without a plan option
            // behaves like "--train -".
            options.planKind = PlanKind::Fixed;
            options.fixedBoxes = *boxes;
            planOptions.push_back(name);
            break;
        }
        case OptionId::Plan:
            if (value->empty())
                return failure("--plan needs a file name");
            options.planKind = PlanKind::Dated;
            // Only the name is kept. readInputFiles reads the file later and fills planLines, once
            // the whole command line has been accepted.
            options.planFile = *value;
            planOptions.push_back(name);
            break;
        case OptionId::RandomPlan:
            options.planKind = PlanKind::Random;
            planOptions.push_back(name);
            break;
        case OptionId::Careers: {
            const auto careers = parseDecimal(*value, kMaxCareers);
            // parseDecimal has an upper limit only, so zero is refused here.
            if (!careers || *careers == 0)
                return failure("--careers " + quoted(*value) + ": the number of careers is a whole number from 1 to 1000000");
            options.careers = static_cast<std::uint32_t>(*careers);
            break;
        }
        case OptionId::Jobs: {
            const auto jobs = parseDecimal(*value, kMaxJobs);
            // Zero is refused because options.jobs uses 0 for "not given", meaning one thread for
            // each CPU. The message uses `name`, so it shows -j or --jobs as typed.
            if (!jobs || *jobs == 0)
                return failure(name + " " + quoted(*value) + ": the number of jobs is a whole number from 1 to " +
                               std::to_string(kMaxJobs));
            options.jobs = static_cast<std::uint32_t>(*jobs);
            break;
        }
        case OptionId::Json:
            options.json = true;
            break;
        case OptionId::Trace:
            if (value->empty())
                return failure("--trace needs a file name");
            options.tracePath = *value;
            break;
        case OptionId::Chart:
            if (value->empty())
                return failure("--chart needs a file name");
            // SVG is asked for by the name; anything else is a PNG, whatever it is called.
            options.chartFormat = endsWithNoCase(*value, ".svg") ? ChartFormat::Svg : ChartFormat::Png;
            options.chartPath = *value;
            break;
        // Saved careers: --from FILE, --save-at Y/M/D FILE (a date, then a file).
        case OptionId::From:
            if (value->empty())
                return failure("--from needs a file name");
            options.fromPath = *value;
            break;
        case OptionId::SaveAt: {
            // The date came through the general value step, so i already stands on it, or on the
            // option itself in the form "--save-at=4/6/10".
            const auto date = parseDate(*value, why);
            if (!date)
                return failure("--save-at: " + why);
            // The file name is the argument after the date. For "--save-at 4/6/10 c.json" at index
            // 0, the date moves i to 1 and the file name moves it to 2. The index test must come
            // first, as the two others read args[i + 1].
            if (i + 1 >= args.size() || args[i + 1].empty() || args[i + 1].rfind("--", 0) == 0)
                return failure("--save-at needs a date and a file name: --save-at YEAR/MONTH/DAY FILE");
            options.saveAt = *date;
            options.savePath = args[++i];
            break;
        }
        // The chart's language: the game's own two words for it.
        case OptionId::Coach:
        case OptionId::CoachCareers:
        case OptionId::CoachPlan:
            if (const auto error = parseCoachOption(entry.id, name, value.value_or(""), options))
                return failure(*error);
            break;
        case OptionId::Language:
            // Compared exactly: "JA" or "english" is refused.
            if (*value == "ja")
                options.chartLanguage = ChartLanguage::Japanese;
            else if (*value == "en")
                options.chartLanguage = ChartLanguage::English;
            else
                return failure("--language " + quoted(*value) + ": the language is ja (Japanese) or en (English)");
            break;
        }
    }

    // From here on, all options are known. The order of the checks decides which message is shown
    // when several rules are broken: with --coach and two plan options, the coach's message comes
    // before the one about choosing a single plan.
    if (const auto error = checkSavedCareerOptions(options))
        return failure(*error);
    if (const auto error = checkCoachOptions(options, planOptions))
        return failure(*error);

    // An option given twice was refused in the loop, so two entries here are two different plan
    // options.
    if (planOptions.size() > 1)
        return failure(planOptions[0] + " and " + planOptions[1] + " cannot be used together: choose one plan");
    if (options.careers > 1 && !options.tracePath.empty())
        return failure("--trace records one career; it cannot be used with --careers above 1");
    if (options.careers > 1 && !options.chartPath.empty())
        return failure("--chart draws one career; it cannot be used with --careers above 1");

    return ParsedOptions{options, {}};
}

// In the table's sorted order, so the "--" names come before -h and -j.
std::vector<std::string> optionNames()
{
    std::vector<std::string> names;
    for (const auto& [name, entry] : optionTable())
        names.push_back(name);
    return names;
}

// The limits are written out in the text and do not follow the constants: the 1000000 careers,
// 4096 jobs, 1048576 bytes of a plan file and 4096 bytes of a line must be edited together with
// kMaxCareers, kMaxJobs, kMaxPlanBytes and kMaxPlanLineBytes.
std::string helpText()
{
    // A raw string, printed as laid out here, line breaks included. A closing parenthesis directly
    // followed by a double quote would end it, so the text must not contain that pair.
    return R"(Usage: plovant-sim [options]

Plays PLOVANT careers without a window, with the game's own rules: each
day is one use of the menu command, every meet's race is run to the wall.

Options:
  --seed N         seed of the game's random draws, 0 to 4294967295
                   (default: from the clock; the summary shows it, so any
                   run can be repeated). The same seed and plan give the
                   same career on every run and every platform.
  --train LIST     tick these boxes every day: numbers 0 to 7 separated by
                   commas (2,3,6), or - for none. Without a plan option no
                   box is ticked.
  --plan FILE      tick boxes by date, as the plan file says (below).
  --random-plan    each day tick each box with probability 1/2, from a
                   generator of its own seeded from the seed.
  --careers N      play N careers, 1 to 1000000, with seeds N0, N0+1, ...
                   (wrapping past 4294967295), and sum them up. The
                   summary is the same for any number of jobs.
  -j, --jobs N     play them on N threads, 1 to 4096 (default: one for
                   each CPU the process may run on, as taskset or a
                   container's limit leaves them).
  --json           print the summary as JSON.
  --trace FILE     write the career step by step as JSON Lines (one career).
  --chart FILE     draw the career's stats, fatigue and meets day by day:
                   SVG when FILE ends in .svg, else PNG (one career).
  --from FILE      go on with the career saved in FILE (by the game or by
                   --save-at) to its end, with the plan given; with
                   --careers N, N continuations of it (below).
  --save-at Y/M/D FILE
                   write a career file of the state after the first use
                   that moves the calendar to Y/M/D or past it; the run
                   goes on unchanged. One career.
  --language L     the chart's labels in Japanese (ja, the default) or
                   English (en), as the game's --language; the summary
                   and the trace are the same in either.
  --coach          search training plans for the rest of the career of
                   --from FILE, or for a new career, by playing its
                   futures, and print the best plans with their expected
                   wins (see the coach, below). Not with --careers above 1,
                   --trace, --chart, --save-at or a plan option.
  --coach-careers N
                   the coach's budget: futures played in all, over every
                   plan it tries, 1000 to 1000000000 (default 2000000).
  --coach-plan FILE
                   write the coach's best plan as a plan file for --plan.
  --version        show the version.
  -h, --help       show this text.

Boxes: 0 running, 1 rest, 2 turn practice, 3 kick practice, 4 crawl
practice, 5 underwater practice, 6 form practice, 7 weight training.

Plan file: one line "YEAR/MONTH/DAY LIST" per change, e.g.
    # build speed first, then rest before the nationals
    1/1/2   3,4,7
    4/6/10  1
    4/6/21  2,6
From the use that moves the calendar to a line's date (or past it) on, its
boxes are ticked, until the next line's date. Before the first line's date
no box is ticked. "#" starts a comment; blank lines are skipped; dates run
in strictly increasing order, months 1 to 12, days 1 to 30, from 1/1/1 to
10/8/1, the day the career ends. A meet takes two days, so the day after a
meet is never moved to: its line counts from the use after.

Coach: from --from FILE, each future goes on from the career as saved;
without it, each future is a new career drawing its own athlete (and
--seed keys the futures' draws). Every plan meets the same races in
future k: each future's start and each of its meets draw from streams of
their own. The best plans are played again on futures no step of the
search saw, and shown with the expected wins and their 95% interval, the
difference to the best plan on the same futures, the chance of winning
each meet still to come and the epilogues. The result depends on the seed
and the budget only, never on the jobs.

--from FILE --careers N plays N continuations of the saved career, seeds
N0, N0+1, ... (the file's own generators serve one continuation only).

Trace: one JSON object a line, "event" first:
  draw   n, value: every R(n) the game draws, in order
  start  the athlete after creation (the date, the stats, kickPower ...
         formSkill, menuFlags, wins, nationalTeam, mes1, mes2, menuEnabled)
  setup  after each race set-up: meetName, rivalBase, raceLength,
         lastLane, lanes (lanes 0 to lastLane, the twelve columns each)
  tick   after each tick: tick (1, 2, ...), rank, staminaPercent, rescued,
         lanes
  meet   after each meet's race: meetName, rank
  day    the record at the end of each use, the fields of start
In order: 6 draws (the athlete), start, 7 draws, setup and one tick (the
hidden start-up race); then for each use: on a meet day its draws, setup,
ticks and meet; then day.

Races: a race ends only when the athlete reaches the wall. An athlete who
has gone 200 ticks without a new best progress is rescued: from then on
each tick moves at least raceLength/400, so every race ends (the README's
"Every race ends" gives the bound). The summary counts the races in which
the rescue applied.

Summary: the seeds, the plan, the career itself when there is one (final
record and every race), the wins histogram, the epilogues reached, races,
mean place, wins and rescues at each kind of meet, and the mean and
longest race in ticks.

Files: a plan file is a regular file of at most 1048576 bytes and lines of
at most 4096 bytes; a UTF-8 byte-order mark at its start is skipped. The
trace and chart are written to a new file in the same folder and renamed
over FILE only when complete: an existing file is replaced whole or left as
it was. The trace, chart, plan and standard output (when it is a file) must
all be different files.

Career files (--from, --save-at): the career as the game saves it, UTF-8
JSON with "format": "plovant-career" and "version": 2 first. plovant-sim's
own files add its generators' state, so a run continued from one gives,
from that day on, the trace and summary of the run never interrupted; it
then goes on from that file's seed (a different --seed is refused). A file
the game saved has none: the run seeds as --seed says.

Exit status: 0 after a run, 2 for bad options or files (nothing is run and
nothing written), 1 if writing the trace, the chart or the summary failed
(standard output full or closed too), with one line on stderr saying why.
)";
}

} // namespace plovant::sim
