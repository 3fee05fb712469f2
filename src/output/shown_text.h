#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace plovant {

// `text` fit for a one-line message or a JSON string: valid UTF-8 passes
// unchanged; control characters, the Unicode line and paragraph separators,
// invisible characters (zero-width ones, the byte-order mark, direction
// marks) and bytes that are not UTF-8 are written as \xNN byte by byte, a
// backslash as \\, so the line stays one line of valid UTF-8 that shows
// everything in it, and the bytes given can be read back from it.
std::string shownText(std::string_view text);

// The length of the valid UTF-8 character starting at `text[at]`, or 0 if
// the bytes there are not one (overlong forms and surrogates are not).
std::size_t utf8CharacterLength(std::string_view text, std::size_t at);

} // namespace plovant
