// The career file reader: any bytes give a saved career or one line of
// words. A career it accepts, written back, reads as the same career, and
// written again gives the same bytes: what the game saves is what it opens.

#include "career_file.h"
#include "fuzz_checks.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using plovant::careerfile::readCareer;
using plovant::careerfile::ReadResult;
using plovant::careerfile::refusalText;
using plovant::careerfile::writeCareer;
using plovant::fuzz::require;
using plovant::fuzz::requireOneLineOfWords;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const ReadResult result = readCareer(bytes);
    if (!result.saved) {
        require(result.refusal.has_value(), "neither a career nor a refusal");
        requireOneLineOfWords(refusalText(*result.refusal));
        return 0;
    }
    require(!result.refusal, "a career accepted with a refusal", result.refusal ? refusalText(*result.refusal) : std::string());

    const std::string written = writeCareer(*result.saved);
    const ReadResult reread = readCareer(written);
    require(reread.saved.has_value(), "a career written back is refused",
            reread.refusal ? refusalText(*reread.refusal) : std::string());
    require(*reread.saved == *result.saved, "a career written back reads as another career");
    require(writeCareer(*reread.saved) == written, "the same career written twice gives other bytes");
    return 0;
}
