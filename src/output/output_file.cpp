#include "output_file.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace plovant {

namespace fs = std::filesystem;

namespace {

// A name for the new file that no other run picks: hidden, short (a long
// target name plus a suffix could pass the system's limit) and ASCII.
std::string newFileName(unsigned attempt)
{
    static std::atomic<std::uint64_t> counter{0};
    std::uint64_t mix = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
#ifndef _WIN32
    mix ^= static_cast<std::uint64_t>(::getpid()) << 32;
#endif
    mix ^= (counter++ << 20) ^ attempt;
    // splitmix64's finaliser spreads every input bit over the name.
    mix = (mix ^ (mix >> 30)) * 0xbf58476d1ce4e5b9ULL;
    mix = (mix ^ (mix >> 27)) * 0x94d049bb133111ebULL;
    mix ^= mix >> 31;
    static constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string name = ".plovant-";
    for (int i = 0; i < 10; ++i) {
        name += kDigits[mix % 36];
        mix /= 36;
    }
    return name + ".tmp";
}

#ifndef _WIN32
// Opens a special file for writing without waiting: a pipe that no program
// reads would otherwise block the open for ever.
std::FILE* openInPlace(const std::string& path, int& error)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return nullptr;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0) {
        error = errno;
        ::close(fd);
        return nullptr;
    }
    std::FILE* file = ::fdopen(fd, "wb");
    if (file == nullptr) {
        error = errno;
        ::close(fd);
    }
    return file;
}
#else
std::FILE* openInPlace(const std::string& path, int& error)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        error = errno;
    return file;
}

// Whether another program holds the file open without leave to delete it,
// which is what keeps Windows from renaming over it.
bool inUseElsewhere(const fs::path& path)
{
    const HANDLE handle = ::CreateFileW(path.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
        ::CloseHandle(handle);
        return false;
    }
    return ::GetLastError() == ERROR_SHARING_VIOLATION;
}
#endif

} // namespace

std::string systemReason(int error)
{
    return std::generic_category().message(error);
}

std::string writeFailureText(const WriteFailure& failure)
{
    switch (failure.kind) {
    case WriteFailure::Kind::System:
        break;
    case WriteFailure::Kind::Folder:
        return "it is a folder";
    case WriteFailure::Kind::Device:
        return "it is a device or socket, not a file";
    case WriteFailure::Kind::NoReader:
        return "no program reads the pipe";
    case WriteFailure::Kind::NoFreeName:
        return "cannot find a free name for a new file in its folder";
    case WriteFailure::Kind::InUseElsewhere:
        return "it is open in another program, and Windows replaces no file in use: close it and try again";
    }
    return systemReason(failure.systemError);
}

std::unique_ptr<OutputFile> OutputFile::open(const std::string& path, std::string& error)
{
    WriteFailure failure;
    std::unique_ptr<OutputFile> file = open(path, failure);
    if (!file)
        error = writeFailureText(failure);
    return file;
}

bool OutputFile::finish(std::string& error)
{
    WriteFailure failure;
    if (finish(failure))
        return true;
    error = writeFailureText(failure);
    return false;
}

bool OutputFile::commit(std::string& error)
{
    WriteFailure failure;
    if (commit(failure))
        return true;
    error = writeFailureText(failure);
    return false;
}

std::unique_ptr<OutputFile> OutputFile::open(const std::string& path, WriteFailure& error)
{
    std::unique_ptr<OutputFile> file(new OutputFile);
    file->path_ = path;
    const fs::path given(path);
    std::error_code ec;
    const fs::file_status status = fs::status(given, ec); // through links
    if (fs::is_directory(status)) {
        error = {WriteFailure::Kind::Folder};
        return nullptr;
    }
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        if (fs::is_block_file(status) || fs::is_socket(status)) {
            error = {WriteFailure::Kind::Device};
            return nullptr;
        }
        int reason = 0;
        file->file_ = openInPlace(path, reason);
        if (file->file_ == nullptr) {
            error = reason == ENXIO ? WriteFailure{WriteFailure::Kind::NoReader} : WriteFailure{WriteFailure::Kind::System, reason};
            return nullptr;
        }
        return file;
    }

    // A link is kept: the file it points to is the one replaced.
    fs::path target = given;
    if (fs::exists(status) && fs::is_symlink(fs::symlink_status(given, ec))) {
        const fs::path resolved = fs::canonical(given, ec);
        if (!ec)
            target = resolved;
    }
    file->target_ = target;
    // The rename would replace a file its owner made read-only; writing over
    // it in place would be refused, and so is this.
#ifndef _WIN32
    if (fs::exists(status) && ::access(target.c_str(), W_OK) != 0) {
        error = {WriteFailure::Kind::System, errno};
        return nullptr;
    }
#else
    if (fs::exists(status) && (status.permissions() & fs::perms::owner_write) == fs::perms::none) {
        error = {WriteFailure::Kind::System, EACCES};
        return nullptr;
    }
#endif
    fs::path folder = target.parent_path();
    if (folder.empty())
        folder = ".";
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        const fs::path temp = folder / newFileName(attempt);
        // "x": never an existing file, even one made a moment ago.
#ifdef _WIN32
        std::FILE* created = ::_wfopen(temp.c_str(), L"wbx");
#else
        std::FILE* created = std::fopen(temp.c_str(), "wbx");
#endif
        if (created == nullptr) {
            if (errno == EEXIST)
                continue;
            error = {WriteFailure::Kind::System, errno};
            return nullptr;
        }
        file->file_ = created;
        file->temp_ = temp;
#ifndef _WIN32
        // The new file takes the old one's owner (where we may give it) and
        // permissions, as writing over the old one would have kept them.
        struct stat old {};
        if (::stat(file->target_.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
            const int fd = ::fileno(created);
            if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
                // Not ours to give away: the new file stays ours.
            }
            if (::fchmod(fd, old.st_mode & 0777) != 0) {
                // The folder's default stays, as for any new file.
            }
        }
#endif
        return file;
    }
    error = {WriteFailure::Kind::NoFreeName};
    return nullptr;
}

OutputFile::~OutputFile()
{
    if (file_ != nullptr)
        std::fclose(file_);
    if (!committed_ && !temp_.empty()) {
        std::error_code ignored;
        fs::remove(temp_, ignored);
    }
}

bool OutputFile::fail(int error)
{
    if (error_ == 0)
        error_ = error != 0 ? error : EIO;
    return false;
}

bool OutputFile::write(std::string_view bytes)
{
    if (error_ != 0 || file_ == nullptr)
        return false;
    if (bytes.empty())
        return true;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size())
        return fail(errno);
    return true;
}

bool OutputFile::finish(WriteFailure& error)
{
    if (!finished_) {
        finished_ = true;
        if (file_ != nullptr) {
            if (error_ == 0 && std::fflush(file_) != 0)
                fail(errno);
#ifndef _WIN32
            // On the disk before the rename, so a crash never leaves an empty target.
            if (error_ == 0 && !temp_.empty() && ::fsync(::fileno(file_)) != 0)
                fail(errno);
#endif
            const int closed = std::fclose(file_);
            const int closeError = errno;
            file_ = nullptr;
            if (closed != 0)
                fail(closeError);
        } else {
            fail(EBADF);
        }
    }
    if (error_ != 0) {
        error = {WriteFailure::Kind::System, error_};
        return false;
    }
    return true;
}

bool OutputFile::commit(WriteFailure& error)
{
    if (!finish(error))
        return false;
    if (!committed_ && !temp_.empty()) {
        std::error_code ec;
        fs::rename(temp_, target_, ec);
        if (ec) {
            // The system's code as an errno: the same number on POSIX.
            error = {WriteFailure::Kind::System, ec.default_error_condition().value()};
#ifdef _WIN32
            if (inUseElsewhere(target_))
                error = {WriteFailure::Kind::InUseElsewhere};
#endif
            return false;
        }
    }
    committed_ = true;
    return true;
}

OutputFileBuffer::int_type OutputFileBuffer::overflow(int_type c)
{
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    const char byte = traits_type::to_char_type(c);
    return file_.write(std::string_view(&byte, 1)) ? c : traits_type::eof();
}

std::streamsize OutputFileBuffer::xsputn(const char* data, std::streamsize size)
{
    return file_.write(std::string_view(data, static_cast<std::size_t>(size))) ? size : 0;
}

bool reserveStandardDescriptors()
{
#ifdef _WIN32
    return true;
#else
    // A closed descriptor would be given to the next file opened; /dev/null
    // holds each such place instead.
    bool outputOpen = true;
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        if (fd == STDOUT_FILENO)
            outputOpen = false;
        // The lowest free descriptor is this one, so open() gives it.
        const int held = ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (held >= 0 && held != fd)
            ::close(held);
    }
    return outputOpen;
#endif
}

bool sameFile(const std::string& a, const std::string& b)
{
    std::error_code ec;
    const bool aExists = fs::exists(a, ec);
    const bool bExists = fs::exists(b, ec);
    if (aExists && bExists)
        return fs::equivalent(a, b, ec);
    if (aExists != bExists)
        return false;
    // Neither is there yet: the same name in the same folder would be made twice.
    const fs::path pa(a);
    const fs::path pb(b);
    if (pa.filename() != pb.filename())
        return false;
    const fs::path folderA = pa.parent_path().empty() ? fs::path(".") : pa.parent_path();
    const fs::path folderB = pb.parent_path().empty() ? fs::path(".") : pb.parent_path();
    return fs::equivalent(folderA, folderB, ec);
}

bool isStandardOutputFile(const std::string& path)
{
#ifndef _WIN32
    struct stat out {};
    struct stat named {};
    if (::fstat(STDOUT_FILENO, &out) != 0 || !S_ISREG(out.st_mode))
        return false;
    return ::stat(path.c_str(), &named) == 0 && named.st_dev == out.st_dev && named.st_ino == out.st_ino;
#else
    (void)path;
    return false;
#endif
}

} // namespace plovant
