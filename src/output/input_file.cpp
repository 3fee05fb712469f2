/*
 * Reads a whole regular file into a string, up to a limit of bytes, and tells why when it cannot.
 * There are two versions of the reader, one on POSIX calls and one on the standard library for
 * Windows; both turn away folders and other kinds of file first, then read in chunks and check the
 * limit after each. Failures travel as InputFailure values, which inputFailureText puts into words
 * for the overload that takes a string.
 */
#include "input_file.h"

#include <cerrno>
#include <system_error>

#ifdef _WIN32
#include <filesystem>
#include <fstream>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace plovant {

namespace {

constexpr std::size_t kChunkBytes = 16384;

InputFailure systemFailure(int error)
{
    return {InputFailure::Kind::System, error, 0};
}

InputFailure tooLarge(std::size_t maxBytes)
{
    return {InputFailure::Kind::TooLarge, 0, maxBytes};
}

} // namespace

#ifndef _WIN32
std::optional<std::string> readInputFile(const std::string& path, std::size_t maxBytes, InputFailure& failure)
{
    // O_NONBLOCK: opening a pipe with no writer returns at once, and fstat
    // then tells what was opened before a byte is read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        failure = systemFailure(errno);
        return std::nullopt;
    }
    // Each refusal after the open goes through here, so the descriptor is closed. The argument is
    // built before close runs, so close cannot overwrite the errno it carries.
    const auto fail = [&](InputFailure why) -> std::optional<std::string> {
        failure = why;
        ::close(fd);
        return std::nullopt;
    };
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return fail(systemFailure(errno));
    if (S_ISDIR(info.st_mode))
        return fail({InputFailure::Kind::Folder});
    if (!S_ISREG(info.st_mode))
        return fail({InputFailure::Kind::NotRegular});
    // A file of exactly maxBytes passes; one byte more is refused here, before memory is reserved
    // for it.
    if (info.st_size > static_cast<off_t>(maxBytes))
        return fail(tooLarge(maxBytes));
    // One read for the size the file has, and one more to find its end.
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size) + 1);
    char chunk[kChunkBytes];
    // A 40000-byte file comes as 16384, 16384 and 7232 bytes, then a read of 0 ends the loop.
    while (true) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        // A signal that interrupts the read is no failure; the same read is tried again.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return fail(systemFailure(errno));
        if (got == 0)
            break;
        bytes.append(chunk, static_cast<std::size_t>(got));
        // The size from fstat may be out of date by now. Checking after each chunk keeps the
        // string from passing the limit by more than one chunk.
        if (bytes.size() > maxBytes)
            return fail(tooLarge(maxBytes));
    }
    ::close(fd);
    return bytes;
}
#else
std::optional<std::string> readInputFile(const std::string& path, std::size_t maxBytes, InputFailure& failure)
{
    std::error_code ec;
    // With `ec` given, a failed lookup does not throw; it shows in the status, which the next test
    // reads.
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (!std::filesystem::exists(status)) {
        failure = systemFailure(ENOENT);
        return std::nullopt;
    }
    if (std::filesystem::is_directory(status)) {
        failure = {InputFailure::Kind::Folder};
        return std::nullopt;
    }
    if (!std::filesystem::is_regular_file(status)) {
        failure = {InputFailure::Kind::NotRegular};
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        failure = {InputFailure::Kind::Unreadable};
        return std::nullopt;
    }
    std::string bytes;
    char chunk[kChunkBytes];
    // The last, short read sets the stream's fail state but still delivers bytes, so gcount
    // decides: 20000 bytes come as 16384, then 3616, then nothing.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        bytes.append(chunk, static_cast<std::size_t>(in.gcount()));
        if (bytes.size() > maxBytes) {
            failure = tooLarge(maxBytes);
            return std::nullopt;
        }
    }
    // Reaching the end sets eof and fail but not bad, which is left for a real read error.
    if (in.bad()) {
        failure = {InputFailure::Kind::Unreadable};
        return std::nullopt;
    }
    return bytes;
}
#endif

std::string inputFailureText(const InputFailure& failure)
{
    switch (failure.kind) {
    case InputFailure::Kind::System:
        return "cannot read the file: " + std::generic_category().message(failure.systemError);
    case InputFailure::Kind::Folder:
        return "cannot read the file: it is a folder";
    case InputFailure::Kind::NotRegular:
        return "cannot read the file: not a regular file (a pipe or a device)";
    case InputFailure::Kind::TooLarge:
        return "the file is larger than " + std::to_string(failure.maxBytes) + " bytes";
    case InputFailure::Kind::Unreadable:
        // Carries no further detail, so it takes the plain sentence after the switch.
        break;
    }
    return "cannot read the file";
}

std::optional<std::string> readInputFile(const std::string& path, std::size_t maxBytes, std::string& error)
{
    InputFailure failure;
    // The type of the third argument picks the overload above. `error` is left untouched when the
    // read succeeds.
    std::optional<std::string> bytes = readInputFile(path, maxBytes, failure);
    if (!bytes)
        error = inputFailureText(failure);
    return bytes;
}

} // namespace plovant
