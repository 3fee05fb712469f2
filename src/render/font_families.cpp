/*
 * Builds the ordered list of font family names, giving some faces under both their Japanese and
 * Latin names and ending with the generic sans-serif.
 */
#include "font_families.h"

namespace plovant {

QStringList gameFontFamilies()
{
    return {
        QStringLiteral("ＭＳ Ｐゴシック"),
        QStringLiteral("MS PGothic"),
        QStringLiteral("Hiragino Kaku Gothic ProN"), // macOS
        QStringLiteral("IPAPGothic"),                // metric-compatible, fonts-ipafont-gothic
        QStringLiteral("IPA Pゴシック"),
        QStringLiteral("Noto Sans CJK JP"),
        QStringLiteral("Yu Gothic UI"),
        QStringLiteral("sans-serif"),
    };
}

} // namespace plovant
