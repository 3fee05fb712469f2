#pragma once

#include <cstddef>
#include <string_view>

namespace plovant::careerfile {

// The checks made on a file's bytes before the JSON parser sees them (it
// recurses once a level and searches an object's keys one by one, so a
// hostile [[[[... or an object of endless keys is stopped here): nesting no
// deeper than the format's, no object wider than its widest, no number
// beyond what a double holds. Refuses what fails; gives
// the end of the first value, where anything but blanks is something that
// follows the career (the size when the value does not end), and where the
// history's list of days is.
struct DaysList {
    std::size_t open = 0;  // the index of its [, 0 when not found
    std::size_t close = 0; // of its ]
};
struct BytesShape {
    std::size_t end;
    DaysList days; // the history's days, where the file has them
};
BytesShape checkShapeOfTheBytes(std::string_view bytes);

// Refuses bytes that are not strict UTF-8, naming the first bad byte. The
// JSON parser refuses them too, but not in these words: whatever refuses a
// file asks this first.
void refuseBadUtf8(std::string_view bytes);

// The deepest the format nests: the file, the history, its meets, a meet,
// the set-up of its race, a column of it.
inline constexpr int kMaxDepth = 6;
// The widest object, the athlete, has 23 fields.
inline constexpr int kMaxFields = 32;

} // namespace plovant::careerfile
