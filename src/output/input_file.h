#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace plovant {

// The bytes of a whole file the user named, read without ever waiting: only
// a regular file is read (a folder, a pipe with no writer, a terminal or a
// device such as /dev/zero is refused before a byte is read), and only up to
// `maxBytes`, a file that grows while it is read included. Otherwise nothing,
// and `error` says why in words.
std::optional<std::string> readInputFile(const std::string& path, std::size_t maxBytes, std::string& error);

} // namespace plovant
