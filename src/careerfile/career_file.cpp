/*
 * Turns bytes or a path into either a career or a refusal, so a fault found while reading reaches
 * the caller as a value. Opening a path first reads the file under a size limit, then takes the
 * same route as bytes already in memory. The check of a generator's text also lives here, and the
 * reader calls it back while it works through the simulator's part.
 */
#include "career_file.h"

#include "career_file_read.h"
#include "input_file.h"
#include "random_source.h"
#include "refused.h"

#include <algorithm>
#include <limits>
#include <random>

namespace plovant::careerfile {

namespace {

Refusal refusalOf(const InputFailure& failure)
{
    // Unreadable leaves by break, so the last return also answers for a value that is none of the
    // enumerators.
    switch (failure.kind) {
    case InputFailure::Kind::System:
        return Fault(RefusalKind::ReadFailed).systemError(failure.systemError).refusal();
    case InputFailure::Kind::Folder:
        return Fault(RefusalKind::IsFolder).refusal();
    case InputFailure::Kind::NotRegular:
        return Fault(RefusalKind::NotRegularFile).refusal();
    case InputFailure::Kind::TooLarge:
        return Fault(RefusalKind::FileTooLarge).high(static_cast<std::int64_t>(failure.maxBytes)).refusal();
    case InputFailure::Kind::Unreadable:
        break;
    }
    return Fault(RefusalKind::Unreadable).refusal();
}

} // namespace

ReadResult readCareer(std::string_view bytes)
{
    try {
        return ReadResult{readSavedCareer(bytes), std::nullopt};
    } catch (const Refused& refused) {
        return ReadResult{std::nullopt, refused.refusal};
    } catch (const std::exception&) {
        // The checks come before every access; this is only a net.
        return ReadResult{std::nullopt, Refusal{}};
    }
}

ReadResult openCareerFile(const std::string& path)
{
    InputFailure failure;
    const std::optional<std::string> bytes = readInputFile(path, kMaxFileBytes, failure);
    if (!bytes)
        return ReadResult{std::nullopt, refusalOf(failure)};
    return readCareer(*bytes);
}

bool isGeneratorText(std::string_view text)
{
    // 624 words of state and, in libstdc++'s form, the position in them:
    // decimal numbers of 32 bits, one space between each.
    std::size_t numbers = 0;
    // The loop also runs with start equal to the size, so a trailing space is caught: "12 " gives
    // an empty second word at 3 and is refused, while "12" ends with start at 3, past its size of
    // 2. An empty text is refused in the first round.
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t space = std::min(text.find(' ', start), text.size());
        const std::string_view word = text.substr(start, space - start);
        if (word.empty() || word.size() > 10 || !std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return false;
        // At most ten digits get here, so std::stoull cannot overflow; 4294967295 passes and
        // 4294967296 does not.
        if (std::stoull(std::string(word)) > std::numeric_limits<std::uint32_t>::max())
            return false;
        ++numbers;
        start = space + 1;
    }
    if (numbers != std::mt19937::state_size && numbers != std::mt19937::state_size + 1)
        return false;
    std::mt19937 engine;
    return setEngineState(engine, text);
}

} // namespace plovant::careerfile
