#pragma once

#include "career.h"
#include "day_advance.h"
#include "journal_draws.h"
#include "journal_file.h"
#include "journal_format.h"
#include "journal_replay.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace plovant::journal {

// Keeps one game's journal at its path while the career has days not
// saved: the stretch begins with the first such day, whose record follows a
// snapshot of the career as it was before it; each later day and tick of the
// boxes adds a record; a save, a new career, another file or a clean quit
// ends the stretch and removes the file. The game's random source goes
// through `draws`, so a meet's race is written as the draws it took.
//
// A file that cannot be written ends the stretch's journal (play goes on);
// failure() says why, and the next stretch tries again.
class JournalKeeper {
public:
    using Clock = JournalFile::Clock;

    JournalKeeper(std::string path, RecordingRandomSource& draws);
    // A clock of the test's in place of the steady clock.
    void setClock(std::function<Clock::time_point()> clock) { clock_ = std::move(clock); }

    // Before a use of the day's command: the career and boxes as they stand,
    // the snapshot of a stretch that begins with this day.
    void beforeDay(const Career& career, const TrainingSelection& boxes, const std::string& careerPath);
    // After it, before it is shown: `played` are the boxes it used, `boxesNow`
    // the boxes as they stand. A day that did not advance is no record.
    bool afterDay(const Career& career, const DayOutcome& outcome, const TrainingSelection& played,
                  const TrainingSelection& boxesNow);
    // The boxes changed between days; kept only while a stretch goes on.
    bool boxesChanged(const Career& career, const TrainingSelection& boxes);
    // A career restored from a journal: its stretch goes on at once, from a
    // snapshot of it (the journal it came from can then go).
    bool continueStretch(const Career& career, const TrainingSelection& boxes, const std::string& careerPath);
    // The same without a new snapshot: the journal at `from`, which gave the
    // career back, becomes this keeper's and goes on. Where it cannot be
    // taken over, a new snapshot is written instead.
    bool continueJournal(const std::string& from, const Restored& restored);
    // The career was saved or replaced, or the game ends cleanly.
    bool endStretch();

    // The writes of the last second, synced (a timer calls it).
    bool syncPending();
    bool hasUnsyncedWrites() const { return file_ != nullptr && file_->hasUnsyncedWrites(); }
    // A stretch's file is open.
    bool keeping() const { return file_ != nullptr; }
    const std::string& path() const { return path_; }
    // Why the last write failed, or empty.
    const std::string& failure() const { return failure_; }

private:
    bool start(const Career& career, const TrainingSelection& boxes);
    bool append(const std::string& record);
    bool fail(const std::string& error);

    std::string path_;
    RecordingRandomSource& draws_;
    std::function<Clock::time_point()> clock_;
    std::unique_ptr<JournalFile> file_;
    // The career before the day now playing, when it begins a stretch.
    std::optional<Career> before_;
    TrainingSelection boxesBefore_{};
    std::string careerPath_;
    std::size_t boxesInARow_ = 0;
    // The last day and record written, kept for their room.
    DayRecord day_;
    std::string record_;
    bool dayInProgress_ = false;
    bool failedThisStretch_ = false;
    std::string failure_;
};

} // namespace plovant::journal
