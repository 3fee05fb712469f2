#pragma once

#include <QFont>

// The font both windows use: the game's faces (gameFontFamilies) at 12 px.
QFont gameFont();
