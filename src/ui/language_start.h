#pragma once

#include "game_language.h"

// The language asked for on the command line put on the running
// application, once, before the first window: the game's own texts, and for
// a Japanese game Qt's dialogs and standard buttons in Japanese too (an
// English game keeps Qt's English, as its command line). False where the
// game's English translation is missing from the build; without Qt's
// Japanese catalogue only Qt's own texts stay English.
bool startInLanguage(GameLanguage chosen);
