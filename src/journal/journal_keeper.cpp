/*
 * Writes the journal of the days a career has played since its last save, one record per day or
 * tick of the boxes. beforeDay keeps a copy of the career, and afterDay turns that copy into the
 * snapshot of a new file when none is open, then appends the day; boxesChanged appends ticks made
 * between days. Every write goes through start or append, and a failed one ends in fail, after
 * which the stretch stays without a journal until endStretch clears the flag.
 */
#include "journal_keeper.h"

#include "calendar.h"
#include "career_file.h"
#include "journal_format.h"

#include <utility>

namespace plovant::journal {

JournalKeeper::JournalKeeper(std::string path, RecordingRandomSource& draws)
    : path_(std::move(path)), draws_(draws), clock_([] { return Clock::now(); })
{
}

void JournalKeeper::beforeDay(const Career& career, const TrainingSelection& boxes, const std::string& careerPath)
{
    // Draws made outside a day must not end up in its record, as a replay has to take exactly the
    // recorded ones.
    draws_.forgetDraws();
    dayInProgress_ = true;
    // The career is copied only when this day could begin a stretch. With a file open, its
    // snapshot already stands, and after a failure no file is started.
    if (file_ != nullptr || failedThisStretch_)
        return;
    before_ = career;
    boxesBefore_ = boxes;
    careerPath_ = careerPath;
}

bool JournalKeeper::afterDay(const Career& career, const DayOutcome& outcome, const TrainingSelection& played,
                             const TrainingSelection& boxesNow)
{
    dayInProgress_ = false;
    if (!outcome.advanced || failedThisStretch_) {
        draws_.forgetDraws();
        return true;
    }
    // Without a copy from beforeDay, start is not called and the result is true; when start itself
    // fails, fail has set the flag and the result is false.
    if (file_ == nullptr && (!before_ || !start(*before_, boxesBefore_))) {
        draws_.forgetDraws();
        return !failedThisStretch_;
    }
    before_.reset();
    boxesInARow_ = 0;
    // The day and its record reuse the room of the days before.
    day_.played = played;
    day_.boxesAfter = boxesNow;
    day_.dayNumber = dateOf(career.athlete()).dayNumber();
    day_.check = dayCheck(career);
    // Copied before forgetDraws empties the source; assign keeps the capacity of the vector.
    day_.draws.assign(draws_.draws().begin(), draws_.draws().end());
    draws_.forgetDraws();
    if (!putDayRecord(record_, day_))
        return fail("a day drew more than a journal keeps");
    return append(record_);
}

bool JournalKeeper::boxesChanged(const Career& career, const TrainingSelection& boxes)
{
    // A tick during a day (its race may be open) is in the day's record.
    if (file_ == nullptr || dayInProgress_)
        return true;
    // With 32 tick records in a row, the 33rd change writes a snapshot instead. That snapshot
    // holds the new boxes, so the change needs no record of its own, and start sets the count back
    // to 0.
    if (boxesInARow_ == kMaxBoxRecordsInARow) {
        // The file starts again from here, as short as a new stretch's.
        file_.reset();
        return start(career, boxes);
    }
    ++boxesInARow_;
    putBoxesRecord(record_, boxes);
    return append(record_);
}

bool JournalKeeper::continueStretch(const Career& career, const TrainingSelection& boxes, const std::string& careerPath)
{
    endStretch();
    careerPath_ = careerPath;
    return start(career, boxes);
}

bool JournalKeeper::continueJournal(const std::string& from, const Restored& restored)
{
    endStretch();
    careerPath_ = restored.careerPath;
    std::string error;
    file_ = JournalFile::takeOver(from, restored.wholeBytes, path_, error);
    if (file_ == nullptr)
        return start(restored.saved.career, restored.saved.checkBoxes);
    // The limit counts ticks already in the file: a journal ending in 30 of them takes two more
    // before it starts again.
    boxesInARow_ = restored.boxRecordsAtEnd;
    return true;
}

bool JournalKeeper::endStretch()
{
    file_.reset();
    before_.reset();
    draws_.forgetDraws();
    dayInProgress_ = false;
    failedThisStretch_ = false;
    std::string error;
    // The state is already reset here, so a file that cannot be removed is reported without going
    // through fail, and the next stretch may still start.
    if (!removeJournalFile(path_, error)) {
        failure_ = error;
        return false;
    }
    return true;
}

bool JournalKeeper::syncPending()
{
    std::string error;
    if (file_ == nullptr || file_->syncPending(clock_(), error))
        return true;
    return fail(error);
}

bool JournalKeeper::start(const Career& career, const TrainingSelection& boxes)
{
    const std::string bytes = journalStart(careerPath_, careerfile::SavedCareer{career, boxes, std::nullopt});
    if (bytes.empty())
        return fail("the career's file name is too long to keep in a journal");
    std::string error;
    file_ = JournalFile::create(path_, bytes, error);
    boxesInARow_ = 0;
    return file_ != nullptr || fail(error);
}

bool JournalKeeper::append(const std::string& record)
{
    std::string error;
    if (file_->append(record, clock_(), error))
        return true;
    return fail(error);
}

// Drops the file and the kept career, so that later days pass through afterDay without a write. It
// returns false so that callers can hand its result straight on.
bool JournalKeeper::fail(const std::string& error)
{
    file_.reset();
    before_.reset();
    failedThisStretch_ = true;
    failure_ = error;
    return false;
}

} // namespace plovant::journal
