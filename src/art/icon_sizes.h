#pragma once

#include <array>

namespace plovant::art {

// The theme sizes of the application icon, each the 32-pixel icon blown up
// without smoothing: the game's window icon, the generator's files and the
// install rules (packaging/icon_sizes.cmake reads this line) all take them
// from here.
inline constexpr std::array<int, 5> kIconSizes{32, 48, 64, 128, 256};

} // namespace plovant::art
