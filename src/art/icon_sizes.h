#pragma once

#include <array>

namespace plovant::art {

// The theme sizes of the application icon, each the 32-pixel icon blown up
// without smoothing: the game's window icon, the generator's files and the
// install rules (packaging/icon_sizes.cmake reads this line) all take them
// from here.
inline constexpr std::array<int, 5> kIconSizes{32, 48, 64, 128, 256};

// The sizes a desktop draws a window's icon at (title bar, task bar, window
// switcher). The window system is handed each of them as raw pixels, so the
// large theme sizes stay with the installed icons, where the desktop finds
// them by name. 16 is the 32-pixel icon halved, pixel for pixel.
inline constexpr std::array<int, 4> kWindowIconSizes{16, 32, 48, 64};

} // namespace plovant::art
