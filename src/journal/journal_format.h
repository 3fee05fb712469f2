#pragma once

#include "career.h"
#include "career_file.h"
#include "career_history.h"
#include "day_advance.h"
#include "journal_draws.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace plovant::journal {

// The file: these eight bytes, the version as 4 bytes, then records. Each
// record is framed as its payload's length (4 bytes), a CRC-32 of the length
// and the payload (4 bytes), and the payload, whose first byte says its kind.
// The first record is the snapshot, every later one a day or a tick of the
// boxes. Numbers are little-endian.
inline constexpr std::string_view kMagic = "PLOVJRNL";
inline constexpr std::uint32_t kVersion = 2;

inline constexpr std::size_t kFrameBytes = 8;
// Longer than any name the system gives a file (Linux's PATH_MAX).
inline constexpr std::size_t kMaxPathBytes = 4096;
// A meet's race draws seven numbers for each of its eight lanes; a day that
// drew far more than that is not one the rules played.
inline constexpr std::size_t kMaxDrawsPerDay = 256;
// Ticks of the boxes between two days are kept one by one up to this many;
// the next one starts the file again from a snapshot, so a player who ticks
// and unticks for an hour never makes the file grow without end.
inline constexpr std::size_t kMaxBoxRecordsInARow = 32;

inline constexpr std::size_t kMaxSnapshotPayload = 1 + 4 + kMaxPathBytes + careerfile::kMaxFileBytes;
inline constexpr std::size_t kMaxDayPayload = 1 + 1 + 1 + 4 + 4 + 2 + 8 * kMaxDrawsPerDay;
inline constexpr std::size_t kBoxesPayload = 1 + 1;
// The largest file the game can write: a snapshot as large as a career file
// may be, then a day record for every day of the calendar with the most box
// records before each. Anything larger is refused before it is read.
inline constexpr std::size_t kMaxJournalBytes =
    kMagic.size() + 4 + kFrameBytes + kMaxSnapshotPayload +
    CareerHistory::kMaxDays * (kFrameBytes + kMaxDayPayload) +
    (CareerHistory::kMaxDays + 1) * kMaxBoxRecordsInARow * (kFrameBytes + kBoxesPayload);

// One use of the day's command: the boxes it played with, the boxes as they
// stood once it was shown, and the draws its meet's race took. The date and
// check of the athlete after it let a replay tell a day that came out
// otherwise (another version's rules, a wrong draw) from the day played.
struct DayRecord {
    TrainingSelection played{};
    TrainingSelection boxesAfter{};
    std::int32_t dayNumber = 0;
    std::uint32_t check = 0;
    std::vector<Draw> draws;

    friend bool operator==(const DayRecord&, const DayRecord&) = default;
};

// The player ticked or unticked a box between two days.
struct BoxesRecord {
    TrainingSelection boxes{};

    friend bool operator==(const BoxesRecord&, const BoxesRecord&) = default;
};

using Record = std::variant<DayRecord, BoxesRecord>;

// What a journal holds: the file the career had (empty if it never had
// one), the career and boxes when the unsaved stretch began, what followed.
struct JournalContents {
    std::string careerPath;
    careerfile::SavedCareer snapshot;
    std::vector<Record> records;
    // The last record was cut short (a crash while it was written): left out.
    bool lastRecordCutShort = false;
    // The bytes of the header and the whole records, where the next goes.
    std::size_t wholeBytes = 0;
};

// Either the journal read, or why the bytes are not one, in words.
struct JournalRead {
    std::optional<JournalContents> contents;
    std::string refusal;
};

// The check of a career's athlete after a day, as a day record carries it.
std::uint32_t dayCheck(const Career& career);

// The file's first bytes: the header and the snapshot record. Empty when the
// path is longer than kMaxPathBytes.
std::string journalStart(const std::string& careerPath, const careerfile::SavedCareer& snapshot);
// A record's bytes in place of `out`'s, in the room it already has, so a
// run of days allocates nothing for them. False, and `out` left as it may
// be, for a day of more than kMaxDrawsPerDay draws, which no reader takes.
bool putDayRecord(std::string& out, const DayRecord& day);
void putBoxesRecord(std::string& out, const TrainingSelection& boxes);
// The same as new strings; empty for a day putDayRecord refuses.
std::string dayRecordBytes(const DayRecord& day);
std::string boxesRecordBytes(const TrainingSelection& boxes);

// Any bytes at all: a journal whose every record is whole, or a refusal.
JournalRead readJournal(std::string_view bytes);

} // namespace plovant::journal
