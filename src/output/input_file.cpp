/*
 * Reads a whole file into a string under a byte limit, with one implementation for POSIX and one
 * for Windows. Both check the kind of file first, then read in chunks of 16384 bytes and test the
 * total after each one. Every failure sets `error` and returns nothing, so bytes read before it
 * are dropped.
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
std::string tooLarge(std::size_t maxBytes)
{
    return "the file is larger than " + std::to_string(maxBytes) + " bytes";
}

constexpr const char* kFolder = "cannot read the file: it is a folder";
constexpr const char* kNotRegular = "cannot read the file: not a regular file (a pipe or a device)";

std::string systemFailure(int error)
{
    return "cannot read the file: " + std::generic_category().message(error);
}
} // namespace

#ifndef _WIN32
std::optional<std::string> readInputFile(const std::string& path, std::size_t maxBytes, std::string& error)
{
    // O_NONBLOCK: opening a pipe with no writer returns at once, and fstat
    // then tells what was opened before a byte is read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error = systemFailure(errno);
        return std::nullopt;
    }
    // The reason is built from errno before this runs, so close() cannot change the message.
    const auto fail = [&](std::string why) -> std::optional<std::string> {
        error = std::move(why);
        ::close(fd);
        return std::nullopt;
    };
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return fail(systemFailure(errno));
    if (S_ISDIR(info.st_mode))
        return fail(kFolder);
    if (!S_ISREG(info.st_mode))
        return fail(kNotRegular);
    if (info.st_size > static_cast<off_t>(maxBytes))
        return fail(tooLarge(maxBytes));
    std::string bytes;
    char chunk[16384];
    while (true) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        // A signal can interrupt read() before any byte arrives; the same read is tried again.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return fail(systemFailure(errno));
        if (got == 0)
            break;
        bytes.append(chunk, static_cast<std::size_t>(got));
        // With a limit of 20000, the first full chunk passes and the second makes 32768 and fails,
        // so the string exceeds the limit by at most one chunk.
        if (bytes.size() > maxBytes)
            return fail(tooLarge(maxBytes));
    }
    ::close(fd);
    return bytes;
}
#else
std::optional<std::string> readInputFile(const std::string& path, std::size_t maxBytes, std::string& error)
{
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (!std::filesystem::exists(status)) {
        error = systemFailure(ENOENT);
        return std::nullopt;
    }
    if (std::filesystem::is_directory(status)) {
        error = kFolder;
        return std::nullopt;
    }
    if (!std::filesystem::is_regular_file(status)) {
        error = kNotRegular;
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the file";
        return std::nullopt;
    }
    std::string bytes;
    char chunk[16384];
    // A short last chunk makes read() test false while gcount() still counts its bytes; the next
    // call gets none and ends the loop.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        bytes.append(chunk, static_cast<std::size_t>(in.gcount()));
        if (bytes.size() > maxBytes) {
            error = tooLarge(maxBytes);
            return std::nullopt;
        }
    }
    // Reaching the end sets eofbit and failbit but not badbit, so a normal finish passes this
    // test.
    if (in.bad()) {
        error = "cannot read the file";
        return std::nullopt;
    }
    return bytes;
}
#endif

} // namespace plovant
