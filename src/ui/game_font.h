#pragma once

#include <QFont>

// The font both windows use: the original Japanese face where it exists,
// then faces with the same metrics or at least Japanese glyphs, at 12 px.
QFont gameFont();
