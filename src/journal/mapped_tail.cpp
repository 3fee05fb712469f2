#include "mapped_tail.h"

#include "bus_fault_guard.h"
#include "journal_format.h"
#include "output_file.h"

#include <algorithm>
#include <atomic>
#include <cerrno>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plovant::journal {

namespace {

std::uint64_t pageBytes()
{
    static const auto bytes = static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
    return bytes;
}

const char* const kCutByOthers = "the journal's file was cut short by another program";

} // namespace

MappedTail::MappedTail(int fd, std::uint64_t end) : fd_(fd), end_(end) {}

MappedTail::~MappedTail()
{
    unmap();
    if (broken_ || fileBytes_ <= end_)
        return;
    // A cut that fails leaves the room, and the file reads the same with it.
    [[maybe_unused]] const int cut = ftruncate(fd_, static_cast<off_t>(end_));
}

bool MappedTail::append(std::string_view record, std::string& error)
{
    if (broken_ || !makeRoom(record.size(), error))
        return false;
    char* at = map_ + (end_ - mapAt_);
    // The frame before its payload: a game killed in between leaves a
    // length whose record is cut short, which a reader leaves out, never a
    // payload behind a blank frame, which it would take for damage.
    const std::size_t frame = std::min(record.size(), kFrameBytes);
    if (!copyIntoMappedFile(at, record.substr(0, frame)) ||
        !copyIntoMappedFile(at + frame, record.substr(frame))) {
        broken_ = true;
        error = kCutByOthers;
        return false;
    }
    end_ += record.size();
    return true;
}

bool MappedTail::sync(std::string& error)
{
    // The whole file, not the mapping's range (msync): the records copied
    // before the room last moved lie in pages no longer mapped. On Linux
    // the mapped pages are the file's cache pages, which fdatasync writes
    // like any other.
    if (fdatasync(fd_) != 0) {
        error = systemReason(errno);
        return false;
    }
    return true;
}

bool MappedTail::makeRoom(std::uint64_t bytes, std::string& error)
{
    if (map_ != nullptr && end_ + bytes <= mapAt_ + mapBytes_)
        return true;
    if (map_ == nullptr) {
        struct stat status{};
        if (fstat(fd_, &status) != 0) {
            error = systemReason(errno);
            return false;
        }
        fileBytes_ = static_cast<std::uint64_t>(status.st_size);
    }
    // Never past the largest journal a reader takes, unless the record
    // itself goes there.
    const std::uint64_t wanted =
        std::max(end_ + bytes, std::min<std::uint64_t>(end_ + bytes + kRoomBytes, kMaxJournalBytes));
    if (wanted > fileBytes_) {
        const int failed = posix_fallocate(fd_, static_cast<off_t>(fileBytes_), static_cast<off_t>(wanted - fileBytes_));
        if (failed != 0) {
            error = systemReason(failed);
            return false;
        }
    }
    const std::uint64_t before = fileBytes_;
    if (!map(std::max(wanted, fileBytes_), error))
        return false;
    return before <= end_ || clearPastEnd(before, error);
}

bool MappedTail::map(std::uint64_t fileBytes, std::string& error)
{
    unmap();
    fileBytes_ = fileBytes;
    mapAt_ = end_ / pageBytes() * pageBytes();
    mapBytes_ = fileBytes - mapAt_;
    void* pages = mmap(nullptr, mapBytes_, PROT_READ | PROT_WRITE, MAP_SHARED, fd_, static_cast<off_t>(mapAt_));
    if (pages == MAP_FAILED) {
        error = systemReason(errno);
        map_ = nullptr;
        return false;
    }
    map_ = static_cast<char*>(pages);
    return true;
}

bool MappedTail::clearPastEnd(std::uint64_t fileBytes, std::string& error)
{
    // A taken-over journal: what its game left past the records, most often
    // only its room. Pages already zero are read, not written.
    char* const from = map_ + (end_ - mapAt_);
    char* const to = map_ + (std::min(fileBytes, mapAt_ + mapBytes_) - mapAt_);
    char* const last = std::find_if(std::reverse_iterator(to), std::reverse_iterator(from), [](char c) { return c != 0; }).base();
    static constexpr char kZeros[4096] = {};
    for (char* at = from; at < last; at += sizeof kZeros) {
        const auto bytes = std::min<std::ptrdiff_t>(last - at, sizeof kZeros);
        if (!copyIntoMappedFile(at, std::string_view(kZeros, static_cast<std::size_t>(bytes)))) {
            broken_ = true;
            error = kCutByOthers;
            return false;
        }
    }
    return true;
}

void MappedTail::unmap()
{
    if (map_ != nullptr)
        munmap(map_, mapBytes_);
    map_ = nullptr;
}

} // namespace plovant::journal
