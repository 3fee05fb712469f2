/*
 * Plays careers with a journal kept beside them and checks that what is restored from the file
 * equals the career as played. The game's keeper starts the file with a snapshot when the first
 * day of a stretch is played, adds a record for each later change, and removes the file when the
 * stretch ends. The tests read the file while the game still has it open, as a killed game would
 * leave it, or write back a copy cut short. The last ones go below the keeper, to the file's
 * syncing and failures and to the replay of draws.
 */
#include "journal_format.h"
#include "journalled_game.h"
#include "row_name.h"

#include "calendar.h"
#include "career_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <iterator>

#ifndef _WIN32
#include <sys/resource.h>
#endif

namespace plovant::journal::test {
namespace {

// The whole file as it stands on disk, with any zeros its writer keeps past the records; recordsOf
// is used where the records' end matters.
std::string fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the file's contents. The stream is closed when the statement ends, so a restore on the
// next line sees every byte.
void writeBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// ---- A career read back after every day ----

struct StretchCase {
    const char* name;
    std::uint32_t seed;
    int daysBefore;  // played and saved before the stretch: no journal yet
    int days;        // played in the stretch, read back after each
    int readEvery;   // days between read-backs
};

void PrintTo(const StretchCase& row, std::ostream* out) { *out << row.name; }

class ReadBackAfterEachDay : public testing::TestWithParam<StretchCase> {};

// Plays the days before the stretch, ends it as a save would, then compares the played career with
// the one replayed from the file as the new stretch grows.
TEST_P(ReadBackAfterEachDay, ReplaysToTheCareerAsPlayed)
{
    const StretchCase& row = GetParam();
    TestFolder folder;
    const std::string path = folder.file("journal");
    JournalledGame game(row.seed, path);
    for (int day = 0; day < row.daysBefore; ++day)
        game.playDay(plannedBoxes(row.seed, day));
    // A save ends what came before: the stretch starts after it.
    game.keeper.endStretch();
    // Set before the stretch's first day, so that its snapshot takes it up. The letters outside
    // ASCII show that the name comes back byte for byte.
    game.careerPath = "/home/player/キャリア.plovant";
    EXPECT_FALSE(std::filesystem::exists(path));
    int meets = 0;
    for (int day = 0; day < row.days && !game.career.over(); ++day) {
        // The plan goes on from the days already played, so a stretch after 150 days takes its
        // boxes from day 150 on.
        meets += game.playDay(plannedBoxes(row.seed, row.daysBefore + day)).meet != nullptr ? 1 : 0;
        // With readEvery at 100 the file is read after days 1, 101, 201 and so on. The day that
        // ends the career is read whatever its number, as no later turn of the loop would check
        // it.
        if (day % row.readEvery != 0 && !game.career.over())
            continue;
        const Restored restored = restoredFrom(path);
        ASSERT_EQ(restored.saved.career, game.career) << "after day " << day + 1;
        EXPECT_EQ(restored.saved.checkBoxes, game.boxes);
        EXPECT_EQ(restored.careerPath, game.careerPath);
        // The index counts from 0: at day 100 the journal holds 101 days, all replayed from the
        // one snapshot.
        EXPECT_EQ(restored.daysReplayed, static_cast<std::size_t>(day + 1));
        EXPECT_FALSE(restored.lastRecordCutShort);
    }
    // A stretch without a race would pass without having replayed any race's draws.
    EXPECT_GT(meets, 0) << "the stretch is to hold a meet's race";
}

// The last row asks for more days than it needs to reach far into a career; the loop also stops
// when the career is over.
const StretchCase kStretches[] = {
    // The first year's local meet on 1/7/20 and the national one after it.
    {"first_year_every_day", 3, 0, 260, 1},
    {"from_a_saved_spring_every_day", 7, 150, 120, 1},
    {"a_whole_career_every_hundred_days", 11, 0, 3700, 100},
};
INSTANTIATE_TEST_SUITE_P(Journal, ReadBackAfterEachDay, testing::ValuesIn(kStretches), plovant::test::RowName());

// ---- The boxes between days ----

TEST(JournalBoxes, TicksBetweenDaysAreRestored)
{
    TestFolder folder;
    JournalledGame game(5, folder.file("journal"));
    game.tick(3, true); // before the stretch: no journal, nothing to keep
    EXPECT_FALSE(std::filesystem::exists(folder.file("journal")));
    game.playDay(game.boxes);
    // Box 4 is ticked and then cleared, so the restored boxes are right only if the later record
    // wins over the earlier one.
    game.tick(4, true);
    game.tick(1, true);
    game.tick(4, false);
    const Restored restored = restoredFrom(folder.file("journal"));
    EXPECT_EQ(restored.saved.career, game.career);
    EXPECT_EQ(restored.saved.checkBoxes, game.boxes);
}

// Box records with no day between them are limited in number. Past the limit the journal has to
// begin again from a snapshot of the present career, and must still restore and take further days.
TEST(JournalBoxes, EndlessTicksStartTheFileAgainInsteadOfGrowingIt)
{
    TestFolder folder;
    const std::string path = folder.file("journal");
    JournalledGame game(5, path);
    for (int day = 0; day < 40; ++day)
        game.playDay(plannedBoxes(5, day));
    // Each of the eight boxes is both ticked and cleared on the way: box 0 comes up at ticks 0, 8,
    // 16 and 24 and is set on, off, off, on.
    for (int tick = 0; tick < 1000; ++tick)
        game.tick(static_cast<std::size_t>(tick % 8), tick % 3 == 0);
    // The path is empty because this game was given none; a path would be part of the start and
    // change its size.
    const std::size_t snapshot = journalStart({}, careerfile::SavedCareer{game.career, game.boxes, std::nullopt}).size();
    // The bound leaves no room for day records, so the 40 days played before must have gone into
    // the new snapshot.
    EXPECT_LE(recordsOf(path).size(), snapshot + kMaxBoxRecordsInARow * (kFrameBytes + kBoxesPayload));
    Restored restored = restoredFrom(path);
    EXPECT_EQ(restored.saved.career, game.career);
    EXPECT_EQ(restored.saved.checkBoxes, game.boxes);
    // A day after the restart shows that the new file goes on taking records.
    game.playDay(game.boxes);
    restored = restoredFrom(path);
    EXPECT_EQ(restored.saved.career, game.career);
}

// ---- Clean ends and the file's life ----

TEST(JournalStretch, BeginsWithTheFirstDayPlayedAndEndsWithoutAFile)
{
    TestFolder folder;
    const std::string path = folder.file("journal");
    JournalledGame game(9, path);
    EXPECT_FALSE(std::filesystem::exists(path)) << "a career not played leaves none";
    game.playDay(game.boxes);
    EXPECT_TRUE(game.keeper.keeping());
    EXPECT_TRUE(game.keeper.endStretch());
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(game.keeper.endStretch()) << "ending with no file is no failure";
}

// continueStretch opens a new journal from the restored state, where continueJournal, tested
// below, takes over the old file with its records.
TEST(JournalStretch, ARestoredCareerGoesOnFromItsOwnSnapshot)
{
    TestFolder folder;
    JournalledGame first(13, folder.file("first"));
    first.careerPath = folder.file("a.plovant");
    for (int day = 0; day < 30; ++day)
        first.playDay(plannedBoxes(13, day));
    const Restored restored = restoredFrom(folder.file("first"));

    JournalledGame second(14, folder.file("second"));
    second.career = restored.saved.career;
    second.boxes = restored.saved.checkBoxes;
    // Writes its snapshot at once, without waiting for a day, so the restore that follows finds
    // the career even though nothing has been played since.
    ASSERT_TRUE(second.keeper.continueStretch(second.career, second.boxes, restored.careerPath));
    Restored again = restoredFrom(folder.file("second"));
    EXPECT_EQ(again.saved.career, first.career) << "killed again before a day, nothing is lost";
    EXPECT_EQ(again.careerPath, folder.file("a.plovant"));
    // The keeper was handed the path directly above; the game needs it too before it plays on.
    second.careerPath = restored.careerPath;
    second.playDay(second.boxes);
    again = restoredFrom(folder.file("second"));
    EXPECT_EQ(again.saved.career, second.career);
}

// How the game that wrote a journal left it, a record cut short at its end.
struct LeftJournalCase {
    const char* name;
    bool killed; // with the room its writer keeps past the records, else closed
};

void PrintTo(const LeftJournalCase& row, std::ostream* out) { *out << row.name; }

class ARestoredJournal : public testing::TestWithParam<LeftJournalCase> {};

// Leaves a journal with an unfinished record at its end, restores it, and lets a second game carry
// on in the same file. The new records must follow the last whole one, with nothing of the cut
// record between them.
TEST_P(ARestoredJournal, GoesOnInTheSameFileWithoutItsCutTail)
{
    TestFolder folder;
    // Three of the four bytes of a record's length. The count is given because the string holds
    // zero bytes.
    const std::string cut("\x15\x00\x00", 3);
    std::string left;
    {
        // The game that wrote it is gone before another takes it over (on
        // Windows a file still open cannot be cut or renamed).
        JournalledGame first(17, folder.file("first"));
        first.careerPath = folder.file("b.plovant");
        for (int day = 0; day < 25; ++day)
            first.playDay(plannedBoxes(17, day));
        // The opposite of the box's present state, so the tick is a real change and the journal
        // ends in one box record.
        first.tick(2, !first.boxes[2]);
        // Read while the first game still has the file open, so the room past the records is in
        // it. The cut bytes then overwrite the start of that room and leave the size as it was.
        left = fileBytes(folder.file("first"));
        // A crash in the middle of the next record.
        left.replace(recordsOf(folder.file("first")).size(), cut.size(), cut);
    }
    // For a closed journal the room is gone, so the file ends right after the three cut bytes.
    if (!GetParam().killed)
        left = recordsOf(folder.file("first")) + cut;
    writeBytes(folder.file("first"), left);
    const Restored restored = restoredFrom(folder.file("first"));
    ASSERT_TRUE(restored.lastRecordCutShort);
    EXPECT_EQ(restored.boxRecordsAtEnd, 1u);

    JournalledGame second(18, folder.file("second"));
    second.career = restored.saved.career;
    second.boxes = restored.saved.checkBoxes;
    second.careerPath = restored.careerPath;
    // Moves the first game's file to the second's path instead of copying it, which is why the old
    // name must be gone afterwards.
    ASSERT_TRUE(second.keeper.continueJournal(folder.file("first"), restored));
    EXPECT_FALSE(std::filesystem::exists(folder.file("first")));
    for (int day = 0; day < 5; ++day)
        second.playDay(plannedBoxes(18, day));
    const Restored again = restoredFrom(folder.file("second"));
    EXPECT_EQ(again.saved.career, second.career);
    // The 25 days of the first game and the 5 of the second, replayed from the first game's
    // snapshot: the old records were kept and not folded into a new one.
    EXPECT_EQ(again.daysReplayed, 30u);
    EXPECT_FALSE(again.lastRecordCutShort);
    EXPECT_EQ(again.careerPath, folder.file("b.plovant"));
}

const LeftJournalCase kLeftJournals[] = {
    {"closed_then_cut", false},
    {"killed_with_its_room", true},
};
INSTANTIATE_TEST_SUITE_P(JournalStretch, ARestoredJournal, testing::ValuesIn(kLeftJournals), plovant::test::RowName());

TEST(JournalStretch, AnUnwritableFolderFailsOnceAndPlayGoesOn)
{
    TestFolder folder;
    // The folder "gone" is never made, so the journal cannot be created.
    JournalledGame game(2, folder.file("gone/journal"));
    // The keeper is called by hand around the day, because the test needs afterDay's own answer:
    // false on the day the failure happens, true on the next although nothing is kept.
    game.keeper.beforeDay(game.career, game.boxes, {});
    HeadlessMeetRace race(game.recording);
    const DayOutcome outcome = game.career.playDay(game.boxes, race);
    EXPECT_FALSE(game.keeper.afterDay(game.career, outcome, game.boxes, game.boxes));
    EXPECT_FALSE(game.keeper.failure().empty());
    // The rest of the stretch is not tried again, so not told again.
    game.keeper.beforeDay(game.career, game.boxes, {});
    EXPECT_TRUE(game.keeper.afterDay(game.career, game.career.playDay(game.boxes, race), game.boxes, game.boxes));
    EXPECT_FALSE(game.keeper.keeping());
}

// ---- A record cut short ----

struct CutCase {
    const char* name;
    // Takes the whole record's size and gives how many of its first bytes survive; the cut must
    // leave fewer than all of them.
    std::size_t (*kept)(std::size_t recordBytes); // of the last record, left by the crash
    bool zeroFilled;              // the rest of the record's blocks read as zeros
    bool cutShort;                // something of the record is left to leave out
};

void PrintTo(const CutCase& row, std::ostream* out) { *out << row.name; }

class CutShortLastRecord : public testing::TestWithParam<CutCase> {};

// Plays up to a race, takes the journal apart at the start of the race's record, and puts back
// only the part the row keeps. The career restored must be the one from before that day.
TEST_P(CutShortLastRecord, IsLeftOutAndTheDayBeforeIsRestored)
{
    const CutCase& row = GetParam();
    TestFolder folder;
    const std::string path = folder.file("journal");
    JournalledGame game(3, path);
    // Up to the eve of the local meet, so that the last record is a race's.
    while (dateOf(game.career.athlete()) < CalendarDay{1, 7, 19})
        game.playDay(plannedBoxes(3, 0));
    const Career before = game.career;
    // Where the last record will start: everything before it stays whole in the cut file.
    const auto sizeBefore = recordsOf(path).size();
    ASSERT_NE(game.playDay(plannedBoxes(3, 0)).meet, nullptr);
    const std::string whole = recordsOf(path);
    const std::size_t kept = row.kept(whole.size() - sizeBefore);
    // Guards the table: a row that kept the whole record would test no cut at all.
    ASSERT_LT(sizeBefore + kept, whole.size());
    std::string cut = whole.substr(0, sizeBefore + kept);
    // The zeros run 4096 bytes past the record's real end, so the reader meets a long zero tail
    // and not just a zeroed record.
    if (row.zeroFilled)
        cut.resize(whole.size() + 4096, '\0');
    writeBytes(path, cut);
    const Restored restored = restoredFrom(path);
    EXPECT_EQ(restored.saved.career, before);
    EXPECT_EQ(restored.lastRecordCutShort, row.cutShort);
}

// The counts follow the record's layout: 4 bytes of length, 4 of checksum, 1 of kind and 2 of
// boxes make 11, and a draw at the end takes 8. With nothing kept but zeros there is no trace of a
// record, so none is reported as cut short.
const CutCase kCuts[] = {
    {"one_byte_of_its_length", [](std::size_t) -> std::size_t { return 1; }, false, true},
    {"its_length_whole", [](std::size_t) -> std::size_t { return 4; }, false, true},
    {"its_frame_without_payload", [](std::size_t) -> std::size_t { return 8; }, false, true},
    {"its_kind_and_boxes", [](std::size_t) -> std::size_t { return 11; }, false, true},
    {"all_but_its_last_draw", [](std::size_t bytes) { return bytes - 8; }, false, true},
    {"all_but_one_byte", [](std::size_t bytes) { return bytes - 1; }, false, true},
    {"nothing_then_zeros", [](std::size_t) -> std::size_t { return 0; }, true, false},
    {"half_then_zeros", [](std::size_t bytes) { return bytes / 2; }, true, true},
};
INSTANTIATE_TEST_SUITE_P(Journal, CutShortLastRecord, testing::ValuesIn(kCuts), plovant::test::RowName());

// ---- Writing and syncing ----

TEST(JournalFileSync, SyncsAtMostOnceASecondAndThePendingRestOnTheTimer)
{
    TestFolder folder;
    std::string error;
    const auto file = JournalFile::create(folder.file("journal"), "start", error);
    ASSERT_NE(file, nullptr) << error;
    // Five seconds ahead of the real clock, so that creating the file counts as long past and the
    // first append finds a quiet second behind it.
    const JournalFile::Clock::time_point t0 = JournalFile::Clock::now() + std::chrono::seconds(5);
    ASSERT_TRUE(file->append("a", t0, error));
    EXPECT_FALSE(file->hasUnsyncedWrites()) << "the first write after a quiet second is synced at once";
    ASSERT_TRUE(file->append("b", t0 + std::chrono::milliseconds(300), error));
    ASSERT_TRUE(file->append("c", t0 + std::chrono::milliseconds(600), error));
    EXPECT_TRUE(file->hasUnsyncedWrites());
    ASSERT_TRUE(file->syncPending(t0 + std::chrono::milliseconds(1300), error));
    EXPECT_FALSE(file->hasUnsyncedWrites());
    const std::string bytes = fileBytes(folder.file("journal"));
    // Five bytes of "start" and three appended ones make the 8 that are compared.
    EXPECT_EQ(bytes.substr(0, 8), "startabc") << "every write is in the file at once";
    // Also holds when the file ends at byte 8, as on a system where no room is kept.
    EXPECT_EQ(bytes.find_first_not_of('\0', 8), std::string::npos) << "past the records only room, read as zeros";
}

TEST(JournalFileThatCannotGrow, FailsItsAppendAsAFullDiskWould)
{
#ifdef _WIN32
    GTEST_SKIP() << "no file size limit to stand for a full disk";
#else
    TestFolder folder;
    std::string error;
    const auto file = JournalFile::create(folder.file("journal"), "start", error);
    ASSERT_NE(file, nullptr) << error;
    // The system's limit on a file's size fails a write as a full disk does
    // (EFBIG instead of ENOSPC), and would send a signal that ends the game.
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit small = before;
    // Only the soft limit is lowered, so the process may raise it again to what it was.
    small.rlim_cur = 4096;
    // Ignored before the limit is set, so that no write can meet the signal's default action.
    const auto signalBefore = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string record(100, 'r');
    bool appended = true;
    // Stops at the first failure. After the 5 bytes of "start" at most 40 records of 100 bytes fit
    // below 4096, so the loop cannot run to its end if the limit works.
    for (int i = 0; i < 100 && appended; ++i)
        appended = file->append(record, JournalFile::Clock::now(), error);
    // Put back before anything is checked, since the limit and the signal's handling belong to the
    // whole process and would reach later tests and their output.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, signalBefore);
    EXPECT_FALSE(appended) << "10 kB of records in a file of at most 4 kB";
    EXPECT_FALSE(error.empty());
#endif
}

TEST(JournalFileCutByAnotherProgram, FailsItsAppendsInsteadOfEndingTheGame)
{
#ifndef __linux__
    GTEST_SKIP() << "only a mapped journal dies of a file cut from under it";
#endif
    TestFolder folder;
    const std::string path = folder.file("journal");
    std::string error;
    auto file = JournalFile::create(path, "start", error);
    ASSERT_NE(file, nullptr) << error;
    const JournalFile::Clock::time_point now = JournalFile::Clock::now();
    ASSERT_TRUE(file->append("a", now, error)) << error;
    // Takes the file's bytes away while the writer has them mapped. Touching a mapped page past a
    // file's end raises SIGBUS, which ends a process that does not handle it.
    std::filesystem::resize_file(path, 0);
    EXPECT_FALSE(file->append("b", now, error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(file->append("c", now, error)) << "a file cut once is not written again";
    // Closes the file now, so the size is read after whatever the writer does on closing.
    file.reset();
    EXPECT_EQ(std::filesystem::file_size(path), 0u) << "closed, the file is left as the other program cut it";
}

// ---- The draws ----

TEST(JournalDraws, AReplayRefusesADrawAskedOtherwise)
{
    // Each draw is the n asked for and the value it gave. A replay is exact when the same n come
    // in the same order and none is left over or asked beyond the end, which the four rows try in
    // turn.
    const std::vector<Draw> draws{{1000, 7}, {46, 45}};
    struct Row {
        std::vector<std::int32_t> asked;
        bool exact;
    };
    for (const Row& row : {Row{{1000, 46}, true}, Row{{1000}, false}, Row{{1000, 46, 10}, false}, Row{{1000, 10}, false}}) {
        ReplayRandomSource replay(draws);
        for (const std::int32_t n : row.asked) {
            const std::int32_t value = replay.R(n);
            // Holds for a wrong question too: the last row asks R(10) where 45 was recorded for
            // R(46), and must still get a value from 0 to 9.
            EXPECT_TRUE(value >= 0 && value < n);
        }
        EXPECT_EQ(replay.replayedExactly(), row.exact) << row.asked.size() << " draws";
    }
}

} // namespace
} // namespace plovant::journal::test
