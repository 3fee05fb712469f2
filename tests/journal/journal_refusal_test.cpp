/*
 * Checks that a damaged or foreign journal is refused with a reason in words and no career
 * restored. One real journal is played and kept in memory, and the helpers cut, edit or extend
 * copies of it. Records built by hand carry a correct length and checksum, so that such a case
 * gets past the checksum to the rule it is about. One table gives bytes to restoreJournal, a
 * second puts something at a path for readJournalFile. The checksum they rest on is tested by
 * itself, against known values and against its table version.
 */
#include "checksum.h"
#include "journal_format.h"
#include "journalled_game.h"
#include "row_name.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

namespace plovant::journal::test {
namespace {

// A journal of some fifty days, the local meet among them, kept in memory.
struct SampleJournal {
    SampleJournal()
    {
        TestFolder folder("sample");
        JournalledGame game(3, folder.file("journal"));
        for (int day = 0; day < 180; ++day)
            game.playDay(plannedBoxes(3, day));
        // Drops the journal of the first 180 days, so the next day played starts a new one whose
        // snapshot is the career at day 180 and whose records are the 50 days after it.
        game.keeper.endStretch();
        recordsStart = 0;
        for (int day = 180; day < 230; ++day) {
            game.playDay(plannedBoxes(3, day));
            // Measured once, after the first day, while the file holds the snapshot and a single
            // record: the file's size less that record is where the record starts.
            if (recordsStart == 0)
                recordsStart = recordsOf(folder.file("journal")).size() - recordBytes(game);
        }
        bytes = recordsOf(folder.file("journal"));
    }
    // The size of a day record without draws: the frame and 13 bytes of payload. Each draw would
    // add 8 bytes, so recordsStart is right only while the sample's first day has no race.
    static std::size_t recordBytes(const JournalledGame&) { return kFrameBytes + 1 + 2 + 8 + 2; }
    std::string bytes;
    std::size_t recordsStart = 0; // where the first day's record begins
};

// Built on the first call and shared from then on, so the 230 days are played once per run.
// Callers edit copies, never the sample.
const SampleJournal& sample()
{
    static const SampleJournal journal;
    return journal;
}

// Wraps a payload as the journal does: four bytes of length, lowest byte first, four of checksum,
// then the payload. A payload of one byte gets the length 01 00 00 00.
std::string frame(const std::string& payload)
{
    std::string length;
    for (int shift = 0; shift < 32; shift += 8)
        length.push_back(static_cast<char>((payload.size() >> shift) & 0xffu));
    // The checksum runs over the length bytes first and goes on through the payload, so a changed
    // length is caught too.
    const std::uint32_t check = crc32c(payload, crc32c(length));
    std::string out = length;
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<char>((check >> shift) & 0xffu));
    return out + payload;
}

// The position must lie inside the sample, as the index is not checked.
std::string withByte(std::size_t at, char value)
{
    std::string bytes = sample().bytes;
    bytes[at] = value;
    return bytes;
}

// Overwrites the four version bytes right after the magic, lowest byte first: version 3 becomes 03
// 00 00 00.
std::string versioned(std::uint32_t version)
{
    std::string bytes = sample().bytes;
    for (int i = 0; i < 4; ++i)
        bytes[kMagic.size() + static_cast<std::size_t>(i)] = static_cast<char>((version >> (8 * i)) & 0xffu);
    return bytes;
}

// A day record of the sample's first day with one field edited.
std::string withFirstDay(const std::function<void(DayRecord&)>& edit)
{
    // The edited day is encoded again with a fresh checksum, so the reader accepts the record
    // itself and has to judge the field that was changed.
    const std::string& bytes = sample().bytes;
    const std::size_t at = sample().recordsStart;
    const JournalRead read = readJournal(bytes);
    DayRecord day = std::get<DayRecord>(read.contents->records.front());
    edit(day);
    std::string edited = dayRecordBytes(day);
    // Counts the draws of the record as it was, not as edited: a row that adds a draw makes the
    // new record 8 bytes longer, and the bytes after it must still be taken from the old record's
    // end.
    const std::size_t oldSize = kFrameBytes + 1 + 2 + 8 + 2 + 8 * std::get<DayRecord>(read.contents->records.front()).draws.size();
    return bytes.substr(0, at) + edited + bytes.substr(at + oldSize);
}

struct RefusalCase {
    const char* name;
    // A function, so the table can be set up at program start without playing the sample; the
    // bytes are made when the row's test runs.
    std::function<std::string()> bytes;
    const char* reason; // a part of the refusal that names what is wrong
};

// Found by GoogleTest when it prints a parameter, so a failure shows the row's name instead of the
// object's raw bytes.
void PrintTo(const RefusalCase& row, std::ostream* out) { *out << row.name; }

class DamagedJournal : public testing::TestWithParam<RefusalCase> {};

TEST_P(DamagedJournal, IsRefusedWithItsReasonInWords)
{
    const RefusalCase& row = GetParam();
    const RestoreResult result = restoreJournal(row.bytes());
    EXPECT_FALSE(result.restored.has_value());
    EXPECT_NE(result.refusal.find(row.reason), std::string::npos) << "refusal: " << result.refusal;
}

// Rows with a plain byte edit meet the header and checksum rules; rows using frame() or
// withFirstDay() meet the rules behind them. A draw is its n and then its value, so {10, 10} is
// out of range (R(10) gives 0 to 9), while {1000, 1} is a possible draw that a day without a meet
// never asks for.
const RefusalCase kRefusals[] = {
    {"empty", [] { return std::string(); }, "cut short before its snapshot"},
    {"half_the_header", [] { return std::string(kMagic.substr(0, 5)); }, "cut short before its snapshot"},
    {"a_career_file", [] { return std::string("{\"format\": \"plovant-career\"}"); }, "not a PLOVANT recovery journal"},
    {"other_bytes", [] { return std::string(5000, 'x'); }, "not a PLOVANT recovery journal"},
    {"newer_version", [] { return versioned(kVersion + 1); }, "journal version 3 is not"},
    {"older_version", [] { return versioned(kVersion - 1); }, "journal version 1 is not"},
    {"version_zero", [] { return versioned(0); }, "journal version 0 is not"},
    {"larger_than_any_journal", [] { return sample().bytes + std::string(kMaxJournalBytes, '\0'); }, "larger than the game"},
    {"snapshot_cut_short", [] { return sample().bytes.substr(0, 2000); }, "cut short in its snapshot"},
    {"snapshot_byte_changed", [] { return withByte(kMagic.size() + 4 + kFrameBytes + 100, '#'); }, "snapshot is damaged"},
    {"snapshot_not_a_career",
     [] {
         // Keeps the real magic and version, then adds a well-framed snapshot holding no career.
         // The payload's length, 7, is given because the string would otherwise end at its first
         // zero byte.
         const std::string start = sample().bytes.substr(0, kMagic.size() + 4);
         return start + frame(std::string("S\x00\x00\x00\x00{}", 7));
     },
     "the snapshot is not a career"},
    {"no_snapshot_first",
     [] { return sample().bytes.substr(0, kMagic.size() + 4) + sample().bytes.substr(sample().recordsStart); },
     "does not start with a snapshot"},
    {"day_byte_changed_midway", [] { return withByte(sample().recordsStart + kFrameBytes + 2, '\x7f'); }, "damaged at byte"},
    {"unknown_record", [] { return sample().bytes + frame("Q") + frame("B\x01"); }, "unknown kind"},
    {"second_snapshot", [] { return sample().bytes + frame("S"); }, "second snapshot"},
    {"record_with_bytes_to_spare", [] { return sample().bytes + frame(std::string("B\x01\x00", 3)); }, "more bytes than"},
    {"draw_out_of_range", [] { return withFirstDay([](DayRecord& d) { d.draws = {{10, 10}}; }); }, "no R(n) can give"},
    {"other_boxes_played", [] { return withFirstDay([](DayRecord& d) { d.played[7] = !d.played[7]; }); },
     "day 1 does not come out as it was played"},
    {"other_date", [] { return withFirstDay([](DayRecord& d) { ++d.dayNumber; }); }, "day 1 does not come out"},
    {"a_draw_on_a_day_without_a_meet", [] { return withFirstDay([](DayRecord& d) { d.draws = {{1000, 1}}; }); },
     "day 1 does not take the draws it recorded"},
    {"endless_box_ticks",
     [] {
         std::string bytes = sample().bytes;
         // Counts up to and including the limit, which makes one record more than may stand in a
         // row.
         for (std::size_t i = 0; i <= kMaxBoxRecordsInARow; ++i)
             bytes += frame("B\x01");
         return bytes;
     },
     "more ticks of the boxes in a row"},
};
INSTANTIATE_TEST_SUITE_P(Journal, DamagedJournal, testing::ValuesIn(kRefusals), plovant::test::RowName());

// The digits 1 to 9 are the usual check input for CRC-32C. The second argument continues from an
// earlier piece's result, which frame() relies on.
TEST(JournalChecksum, IsTheCrc32cOfIscsiAndExt4)
{
    EXPECT_EQ(crc32c(""), 0u);
    EXPECT_EQ(crc32c("123456789"), 0xe3069283u);
    EXPECT_EQ(crc32c("The quick brown fox jumps over the lazy dog"), 0x22620404u);
    // In pieces, from any cut, as one.
    const std::string text = "PLOVJRNL and some forty bytes of a record's payload";
    // Both ends are included, so an empty first piece and an empty second piece must leave the
    // result as it is.
    for (std::size_t cut = 0; cut <= text.size(); ++cut)
        EXPECT_EQ(crc32c(std::string_view(text).substr(cut), crc32c(std::string_view(text).substr(0, cut))), crc32c(text));
}

TEST(JournalChecksum, TheProcessorsInstructionAgreesWithTheTables)
{
    // Every length up to a few words, from every offset in a word, and continued.
    std::string bytes(300, '\0');
    // As 131 is odd, the pattern goes through all 256 byte values before it repeats, so a byte
    // read from the wrong place is likely to show.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>((i * 131 + 7) & 0xffu);
    for (std::size_t from = 0; from < 8; ++from) {
        // Lengths go up by one as far as 8 and then in widening steps: 8, 10, 12, 14, 16, 19, 22.
        for (std::size_t length = 0; from + length <= bytes.size(); length += 1 + length / 8) {
            const std::string_view piece = std::string_view(bytes).substr(from, length);
            EXPECT_EQ(crc32c(piece, 0x12345678u), crc32cByTables(piece, 0x12345678u)) << from << "+" << length;
        }
    }
}

// The control for the table above: were the untouched sample refused, the rows would prove nothing
// about their edits. The 50 days are those numbered 180 to 229.
TEST(DamagedJournal, TheSampleItselfIsRestored)
{
    const RestoreResult result = restoreJournal(sample().bytes);
    ASSERT_TRUE(result.restored.has_value()) << result.refusal;
    EXPECT_EQ(result.restored->daysReplayed, 50u);
}

// ---- Files that are not journals ----

struct FileCase {
    const char* name;
    // Puts at the path what the reader is to refuse, or leaves it empty for the missing file.
    std::function<void(const std::string& path)> make;
    const char* reason;
};

void PrintTo(const FileCase& row, std::ostream* out) { *out << row.name; }

class UnreadableJournalFile : public testing::TestWithParam<FileCase> {};

TEST_P(UnreadableJournalFile, IsRefusedWithoutReadingIt)
{
    TestFolder folder;
    const std::string path = folder.file("journal");
    GetParam().make(path);
    std::string error;
    EXPECT_FALSE(readJournalFile(path, error).has_value());
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << "error: " << error;
}

const FileCase kFiles[] = {
    {"a_folder", [](const std::string& path) { std::filesystem::create_directory(path); }, "folder"},
    {"missing", [](const std::string&) {}, "cannot read"},
    {"huge",
     [](const std::string& path) {
         // The unnamed stream closes at the end of the statement, so the file is complete before
         // it is resized to one byte over the limit.
         std::ofstream(path, std::ios::binary) << "x";
         std::filesystem::resize_file(path, kMaxJournalBytes + 1);
     },
     "larger than"},
#ifndef _WIN32
    {"a_link",
     [](const std::string& path) {
         // The link leads to a good journal, so a refusal has to come from the link and not from
         // what it points to.
         std::ofstream(path + ".real", std::ios::binary) << sample().bytes;
         std::filesystem::create_symlink(path + ".real", path);
     },
     "a link"},
#endif
};
INSTANTIATE_TEST_SUITE_P(Journal, UnreadableJournalFile, testing::ValuesIn(kFiles), plovant::test::RowName());

} // namespace
} // namespace plovant::journal::test
