#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#ifdef __linux__
#include "mapped_tail.h"
#endif

namespace plovant::journal {

// A journal's bytes, read only from a regular file (not a link, a folder, a
// pipe or a device) of at most kMaxJournalBytes. On failure `error` says why.
std::optional<std::string> readJournalFile(const std::string& path, std::string& error);

// The journal being written. Each record goes to the system as soon as it
// is appended (into the file's mapped pages on Linux, with one write(2)
// elsewhere), so a killed game loses nothing it appended; the disk is synced at most about once a second, so a power cut
// loses about a second of play at most and a run of days at full speed is
// not held up by the disk.
class JournalFile {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration kSyncInterval = std::chrono::seconds(1);

    // Writes `start` whole to `path` (a new file renamed over any old one, so
    // the path never holds half a snapshot) and opens it for appending.
    static std::unique_ptr<JournalFile> create(const std::string& path, std::string_view start, std::string& error);
    // Takes over the journal at `from` as the one at `path`: cut to its
    // first `wholeBytes` (what a crash cut short goes), renamed, opened for
    // appending.
    static std::unique_ptr<JournalFile> takeOver(const std::string& from, std::size_t wholeBytes, const std::string& path,
                                                 std::string& error);
    JournalFile(const JournalFile&) = delete;
    JournalFile& operator=(const JournalFile&) = delete;
    // Syncs what is not yet synced and closes the file.
    ~JournalFile();

    // Appends a record; syncs too when the last sync is kSyncInterval old.
    bool append(std::string_view record, Clock::time_point now, std::string& error);
    // Syncs writes not synced yet (the caller's timer, a second after them).
    bool syncPending(Clock::time_point now, std::string& error);
    bool hasUnsyncedWrites() const { return unsynced_; }

private:
    JournalFile(int fd, Clock::time_point synced) : fd_(fd), synced_(synced) {}
    // The file at `path`, whose whole records end at `wholeBytes`, opened.
    static std::unique_ptr<JournalFile> opened(const std::string& path, std::size_t wholeBytes, std::string& error);
    bool sync(Clock::time_point now, std::string& error);

    int fd_;
#ifdef __linux__
    std::unique_ptr<MappedTail> tail_;
#endif
    Clock::time_point synced_;
    bool unsynced_ = false;
};

// Removes the journal at `path`; a journal that is not there is no failure.
bool removeJournalFile(const std::string& path, std::string& error);

} // namespace plovant::journal
