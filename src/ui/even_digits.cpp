#include "even_digits.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>
#include <QString>
#include <QTextLayout>

#include <algorithm>
#include <vector>

namespace {

// Every ordered pair of digits once, each overlapping the next (a de Bruijn
// sequence of order 2 over ten digits), and each digit after a minus.
QString everyDigitPair()
{
    QString text;
    std::vector<int> next(10, 0);
    int digit = 0;
    text += QLatin1Char('0');
    // Prefer the highest unused successor: the greedy walk visits all 100.
    for (int step = 0; step < 100; ++step) {
        int follower = 9 - next[static_cast<std::size_t>(digit)]++;
        text += QLatin1Char(static_cast<char>('0' + follower));
        digit = follower;
    }
    return text;
}

const QString kMinusPairs = QStringLiteral("-0-1-2-3-4-5-6-7-8-9");

// Each glyph of a line of `text`: where it starts (kerning included) and its
// own advance; empty unless every character became one glyph of its own.
struct Glyph {
    qreal left;
    qreal advance;
};
std::vector<Glyph> glyphsOf(const QFont& font, const QString& text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    std::vector<Glyph> glyphs;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QList<QPointF> places = run.positions();
        const QList<QPointF> advances = run.rawFont().advancesForGlyphIndexes(run.glyphIndexes());
        for (qsizetype i = 0; i < places.size() && i < advances.size(); ++i)
            glyphs.push_back({places[i].x(), advances[i].x()});
    }
    if (glyphs.size() != static_cast<std::size_t>(text.size()))
        return {};
    std::sort(glyphs.begin(), glyphs.end(), [](const Glyph& a, const Glyph& b) { return a.left < b.left; });
    return glyphs;
}

} // namespace

// Two layouts in place of 110 measured strings: every digit a digit's width
// wide, standing that far from the next whatever the pair, and each the
// same way after a minus.
bool digitsAreEven(const QFont& font)
{
    static const QString pairs = everyDigitPair();
    const qreal one = QFontMetricsF(font).horizontalAdvance(QStringLiteral("0"));
    const std::vector<Glyph> digits = glyphsOf(font, pairs);
    if (digits.empty())
        return false;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (digits[i].advance != one || (i > 0 && digits[i].left - digits[i - 1].left != one))
            return false;
    }
    const std::vector<Glyph> signs = glyphsOf(font, kMinusPairs);
    if (signs.empty())
        return false;
    for (std::size_t i = 3; i < signs.size(); i += 2) {
        if (signs[i].left - signs[i - 1].left != signs[1].left - signs[0].left)
            return false;
    }
    return true;
}

bool EvenDigits::of(const QFont& font)
{
    for (const auto& [face, even] : std::as_const(known_)) {
        if (face == font)
            return even;
    }
    const bool even = digitsAreEven(font);
    known_.append({font, even});
    return even;
}
