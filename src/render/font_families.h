#pragma once

#include <QStringList>

namespace plovant {

// The faces the game's texts are set in, best first: the original Japanese
// face where it exists, then faces with the same metrics or at least
// Japanese glyphs.
QStringList gameFontFamilies();

} // namespace plovant
