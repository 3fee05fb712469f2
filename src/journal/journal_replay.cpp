/*
 * Rebuilds a career from a journal's bytes by playing its days again. restoreJournal parses the
 * bytes and hands the contents to replayJournal, which starts from the snapshot and applies the
 * records in order, with replayDay checking each day against what was recorded. The first day that
 * differs refuses the whole journal.
 */
#include "journal_replay.h"

#include "calendar.h"
#include "headless_race.h"

#include <utility>
#include <variant>

namespace plovant::journal {

namespace {

// Why one day of the journal does not replay, or empty when it does.
std::string replayDay(Career& career, const DayRecord& day)
{
    if (career.over())
        return "comes after the career's end";
    ReplayRandomSource random(day.draws);
    HeadlessMeetRace race(random);
    career.playDay(day.played, race);
    // These checks come after the day has changed the career, so a refused day leaves it altered;
    // replayJournal then drops the whole restored career.
    if (!random.replayedExactly())
        return "does not take the draws it recorded";
    if (dateOf(career.athlete()).dayNumber() != day.dayNumber || dayCheck(career) != day.check)
        return "does not come out as it was played";
    return {};
}

} // namespace

RestoreResult replayJournal(JournalContents contents)
{
    Restored restored;
    // A whole career's history: moved, never copied.
    restored.saved = std::move(contents.snapshot);
    restored.careerPath = std::move(contents.careerPath);
    restored.lastRecordCutShort = contents.lastRecordCutShort;
    restored.wholeBytes = contents.wholeBytes;
    for (const Record& record : contents.records) {
        if (const auto* boxes = std::get_if<BoxesRecord>(&record)) {
            // A tick replaces the boxes whole, so only the last one before a day or the end
            // counts.
            restored.saved.checkBoxes = boxes->boxes;
            ++restored.boxRecordsAtEnd;
            continue;
        }
        // Counts only the ticks after the last day: tick, day, tick, tick ends at 2.
        // JournalKeeper::continueJournal goes on from this number.
        restored.boxRecordsAtEnd = 0;
        const DayRecord& day = std::get<DayRecord>(record);
        const std::string fault = replayDay(restored.saved.career, day);
        // Days are numbered from 1 and ticks are not counted: after two good days, a fault in the
        // next one names day 3.
        if (!fault.empty())
            return RestoreResult{std::nullopt, "the journal's day " + std::to_string(restored.daysReplayed + 1) + " " + fault};
        restored.saved.checkBoxes = day.boxesAfter;
        ++restored.daysReplayed;
    }
    return RestoreResult{std::move(restored), {}};
}

RestoreResult restoreJournal(std::string_view bytes)
{
    JournalRead read = readJournal(bytes);
    if (!read.contents)
        return RestoreResult{std::nullopt, std::move(read.refusal)};
    return replayJournal(std::move(*read.contents));
}

} // namespace plovant::journal
