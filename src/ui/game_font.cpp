/*
 * Builds a new font per call, sized in pixels whatever the screen's DPI.
 */
#include "game_font.h"

#include "font_families.h"

QFont gameFont()
{
    QFont font;
    font.setFamilies(plovant::gameFontFamilies());
    font.setPixelSize(12);
    font.setStyleHint(QFont::SansSerif);
    return font;
}
