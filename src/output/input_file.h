#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace plovant {

// Why a file the user named was not read, as facts.
struct InputFailure {
    enum class Kind { System, Folder, NotRegular, TooLarge, Unreadable };
    Kind kind = Kind::Unreadable;
    int systemError = 0;      // errno, for System
    std::size_t maxBytes = 0; // the bound, for TooLarge
};

// The bytes of a whole file the user named, read without ever waiting: only
// a regular file is read (a folder, a pipe with no writer, a terminal or a
// device such as /dev/zero is refused before a byte is read), and only up to
// `maxBytes`, a file that grows while it is read included. Otherwise nothing,
// and `failure` says why.
std::optional<std::string> readInputFile(const std::string& path, std::size_t maxBytes, InputFailure& failure);

// The same, with `error` saying why in words (English, without the name).
std::optional<std::string> readInputFile(const std::string& path, std::size_t maxBytes, std::string& error);

// "cannot read the file: it is a folder": a failure in English words.
std::string inputFailureText(const InputFailure& failure);

} // namespace plovant
