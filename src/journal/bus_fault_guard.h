#pragma once

#include <cstddef>
#include <string_view>

namespace plovant::journal {

// Copies `from` to `to`, memory mapped from a file, and says false instead
// of dying when the system cannot back the pages (SIGBUS): the file was cut
// short by another program, or a copy-on-write file system found no room
// for them after all. Only the copy's own range is caught; any other bus
// fault goes to whoever handled it before.
bool copyIntoMappedFile(char* to, std::string_view from);

} // namespace plovant::journal
