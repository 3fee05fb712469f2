/*
 * Turns the coach's advice into a table to read, a JSON object or the text of a plan file. The
 * three share the small formatters at the top, so a figure is rounded in the same way wherever it
 * appears with the same decimals. Plans keep the order of the advice throughout: the first is the
 * best, the one the others are compared with and the one the plan file holds. Advice without plans
 * is valid input for all three.
 */
#include "coach_report.h"

#include "career_summary.h"
#include "json_text.h"
#include "meet_slots.h"

#include <cmath>

namespace plovant::sim {

namespace {

// Numbers are not padded: year 1, month 7, day 5 gives 1/7/5.
std::string dateText(const CalendarDay& date)
{
    return std::to_string(date.year) + "/" + std::to_string(date.month) + "/" + std::to_string(date.day);
}

// Fixed point from a rounded integer, so every platform prints the same.
std::string fixedText(double value, int decimals)
{
    // With 3 decimals, 2.0456 is scaled to 2045.6 and rounded to 2046, which splits into 2 and 46;
    // the padding below makes the fraction 046, so the text is 2.046.
    const double scale = std::pow(10.0, decimals);
    const long long scaled = std::llround(value * scale);
    // The sign is set apart because whole part and remainder are taken separately: -0.5 becomes
    // -500, whose whole part 0 would lose the minus. A value that rounds to 0 prints without one.
    const long long magnitude = scaled < 0 ? -scaled : scaled;
    std::string fraction = std::to_string(magnitude % static_cast<long long>(scale));
    // The remainder is below the scale, so it has at most `decimals` digits and the count of zeros
    // cannot go below 0. This needs at least one decimal, as the remainder 0 is itself one digit.
    fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
    return (scaled < 0 ? "-" : "") + std::to_string(magnitude / static_cast<long long>(scale)) + "." + fraction;
}

std::string winsText(double value) { return fixedText(value, 3); }
// Takes a share of 1, not a percentage: 0.1234 gives 12.3%.
std::string percentText(double share) { return fixedText(share * 100, 1) + "%"; }
std::string intervalText(const Interval& i) { return winsText(i.low) + " to " + winsText(i.high); }

std::string slotName(int slot)
{
    // A slot is an index into meetSlots(), so the numbers in slotsAhead mean something only
    // together with that table.
    const MeetSlot& s = meetSlots()[static_cast<std::size_t>(slot)];
    return "year " + std::to_string(s.year) + " " + meetKindName(s.meet->kind) + " (" + dateText(s.date) + ")";
}

std::string padRight(const std::string& text, std::size_t width)
{
    // Text that fills the width is returned whole rather than cut, so a long label moves the rest
    // of its row to the right.
    return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

constexpr std::size_t kLabelWidth = 34;
constexpr std::size_t kColumnWidth = 24;

void appendRow(std::string& out, const std::string& label, const std::vector<std::string>& cells)
{
    std::string row = padRight(label, kLabelWidth);
    for (const std::string& cell : cells)
        row += padRight(cell, kColumnWidth);
    // The last cell is padded like the others; its trailing spaces are dropped here.
    while (!row.empty() && row.back() == ' ')
        row.pop_back();
    out += row + "\n";
}

// Calls `cell` with each plan and its index and lays the results out from left to right, in the
// order of the headings that appendTable writes. The index lets a row treat plan 1 differently.
template <class Cell>
void appendPlanRow(std::string& out, const std::string& label, const CoachAdvice& advice, Cell cell)
{
    std::vector<std::string> cells;
    for (std::size_t i = 0; i < advice.plans.size(); ++i)
        cells.push_back(cell(advice.plans[i], i));
    appendRow(out, label, cells);
}

std::string headingText(const CoachAdvice& advice, const CoachQuestion& q)
{
    return "coach: plans for " + q.from + " from " + dateText(q.today) + ", seed " + std::to_string(q.seed) + ", budget " +
           std::to_string(q.budget) + " futures\n" + "searched: " + std::to_string(advice.plansTried) + " plans, " +
           std::to_string(advice.futuresPlayed) + " futures played; each plan below on the same " +
           std::to_string(advice.reportFutures) + " fresh futures\n";
}

void appendTable(std::string& out, const CoachAdvice& advice)
{
    std::vector<std::string> names;
    for (std::size_t i = 0; i < advice.plans.size(); ++i)
        names.push_back("plan " + std::to_string(i + 1));
    appendRow(out, "", names);
    appendPlanRow(out, "expected wins", advice, [](const RankedPlan& p, std::size_t) { return winsText(p.tally.meanWins()); });
    appendPlanRow(out, "95% interval", advice, [](const RankedPlan& p, std::size_t) { return intervalText(winsInterval(p.tally)); });
    // Plan 1 is the one compared against, so its own column shows a dash in this row and the next.
    appendPlanRow(out, "against plan 1", advice, [](const RankedPlan& p, std::size_t i) {
        return i == 0 ? std::string("-") : winsText(p.againstBest.meanDifference());
    });
    appendPlanRow(out, "  95% interval", advice, [](const RankedPlan& p, std::size_t i) {
        return i == 0 ? std::string("-") : intervalText(differenceInterval(p.againstBest));
    });
    out += "chance of winning\n";
    for (const int slot : advice.slotsAhead)
        appendPlanRow(out, "  " + slotName(slot), advice,
                      [slot](const RankedPlan& p, std::size_t) { return percentText(p.tally.chanceAt(slot)); });
    out += "epilogues (wins)\n";
    for (int wins = 0; wins <= kMaxWins; ++wins) {
        // A number of wins gets a row if at least one plan ended a future with it; the other plans
        // then show 0.0% there. Numbers that no plan reached are left out to keep the table short.
        bool reached = false;
        for (const RankedPlan& p : advice.plans)
            reached = reached || p.tally.epilogues[static_cast<std::size_t>(wins)] > 0;
        if (reached)
            appendPlanRow(out, "  " + std::to_string(wins), advice,
                          [wins](const RankedPlan& p, std::size_t) { return percentText(p.tally.epilogueShare(wins)); });
    }
}

std::string linesJson(const std::vector<PlanLine>& lines)
{
    std::string json = "[";
    // The comma goes before each element but the first, so no lines at all give a valid empty
    // array.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        json += i == 0 ? "" : ",";
        json += JsonObject().add("from", dateText(lines[i].from)).add("boxes", describeBoxes(lines[i].boxes)).str();
    }
    return json + "]";
}

std::string intervalJson(const Interval& i)
{
    // The figures are added raw because they are already formatted as JSON numbers; quoted, they
    // would reach a reader as strings.
    return JsonObject().addRaw("mean", winsText(i.mean)).addRaw("low", winsText(i.low)).addRaw("high", winsText(i.high)).str();
}

// Builds one plan's object. Unlike the table, it gives chances as shares of 1 with four decimals,
// so what the table shows as 12.3% may be 0.1234 here.
std::string planJson(const RankedPlan& plan, const CoachAdvice& advice)
{
    std::string chances = "[";
    for (std::size_t i = 0; i < advice.slotsAhead.size(); ++i) {
        const MeetSlot& slot = meetSlots()[static_cast<std::size_t>(advice.slotsAhead[i])];
        chances += i == 0 ? "" : ",";
        chances += JsonObject().add("meet", meetKindName(slot.meet->kind)).add("year", slot.year)
                       .addRaw("chance", fixedText(plan.tally.chanceAt(advice.slotsAhead[i]), 4)).str();
    }
    std::string epilogues = "[";
    // Every number of wins from 0 to kMaxWins has its entry, zeros included, because a reader
    // finds the share by its position in the array.
    for (int wins = 0; wins <= kMaxWins; ++wins)
        epilogues += (wins == 0 ? "" : ",") + fixedText(plan.tally.epilogueShare(wins), 4);
    return JsonObject()
        .addRaw("expectedWins", intervalJson(winsInterval(plan.tally)))
        .addRaw("againstBest", intervalJson(differenceInterval(plan.againstBest)))
        .addRaw("chances", chances + "]")
        .addRaw("epilogues", epilogues + "]")
        .add("phases", phasesText(plan, advice.phaseStarts))
        .add("restWhenWarned", plan.candidate.restWhenWarned)
        .addRaw("lines", linesJson(plan.lines))
        .str();
}

} // namespace

std::string phasesText(const RankedPlan& plan, const std::vector<CalendarDay>& starts)
{
    std::string text;
    // Phase i begins at starts[i], so the loop stops at the end of the shorter list.
    for (std::size_t i = 0; i < plan.candidate.phases.size() && i < starts.size(); ++i) {
        // A phase with the same boxes as the one before it is not named again. Phases A, A, B read
        // as A from the first start and B from the third, while A, B, A keeps all three, since
        // just neighbours are compared.
        if (i > 0 && plan.candidate.phases[i] == plan.candidate.phases[i - 1])
            continue;
        text += (text.empty() ? "" : ", ") + describeBoxes(boxesOfMask(plan.candidate.phases[i])) + " from " +
                dateText(starts[i]);
    }
    return text + (plan.candidate.restWhenWarned ? "; rest added on a day the fatigue warning would appear" : "");
}

std::string coachReportText(const CoachAdvice& advice, const CoachQuestion& question)
{
    std::string out = headingText(advice, question);
    // Returns before the table, which would have a heading but no columns.
    if (advice.plans.empty())
        return out + "no plan\n";
    out += "\n";
    appendTable(out, advice);
    out += "\n";
    for (std::size_t i = 0; i < advice.plans.size(); ++i)
        out += "plan " + std::to_string(i + 1) + ": " + phasesText(advice.plans[i], advice.phaseStarts) + " (" +
               std::to_string(advice.plans[i].lines.size()) + " plan lines)\n";
    return out;
}

std::string coachReportJson(const CoachAdvice& advice, const CoachQuestion& question)
{
    // The array is built by hand with the same comma rule as the inner ones, so advice without
    // plans still gives a complete object with an empty array.
    std::string plans = "[";
    for (std::size_t i = 0; i < advice.plans.size(); ++i)
        plans += (i == 0 ? "" : ",") + planJson(advice.plans[i], advice);
    return JsonObject()
               .add("from", question.from)
               .add("date", dateText(question.today))
               .add("seed", question.seed)
               .add("budget", static_cast<std::int64_t>(question.budget))
               .add("plansTried", static_cast<std::int64_t>(advice.plansTried))
               .add("futuresPlayed", static_cast<std::int64_t>(advice.futuresPlayed))
               .add("reportFutures", static_cast<std::int64_t>(advice.reportFutures))
               .addRaw("plans", plans + "]")
               .str() +
           "\n";
}

std::string coachPlanFile(const CoachAdvice& advice, const CoachQuestion& question)
{
    // No plan gives an empty text; the check must come first, as front() needs at least one
    // element.
    if (advice.plans.empty())
        return {};
    const RankedPlan& best = advice.plans.front();
    const Interval wins = winsInterval(best.tally);
    // These lines go into the file with the plan, so that it tells by itself which start, seed and
    // budget it came from and how well it did.
    const std::vector<std::string> comments{
        "plovant-sim --coach: the best plan for " + question.from + " from " + dateText(question.today) + " (seed " +
            std::to_string(question.seed) + ", budget " + std::to_string(question.budget) + ")",
        "expected wins " + winsText(wins.mean) + " (95% " + intervalText(wins) + ") on " +
            std::to_string(advice.reportFutures) + " fresh futures",
        phasesText(best, advice.phaseStarts),
    };
    return planFileText(best.lines, comments);
}

} // namespace plovant::sim
