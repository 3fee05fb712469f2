#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace plovant::journal {

// The end of a journal being written, mapped into the game's memory: a
// record is copied into the file's pages instead of taking a write(2), which
// in a run of days at full speed was most of what the journal cost. The
// pages are the file's own in the system's cache, so a killed game loses
// nothing it copied; the room ahead is allocated on disk before it is
// mapped, so a full disk fails the append, not the copy. What lies past
// the records reads as zeros, which a reader takes for blocks never written.
class MappedTail {
public:
    // Room allocated at a time, past the last record.
    static constexpr std::uint64_t kRoomBytes = 64 * 1024;

    // The open file `fd`, whose whole records end at `end`: the bytes past
    // it (a record a crash cut short, or room) are overwritten by the next.
    MappedTail(int fd, std::uint64_t end);
    MappedTail(const MappedTail&) = delete;
    MappedTail& operator=(const MappedTail&) = delete;
    // Gives back the room not used, so the file ends with its last record.
    ~MappedTail();

    bool append(std::string_view record, std::string& error);
    // Writes the copied pages to disk, whether still mapped or not.
    bool sync(std::string& error);

private:
    bool makeRoom(std::uint64_t bytes, std::string& error);
    bool map(std::uint64_t fileBytes, std::string& error);
    // Zeros for whatever a crash left past the records.
    bool clearPastEnd(std::uint64_t fileBytes, std::string& error);
    void unmap();

    int fd_;
    std::uint64_t end_;
    std::uint64_t fileBytes_ = 0;
    char* map_ = nullptr;
    std::uint64_t mapAt_ = 0; // the file's offset of map_[0], a page's
    std::uint64_t mapBytes_ = 0;
    bool broken_ = false;
};

} // namespace plovant::journal
