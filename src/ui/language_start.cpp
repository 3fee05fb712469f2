/*
 * Sets the game's language first, then adds Qt's catalogue only for Japanese.
 */
#include "language_start.h"

#include "qt_translations.h"

bool startInLanguage(GameLanguage chosen)
{
    if (!useGameLanguage(chosen))
        return false;
    if (chosen == GameLanguage::Japanese)
        installQtTranslations();
    return true;
}
