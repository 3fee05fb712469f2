/*
 * Keeps one journal open and gets its records to the disk. create and takeOver each put a file
 * under its final name first and then meet in opened, which gets the descriptor and starts the
 * sync clock. Records then go through a mapped tail on Linux and through plain writes elsewhere.
 * append marks the journal unsynced; sync, reached from append, syncPending or the destructor,
 * clears the mark.
 */
#include "journal_file.h"

#include "input_file.h"
#include "journal_format.h"
#include "output_file.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace plovant::journal {

namespace {

#ifdef _WIN32
int openForAppending(const std::string& path)
{
    // Without _O_BINARY Windows would write each 0x0A byte as two, and the records' lengths and
    // checksums would no longer fit.
    return ::_open(path.c_str(), _O_WRONLY | _O_APPEND | _O_BINARY);
}
long long writeSome(int fd, const char* data, std::size_t size)
{
    return ::_write(fd, data, static_cast<unsigned>(size));
}
int syncToDisk(int fd)
{
    return ::_commit(fd);
}
int closeFile(int fd)
{
    return ::_close(fd);
}
#elif defined(__linux__)
// Read and write, for the mapping; not appending, which would keep
// posix_fallocate from allocating where a file system cannot do it itself.
int openForAppending(const std::string& path)
{
    // No O_CREAT: the file must be there already. O_NOFOLLOW refuses a link as the last part of
    // the path.
    return ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
}
int closeFile(int fd)
{
    return ::close(fd);
}
#else
int openForAppending(const std::string& path)
{
    return ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NOFOLLOW);
}
long long writeSome(int fd, const char* data, std::size_t size)
{
    return ::write(fd, data, size);
}
int syncToDisk(int fd)
{
    return ::fdatasync(fd);
}
int closeFile(int fd)
{
    return ::close(fd);
}
#endif

#ifndef __linux__
// The whole record, however the system splits the write.
bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const long long written = writeSome(fd, bytes.data(), bytes.size());
        // An interrupted write took nothing, so the same bytes are tried again.
        if (written < 0 && errno == EINTR)
            continue;
        // Zero counts as failure too, or the loop might never end.
        if (written <= 0)
            return false;
        // Of 100 bytes with 60 written, the last 40 go in the next turn.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}
#endif

} // namespace

std::optional<std::string> readJournalFile(const std::string& path, std::string& error)
{
    std::error_code ec;
    // symlink_status looks at the link itself, where status would follow it to its target.
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec))) {
        error = "the journal is a link, which the game never makes";
        return std::nullopt;
    }
    return readInputFile(path, kMaxJournalBytes, error);
}

std::unique_ptr<JournalFile> JournalFile::create(const std::string& path, std::string_view start, std::string& error)
{
    // The snapshot goes to disk before its name: a crash leaves the old
    // journal, or none, or the whole new one.
    const std::unique_ptr<OutputFile> output = OutputFile::open(path, error);
    // write gives no reason of its own, so an empty `error` gets the general text below.
    if (output == nullptr || !output->write(start) || !output->commit(error)) {
        if (error.empty())
            error = "cannot write the journal";
        return nullptr;
    }
    return opened(path, start.size(), error);
}

std::unique_ptr<JournalFile> JournalFile::takeOver(const std::string& from, std::size_t wholeBytes, const std::string& path,
                                                   std::string& error)
{
    std::error_code ec;
#ifndef __linux__
    // Most journals end whole: no cut for the file system to journal. (The
    // mapped tail writes its zeros over what a crash left instead.)
    if (std::filesystem::file_size(from, ec) != wholeBytes && !ec)
        std::filesystem::resize_file(from, wholeBytes, ec);
#endif
    // A failed size check or cut leaves its error in `ec` and stops the rename, so the journal
    // stays at `from`.
    if (!ec)
        std::filesystem::rename(from, path, ec);
    if (ec) {
        error = ec.message();
        return nullptr;
    }
    return opened(path, wholeBytes, error);
}

std::unique_ptr<JournalFile> JournalFile::opened(const std::string& path, std::size_t wholeBytes, std::string& error)
{
    const int fd = openForAppending(path);
    if (fd < 0) {
        error = systemReason(errno);
        return nullptr;
    }
    std::unique_ptr<JournalFile> file(new JournalFile(fd, Clock::now()));
#ifdef __linux__
    file->tail_ = std::make_unique<MappedTail>(fd, wholeBytes);
#else
    // Appending mode puts each write at the end of the file, which create or takeOver has already
    // left at this size.
    static_cast<void>(wholeBytes);
#endif
    return file;
}

JournalFile::~JournalFile()
{
    // A destructor has nobody to report to, so a failure of this last sync is dropped.
    std::string ignored;
    if (unsynced_)
        sync(Clock::now(), ignored);
#ifdef __linux__
    // The tail was built on this descriptor; left to the members' own destruction, it would go
    // only after the close.
    tail_.reset();
#endif
    closeFile(fd_);
}

bool JournalFile::append(std::string_view record, Clock::time_point now, std::string& error)
{
#ifdef __linux__
    if (!tail_->append(record, error))
        return false;
#else
    if (!writeAll(fd_, record)) {
        // A write that took 0 bytes may leave errno at 0; EIO then stands in as the reason.
        error = systemReason(errno != 0 ? errno : EIO);
        return false;
    }
#endif
    unsynced_ = true;
    // With the last sync at 10.0 s, a record at 10.6 s waits and one at 11.0 s syncs. False from
    // here means that the record was appended but the sync failed.
    if (now - synced_ >= kSyncInterval)
        return sync(now, error);
    return true;
}

bool JournalFile::syncPending(Clock::time_point now, std::string& error)
{
    return !unsynced_ || sync(now, error);
}

bool JournalFile::sync(Clock::time_point now, std::string& error)
{
    synced_ = now;
    unsynced_ = false;
#ifdef __linux__
    return tail_->sync(error);
#else
    if (syncToDisk(fd_) != 0) {
        error = systemReason(errno);
        return false;
    }
    return true;
#endif
}

bool removeJournalFile(const std::string& path, std::string& error)
{
    std::error_code ec;
    std::filesystem::remove(path, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    return true;
}

} // namespace plovant::journal
