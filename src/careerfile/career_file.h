#pragma once

#include "career.h"
#include "career_refusal.h"
#include "day_advance.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plovant::careerfile {

// The file's first field and the version this writer writes. A newer
// version may hold what this one cannot keep, so it is refused. Version 1
// kept no boxes played nor races' set-ups; its files still open, their days
// and meets without them.
inline constexpr const char* kFormatName = "plovant-career";
inline constexpr std::int32_t kFormatVersion = 2;
inline constexpr std::int32_t kFirstFormatVersion = 1;
// A whole career is well under a megabyte; anything far bigger is not one.
inline constexpr std::size_t kMaxFileBytes = 4 * 1024 * 1024;

// One meet's race as plovant-sim's summary lists it beside the history's place.
struct SimulatorRace {
    std::int32_t ticks = 0;
    bool rescued = false;

    friend bool operator==(const SimulatorRace&, const SimulatorRace&) = default;
};

// What plovant-sim keeps beside the career so that a run continued from the
// file draws exactly what the uninterrupted run would have drawn. The game
// seeds from the clock at every race, so its files have none of this.
struct SimulatorState {
    std::uint32_t seed = 0;
    std::string gameGenerator;                // std::mt19937's own text form
    std::optional<std::string> planGenerator; // the random plan's, where one is used
    std::vector<SimulatorRace> races;         // one a meet of the history

    friend bool operator==(const SimulatorState&, const SimulatorState&) = default;
};

// Everything a file holds: the career, the eight boxes as the player left
// them (they stay ticked from day to day), and the simulator's state if any.
struct SavedCareer {
    Career career;
    TrainingSelection checkBoxes{};
    std::optional<SimulatorState> simulator;

    friend bool operator==(const SavedCareer&, const SavedCareer&) = default;
};

// Either the career read, or why the file is not one, as facts.
struct ReadResult {
    std::optional<SavedCareer> saved;
    std::optional<Refusal> refusal; // exactly when there is no career
};

// The file's bytes for `saved`: UTF-8 JSON, the format name and version
// first, keys in a fixed order, no time stamps, so the same career always
// gives the same bytes.
std::string writeCareer(const SavedCareer& saved);

// Reads a file's bytes. Every field is checked for presence, type and range
// before anything is given back; any byte sequence at all is either a career
// the rules could reach or a refusal.
ReadResult readCareer(std::string_view bytes);

// Reads the file at `path` (its bytes as the system names it), only if it is
// a regular file no larger than kMaxFileBytes: a folder, a pipe or a device
// is refused without a wait. Then as readCareer.
ReadResult openCareerFile(const std::string& path);

// Whether a generator's text is std::mt19937's: what readCareer asks of
// SimulatorState's generators.
bool isGeneratorText(std::string_view text);

} // namespace plovant::careerfile
