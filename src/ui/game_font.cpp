#include "game_font.h"

#include <QStringList>

QFont gameFont()
{
    QFont font;
    font.setFamilies({
        QStringLiteral("ＭＳ Ｐゴシック"),
        QStringLiteral("MS PGothic"),
        QStringLiteral("Hiragino Kaku Gothic ProN"), // macOS
        QStringLiteral("IPAPGothic"),                // metric-compatible, fonts-ipafont-gothic
        QStringLiteral("IPA Pゴシック"),
        QStringLiteral("Noto Sans CJK JP"),
        QStringLiteral("Yu Gothic UI"),
        QStringLiteral("sans-serif"),
    });
    font.setPixelSize(12);
    font.setStyleHint(QFont::SansSerif);
    return font;
}
