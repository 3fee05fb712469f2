#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plovant::careerfile {

// Kept in the order written, so that the same career gives the same bytes
// and the format name and version come first.
using Json = nlohmann::ordered_json;

// A day of the history as the file writes it: seven whole numbers, in the
// order of kDayKeys. Ten years are some 3,500 of them, most of a file: they
// are read straight into these rather than into a tree of JSON values.
inline constexpr std::array<std::string_view, 7> kDayKeys{"year", "month", "day", "speed", "stamina", "technique", "tired"};
struct DayRow {
    std::array<std::int64_t, kDayKeys.size()> values{};
};

// A file's JSON: the tree, and the history's days beside it where each is a
// plain row (then the tree's history.days is an empty list). A file with
// any other day (a text for a number, a field too many) keeps its days in
// the tree, for the reader to refuse with the same words.
struct ParsedCareer {
    Json json;
    std::optional<std::vector<DayRow>> days;
};

// Parses the bytes after their shape is checked. Refuses what is not JSON,
// a key given twice, a number too large to hold and bytes after the value.
ParsedCareer parseCareerJson(std::string_view bytes);

// A key from the file, fit for a one-line message: its hidden characters
// escaped and a long one cut short at a character's end.
std::string shownKey(const std::string& key);

inline std::string joined(const std::string& where, std::string_view key)
{
    return where.empty() ? std::string(key) : where + "." + std::string(key);
}

inline std::string entry(const std::string& where, std::size_t index)
{
    return where + "[" + std::to_string(index) + "]";
}

} // namespace plovant::careerfile
