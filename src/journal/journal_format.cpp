/*
 * Turns a career and its days into the journal's bytes and back. The bytes are a magic, a version,
 * one snapshot frame, then frames for days and boxes; a frame is a length and a checksum before a
 * payload whose first byte is its kind. Writers leave room for the frame, add the payload and let
 * endFrame fill the room. Reading goes from readJournal down through header, snapshot and records,
 * and a refusal on the way is thrown as Refused and comes back as a reason. A later frame cut
 * short by a crash ends the reading, and the records before it are kept.
 */
#include "journal_format.h"

#include "career_refusal.h"
#include "checksum.h"

#include <algorithm>
#include <array>
#include <utility>

namespace plovant::journal {

namespace {

// These letters stand in the file itself: changing one makes journals already written unreadable.
enum class Kind : char { Snapshot = 'S', Day = 'D', Boxes = 'B' };

// ---- Writing ----

void putU32(std::string& out, std::uint32_t value)
{
    // Lowest byte first on any machine: 0x01020304 is written as 04 03 02 01.
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<char>((value >> shift) & 0xffu));
}

void putI32(std::string& out, std::int32_t value)
{
    putU32(out, static_cast<std::uint32_t>(value));
}

void putU16(std::string& out, std::uint16_t value)
{
    out.push_back(static_cast<char>(value & 0xffu));
    out.push_back(static_cast<char>(value >> 8));
}

char boxBits(const TrainingSelection& boxes)
{
    // Box i becomes bit i: with only boxes 0 and 3 ticked the byte is 1 + 8 = 9.
    unsigned bits = 0;
    for (std::size_t i = 0; i < boxes.size(); ++i)
        bits |= boxes[i] ? 1u << i : 0u;
    return static_cast<char>(bits);
}

// A record is built where it is framed: room for the frame, the payload
// after it, then the frame filled in.
void beginFrame(std::string& out, char kind)
{
    // Drops whatever `out` held, so one buffer can serve record after record.
    out.assign(kFrameBytes, '\0');
    out.push_back(kind);
}

void endFrame(std::string& out, std::size_t frameAt = 0)
{
    const std::size_t payloadBytes = out.size() - frameAt - kFrameBytes;
    std::string frame;
    putU32(frame, static_cast<std::uint32_t>(payloadBytes));
    // The checksum runs over the length bytes first and then the payload, so a changed length
    // fails it too. frameAt must compute it in the same order.
    putU32(frame, crc32c(std::string_view(out).substr(frameAt + kFrameBytes), crc32c(frame)));
    out.replace(frameAt, kFrameBytes, frame);
}

// ---- Reading ----

struct Refused {
    // Thrown by refuse and caught in readJournal. It is not a std::exception, so it needs its own
    // catch there.
    std::string reason;
};

[[noreturn]] void refuse(std::string reason)
{
    throw Refused{std::move(reason)};
}

// Reads a payload front to back; reading past its end refuses it.
class Cursor {
public:
    explicit Cursor(std::string_view bytes) : bytes_(bytes) {}

    std::string_view take(std::size_t count)
    {
        // Compared with what is left: at_ never passes the size, so this cannot wrap, while at_ +
        // count could.
        if (count > bytes_.size() - at_)
            refuse("a record ends before its fields do");
        // A view into the caller's bytes, not a copy; it is good only as long as they are.
        const std::string_view taken = bytes_.substr(at_, count);
        at_ += count;
        return taken;
    }
    std::uint32_t u32()
    {
        const std::string_view b = take(4);
        std::uint32_t value = 0;
        // From the last byte down, which undoes putU32: 04 03 02 01 gives 0x01020304 again.
        for (int i = 3; i >= 0; --i)
            value = (value << 8) | static_cast<unsigned char>(b[static_cast<std::size_t>(i)]);
        return value;
    }
    std::int32_t i32() { return static_cast<std::int32_t>(u32()); }
    std::uint16_t u16()
    {
        const std::string_view b = take(2);
        return static_cast<std::uint16_t>(static_cast<unsigned char>(b[0]) | (static_cast<unsigned char>(b[1]) << 8));
    }
    unsigned char byte() { return static_cast<unsigned char>(take(1)[0]); }
    std::string_view rest() { return take(bytes_.size() - at_); }
    // Called after the last field, so that a payload with bytes left over is refused and not half
    // understood.
    void end() const
    {
        if (at_ != bytes_.size())
            refuse("a record has more bytes than its fields");
    }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

TrainingSelection readBoxes(Cursor& cursor)
{
    static_assert(kTrainingItemCount == 8, "the boxes are one byte's bits");
    const unsigned bits = cursor.byte();
    TrainingSelection boxes{};
    for (std::size_t i = 0; i < boxes.size(); ++i)
        boxes[i] = (bits & (1u << i)) != 0;
    return boxes;
}

std::vector<Draw> readDraws(Cursor& cursor)
{
    const std::size_t count = cursor.u16();
    // Checked before the vector is made, so a bad count costs no memory.
    if (count > kMaxDrawsPerDay)
        refuse("a day record holds " + std::to_string(count) + " draws, more than a day takes (" +
               std::to_string(kMaxDrawsPerDay) + ")");
    std::vector<Draw> draws(count);
    for (Draw& draw : draws) {
        draw.n = cursor.i32();
        draw.value = cursor.i32();
        // R(n) gives 0 to n - 1: for n = 6 a value of 5 passes and a 6 is refused.
        if (draw.n < 1 || draw.value < 0 || draw.value >= draw.n)
            refuse("a day record holds a draw no R(n) can give");
    }
    return draws;
}

Record readRecord(std::string_view payload)
{
    Cursor cursor(payload);
    // The cast takes any byte; one that is no known kind is refused below.
    const auto kind = static_cast<Kind>(cursor.byte());
    if (kind == Kind::Boxes) {
        BoxesRecord boxes{readBoxes(cursor)};
        cursor.end();
        return boxes;
    }
    if (kind != Kind::Day)
        refuse(kind == Kind::Snapshot ? "a second snapshot after the first" : "a record of an unknown kind");
    DayRecord day;
    // The fields come in the order putDayRecord writes them; a change to one side needs the same
    // change on the other.
    day.played = readBoxes(cursor);
    day.boxesAfter = readBoxes(cursor);
    day.dayNumber = cursor.i32();
    day.check = cursor.u32();
    day.draws = readDraws(cursor);
    cursor.end();
    return day;
}

void readSnapshot(std::string_view payload, JournalContents& contents)
{
    Cursor cursor(payload);
    if (static_cast<Kind>(cursor.byte()) != Kind::Snapshot)
        refuse("the journal does not start with a snapshot of the career");
    const std::uint32_t pathBytes = cursor.u32();
    if (pathBytes > kMaxPathBytes)
        refuse("the career's file name is longer than any the system gives");
    // Copied, as the contents may outlive the bytes they are read from.
    contents.careerPath = std::string(cursor.take(pathBytes));
    // The career has no length of its own in the payload: it is all that follows the path.
    careerfile::ReadResult read = careerfile::readCareer(cursor.rest());
    if (!read.saved)
        refuse("the snapshot is not a career: " + careerfile::refusalText(*read.refusal));
    if (read.saved->simulator)
        refuse("the snapshot holds a simulator's state, which the game never writes");
    contents.snapshot = std::move(*read.saved);
}

// One frame at `at`: its payload, or none when it is not whole or its
// checksum fails.
std::optional<std::string_view> frameAt(std::string_view bytes, std::size_t at, std::size_t maxPayload)
{
    // `at` must not lie past the end, or this subtraction wraps. readHeader's size check and the
    // loop in readRecords see to that.
    if (bytes.size() - at < kFrameBytes)
        return std::nullopt;
    Cursor header(bytes.substr(at, kFrameBytes));
    const std::uint32_t length = header.u32();
    const std::uint32_t check = header.u32();
    // A payload has at least its kind byte, so length 0 is no frame. With 50 bytes left after the
    // frame, a length of 50 passes and 51 does not.
    if (length == 0 || length > maxPayload || length > bytes.size() - at - kFrameBytes)
        return std::nullopt;
    const std::string_view payload = bytes.substr(at + kFrameBytes, length);
    if (crc32c(payload, crc32c(bytes.substr(at, 4))) != check)
        return std::nullopt;
    return payload;
}

bool allZeros(std::string_view bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c == 0; });
}

// A bad frame is what a crash leaves when it reaches the end of the file,
// or when only the zeros of blocks never written follow it; anywhere else
// the file was damaged after it was written.
bool isCutShortTail(std::string_view bytes, std::size_t at)
{
    if (bytes.size() - at < kFrameBytes)
        return true;
    // Added in 64 bits, so that a damaged length near 4 GB cannot wrap round to a small offset
    // where std::size_t has 32 bits.
    const std::uint64_t end = at + kFrameBytes + std::uint64_t{Cursor(bytes.substr(at, 4)).u32()};
    if (end >= bytes.size())
        return true;
    return allZeros(bytes.substr(static_cast<std::size_t>(end)));
}

void readHeader(std::string_view bytes)
{
    if (bytes.size() < kMagic.size() + 4 || bytes.substr(0, kMagic.size()) != kMagic) {
        // A file that is only the beginning of the magic, an empty one included, is reported as
        // cut short and not as something foreign.
        if (bytes.size() < kMagic.size() + 4 && kMagic.substr(0, bytes.size()) == bytes)
            refuse("the journal is cut short before its snapshot");
        refuse("not a PLOVANT recovery journal");
    }
    const std::uint32_t version = Cursor(bytes.substr(kMagic.size(), 4)).u32();
    if (version != kVersion)
        refuse("journal version " + std::to_string(version) + " is not the one this PLOVANT writes (version " +
               std::to_string(kVersion) + ")");
}

std::size_t readRecords(std::string_view bytes, std::size_t at, JournalContents& contents)
{
    std::size_t boxesInARow = 0;
    while (at < bytes.size()) {
        const std::optional<std::string_view> payload = frameAt(bytes, at, kMaxDayPayload);
        // Zeros from here on: room the writing game had allocated, or blocks
        // that never got their record; nothing of one is there to leave out.
        if (!payload && allZeros(bytes.substr(at)))
            break;
        if (!payload) {
            if (!isCutShortTail(bytes, at))
                refuse("the journal is damaged at byte " + std::to_string(at));
            // `at` stays at the start of the bad frame, so the size returned covers whole records
            // only.
            contents.lastRecordCutShort = true;
            break;
        }
        contents.records.push_back(readRecord(*payload));
        const bool boxes = std::holds_alternative<BoxesRecord>(contents.records.back());
        // A day between them starts the count again. A run of exactly kMaxBoxRecordsInARow is
        // accepted, and one more is refused.
        boxesInARow = boxes ? boxesInARow + 1 : 0;
        if (boxesInARow > kMaxBoxRecordsInARow)
            refuse("more ticks of the boxes in a row than the game keeps");
        at += kFrameBytes + payload->size();
    }
    return at;
}

JournalContents readContents(std::string_view bytes)
{
    if (bytes.size() > kMaxJournalBytes)
        refuse("the journal is larger than the game ever writes one (" + std::to_string(kMaxJournalBytes) + " bytes)");
    readHeader(bytes);
    const std::size_t start = kMagic.size() + 4;
    const std::optional<std::string_view> snapshot = frameAt(bytes, start, kMaxSnapshotPayload);
    // Unlike a later record, a snapshot cut short is refused: without it there is no career for
    // the records to go on from.
    if (!snapshot)
        refuse(isCutShortTail(bytes, start) ? "the journal is cut short in its snapshot" : "the journal's snapshot is damaged");
    JournalContents contents;
    readSnapshot(*snapshot, contents);
    contents.wholeBytes = readRecords(bytes, start + kFrameBytes + snapshot->size(), contents);
    return contents;
}

} // namespace

// Boils a career's state down to one number, so that two careers can be compared without storing
// either. The values, their order and their byte order all go into the result; changing any of
// them gives another number for the same career.
std::uint32_t dayCheck(const Career& career)
{
    const Athlete& a = career.athlete();
    // Checked in pieces, as one: a day of a run allocates nothing for it.
    std::array<char, 16 * 4> numbers{};
    std::size_t at = 0;
    for (const std::int32_t value : {a.year, a.month, a.day, a.speed, a.stamina, a.technique, a.tired, a.kickPower,
                                     a.strokePower, a.turnSkill, a.diveSkill, a.formSkill, a.wins, a.nationalTeam,
                                     career.race().lanes.laneSpeed[0], career.race().rank}) {
        for (int shift = 0; shift < 32; shift += 8)
            numbers[at++] = static_cast<char>((static_cast<std::uint32_t>(value) >> shift) & 0xffu);
    }
    std::uint32_t check = crc32c(std::string_view(numbers.data(), numbers.size()));
    check = crc32c(a.mes1, check);
    // Keeps the two messages apart: without it "ab" and "c" would check the same as "a" and "bc".
    check = crc32c("\n", check);
    return crc32c(a.mes2, check);
}

std::string journalStart(const std::string& careerPath, const careerfile::SavedCareer& snapshot)
{
    // readSnapshot would refuse a longer path, so none is written; the empty string tells the
    // caller.
    if (careerPath.size() > kMaxPathBytes)
        return {};
    std::string start(kMagic);
    putU32(start, kVersion);
    // The magic and the version stand before this frame, so beginFrame, which clears the string,
    // cannot be used here.
    const std::size_t frameAt = start.size();
    start.append(kFrameBytes, '\0');
    start.push_back(static_cast<char>(Kind::Snapshot));
    putU32(start, static_cast<std::uint32_t>(careerPath.size()));
    start += careerPath;
    start += careerfile::writeCareer(snapshot);
    endFrame(start, frameAt);
    return start;
}

bool putDayRecord(std::string& out, const DayRecord& day)
{
    // Tested before `out` is touched, so on false it still holds what it held. readDraws has the
    // same limit.
    if (day.draws.size() > kMaxDrawsPerDay)
        return false;
    beginFrame(out, static_cast<char>(Kind::Day));
    out.push_back(boxBits(day.played));
    out.push_back(boxBits(day.boxesAfter));
    putI32(out, day.dayNumber);
    putU32(out, day.check);
    putU16(out, static_cast<std::uint16_t>(day.draws.size()));
    for (const Draw& draw : day.draws) {
        putI32(out, draw.n);
        putI32(out, draw.value);
    }
    endFrame(out);
    return true;
}

std::string dayRecordBytes(const DayRecord& day)
{
    std::string bytes;
    // A written record has at least its frame, so an empty string can only mean too many draws.
    return putDayRecord(bytes, day) ? bytes : std::string();
}

void putBoxesRecord(std::string& out, const TrainingSelection& boxes)
{
    beginFrame(out, static_cast<char>(Kind::Boxes));
    out.push_back(boxBits(boxes));
    endFrame(out);
}

std::string boxesRecordBytes(const TrainingSelection& boxes)
{
    std::string bytes;
    putBoxesRecord(bytes, boxes);
    return bytes;
}

JournalRead readJournal(std::string_view bytes)
{
    try {
        return JournalRead{readContents(bytes), {}};
    } catch (const Refused& refused) {
        return JournalRead{std::nullopt, refused.reason};
    } catch (const std::exception&) {
        // Other exceptions, such as std::bad_alloc, end as a refusal too and do not reach the
        // caller.
        return JournalRead{std::nullopt, "not a PLOVANT recovery journal"};
    }
}

} // namespace plovant::journal
