#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <streambuf>
#include <string>
#include <string_view>

namespace plovant {

// Why a file could not be written, as facts: the system's errno, or what
// the writer found itself before asking the system.
struct WriteFailure {
    enum class Kind { System, Folder, Device, NoReader, NoFreeName, InUseElsewhere };
    Kind kind = Kind::System;
    int systemError = 0; // errno, for System
};

// The failure in English words, without the name: "No space left on device".
std::string writeFailureText(const WriteFailure& failure);

// A file that is written whole or not at all. The bytes go to a new file in
// the target's folder, which commit() renames over the target, so an
// existing file is either replaced by the complete new one or left as it
// was, whatever fails. A target that is not a regular file (a terminal, a
// pipe, /dev/null) cannot be replaced and is written in place. Every write
// is checked; the first failure is kept. (A run killed part way leaves its
// hidden new file behind, never a cut target.) On Windows a target that
// another program holds open is not replaced, and commit() says so.
//
// File names are the bytes given, never decoded and re-encoded, so a name
// that is not valid UTF-8 is written under that very name (on Linux; on
// Windows names are wide, and the bytes are read in the system's code page).
class OutputFile {
public:
    // Creates the new file for `path`. Nothing is written to `path` itself
    // until commit(). On failure `error` says why (without the name).
    static std::unique_ptr<OutputFile> open(const std::string& path, WriteFailure& failure);
    static std::unique_ptr<OutputFile> open(const std::string& path, std::string& error);

    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    // Without a commit the new file is removed and the target is untouched.
    ~OutputFile();

    // False once any write has failed; later writes are dropped.
    bool write(std::string_view bytes);
    // Writes out and closes the new file, so that every write's failure is
    // known before any of several files is put in place.
    bool finish(WriteFailure& failure);
    bool finish(std::string& error);
    // Finishes if need be and renames the new file over the target. On
    // failure the target is untouched and `error` says why (without the name).
    bool commit(WriteFailure& failure);
    bool commit(std::string& error);
    // The name as given, for messages.
    const std::string& path() const { return path_; }

private:
    OutputFile() = default;
    bool fail(int error);

    std::string path_;
    std::filesystem::path target_; // what is renamed over: the file a link points to
    std::filesystem::path temp_;   // empty when the target is written in place
    std::FILE* file_ = nullptr;
    int error_ = 0;
    bool finished_ = false;
    bool committed_ = false;
};

// A stream buffer that hands everything to an OutputFile, for code that
// writes to a std::ostream. A failed write puts the stream in a bad state.
class OutputFileBuffer final : public std::streambuf {
public:
    explicit OutputFileBuffer(OutputFile& file) : file_(file) {}

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* data, std::streamsize size) override;

private:
    OutputFile& file_;
};

// Whether two names, as the system resolves them (links followed), are the
// same file or would create the same file.
bool sameFile(const std::string& a, const std::string& b);

// Whether standard output is a regular file, and that file is `path`.
bool isStandardOutputFile(const std::string& path);

// Puts /dev/null in the place of a standard descriptor (0, 1, 2) the shell
// closed (>&-), so that no file the program opens takes its place and
// receives what was meant for standard output or error. False if standard
// output was closed: nothing the program prints could be written.
bool reserveStandardDescriptors();

// The system's reason for `error` (an errno value), e.g. "No space left on device".
std::string systemReason(int error);

} // namespace plovant
