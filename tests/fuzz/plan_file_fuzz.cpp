// The plan file reader: any bytes give the plan's lines or one line of
// words, and a plan it reads, written back in the documented form, reads
// as the same plan. The same bytes are tried as the undated plan of
// --train, the one list of boxes for every day.

#include "fuzz_checks.h"
#include "sim_options.h"
#include "training_plan.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

namespace {

using plovant::fuzz::require;
using plovant::fuzz::requireOneLineOfWords;
using plovant::sim::PlanLine;

// Writes each line as year/month/day, a space, the boxes and a line end, so a plan for day 2 of
// month 1 in year 1 starts "1/1/2 ".
std::string planText(const std::vector<PlanLine>& lines)
{
    std::string text;
    for (const PlanLine& line : lines)
        text += std::to_string(line.from.year) + "/" + std::to_string(line.from.month) + "/" +
                std::to_string(line.from.day) + " " + plovant::sim::describeBoxes(line.boxes) + "\n";
    return text;
}

// Dates are compared field by field and the order of lines counts; differing sizes return early,
// so the loop never indexes past the end of b.
bool sameLines(const std::vector<PlanLine>& a, const std::vector<PlanLine>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].from.year != b[i].from.year || a[i].from.month != b[i].from.month || a[i].from.day != b[i].from.day ||
            a[i].boxes != b[i].boxes)
            return false;
    }
    return true;
}

void checkDatedPlan(const std::string& bytes)
{
    std::istringstream in(bytes);
    std::string error;
    const auto lines = plovant::sim::parsePlan(in, error);
    if (!lines) {
        // A refusal ends the check here, since there are no lines to inspect or write back.
        requireOneLineOfWords(error);
        return;
    }
    require(error.empty(), "a plan accepted with an error");
    // The shortest line, such as "1/1/2 1", takes 7 bytes and a line end, and the last may lack
    // that end: 15 bytes hold two lines, and 15 / 8 + 1 is 2.
    require(lines->size() <= bytes.size() / 8 + 1, "more lines than the bytes can hold");
    for (std::size_t i = 0; i < lines->size(); ++i) {
        const plovant::CalendarDay& from = (*lines)[i].from;
        require(from.year >= 1 && from.year <= 10 && from.month >= 1 && from.month <= 12 && from.day >= 1 &&
                    from.day <= 30,
                "a date outside the career");
        require(!(plovant::kCareerEnd < from), "a date after the career's end");
        // The comparison is strict, so two lines for one day fail too; the first line has no
        // predecessor to compare.
        require(i == 0 || (*lines)[i - 1].from < from, "dates out of order");
    }
    const std::string written = planText(*lines);
    std::istringstream again(written);
    std::string againError;
    const auto reread = plovant::sim::parsePlan(again, againError);
    // The reread plan is tested before it is dereferenced, so a refused one fails the check as
    // well.
    require(reread && sameLines(*reread, *lines), "a plan written back reads as another plan", written);
}

void checkUndatedPlan(std::string_view bytes)
{
    std::string error;
    // All the bytes go in as a single list, line ends included.
    const auto boxes = plovant::sim::parseBoxList(bytes, error);
    if (!boxes) {
        requireOneLineOfWords(error);
        return;
    }
    const std::string written = plovant::sim::describeBoxes(*boxes);
    std::string againError;
    const auto reread = plovant::sim::parseBoxList(written, againError);
    require(reread && *reread == *boxes, "a box list written back reads as another", written);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Built with an explicit size, so zero bytes inside the input are kept.
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    checkDatedPlan(bytes);
    checkUndatedPlan(bytes);
    return 0;
}
