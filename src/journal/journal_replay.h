#pragma once

#include "career_file.h"
#include "journal_format.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace plovant::journal {

// The career as it was after the journal's last whole record: its boxes as
// they were then, the file it had, and how many days were played again.
struct Restored {
    careerfile::SavedCareer saved;
    std::string careerPath;
    std::size_t daysReplayed = 0;
    bool lastRecordCutShort = false;
    // Where the journal's whole records end, and how many ticks of the
    // boxes come last: what writing on in the same file needs.
    std::size_t wholeBytes = 0;
    std::size_t boxRecordsAtEnd = 0;
};

// Either the career restored, or why the journal gives none, in words.
struct RestoreResult {
    std::optional<Restored> restored;
    std::string refusal;
};

// Plays the journal's days onto its snapshot through the core, each meet
// raced headless from the draws it took. A day that does not come out as it
// was played (another draw asked, a different athlete after it, a day after
// the career's end) refuses the whole journal.
RestoreResult replayJournal(JournalContents contents);

// readJournal, then replayJournal.
RestoreResult restoreJournal(std::string_view bytes);

} // namespace plovant::journal
