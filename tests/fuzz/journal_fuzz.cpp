// The recovery journal's reader: any bytes give a restored career or one
// line of words, never a crash. A journal it restores, written again from
// what was read, reads as the same journal.

#include "fuzz_checks.h"
#include "journal_format.h"
#include "journal_replay.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace {

using namespace plovant::journal;
using plovant::fuzz::require;
using plovant::fuzz::requireOneLineOfWords;

std::string writtenAgain(const JournalContents& contents)
{
    std::string bytes = journalStart(contents.careerPath, contents.snapshot);
    for (const Record& record : contents.records) {
        if (const auto* day = std::get_if<DayRecord>(&record))
            bytes += dayRecordBytes(*day);
        else
            bytes += boxesRecordBytes(std::get<BoxesRecord>(record).boxes);
    }
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const RestoreResult result = restoreJournal(bytes);
    if (!result.restored) {
        requireOneLineOfWords(result.refusal);
        return 0;
    }
    const JournalRead read = readJournal(bytes);
    require(read.contents.has_value(), "a journal restored, then refused", read.refusal);
    const JournalRead reread = readJournal(writtenAgain(*read.contents));
    require(reread.contents.has_value(), "a journal written again is refused", reread.refusal);
    require(reread.contents->careerPath == read.contents->careerPath, "the career's file name changed");
    require(reread.contents->snapshot == read.contents->snapshot, "the snapshot reads as another career");
    require(reread.contents->records == read.contents->records, "the records read as other records");
    return 0;
}
