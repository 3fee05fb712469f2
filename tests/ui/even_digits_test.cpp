// The main window lays out one number of each length and sign when a face's
// digits are even; a wrong answer would cut a number short or leave it loose.
// The check reads two layouts; here it is held to the plain definition, each
// pair of digits and each digit after a minus measured on its own, in every
// face the machine has.

#include "even_digits.h"
#include "game_font.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QTest>

#include <optional>

namespace {

bool evenByEveryPair(const QFont& font)
{
    const QFontMetricsF metrics(font);
    const qreal one = metrics.horizontalAdvance(QStringLiteral("0"));
    const qreal minus = metrics.horizontalAdvance(QStringLiteral("-0"));
    for (char first = '0'; first <= '9'; ++first) {
        if (metrics.horizontalAdvance(QString(QLatin1Char('-')) + QLatin1Char(first)) != minus)
            return false;
        for (char second = '0'; second <= '9'; ++second) {
            if (metrics.horizontalAdvance(QString(QLatin1Char(first)) + QLatin1Char(second)) != 2 * one)
                return false;
        }
    }
    return true;
}

} // namespace

class EvenDigitsTest : public QObject {
    Q_OBJECT
private slots:
    void agreesWithEveryPairMeasured_data();
    void agreesWithEveryPairMeasured();
    void theAnswerIsKeptPerFace();
};

void EvenDigitsTest::agreesWithEveryPairMeasured_data()
{
    QTest::addColumn<QFont>("font");
    QFont game = gameFont();
    QTest::newRow("the game's face") << game;
    for (const QString& family : QFontDatabase::families()) {
        for (const int pixels : {9, 12, 17}) {
            QFont font(family);
            font.setPixelSize(pixels);
            QTest::newRow(qPrintable(QStringLiteral("%1 %2px").arg(family).arg(pixels))) << font;
        }
    }
}

void EvenDigitsTest::agreesWithEveryPairMeasured()
{
    QFETCH(QFont, font);
    QCOMPARE(digitsAreEven(font), evenByEveryPair(font));
}

void EvenDigitsTest::theAnswerIsKeptPerFace()
{
    // An even face and an uneven one, asked in turns: each keeps its own answer.
    std::optional<QFont> even;
    std::optional<QFont> uneven;
    for (const QString& family : QFontDatabase::families()) {
        QFont font(family);
        font.setPixelSize(17);
        std::optional<QFont>& slot = digitsAreEven(font) ? even : uneven;
        if (!slot)
            slot = font;
    }
    if (!even || !uneven)
        QSKIP("this machine has no face of one of the two kinds");
    EvenDigits known;
    QVERIFY(known.of(*even));
    QVERIFY(!known.of(*uneven));
    QVERIFY(known.of(*even));
    QVERIFY(!known.of(*uneven));
}

QTEST_MAIN(EvenDigitsTest)
#include "even_digits_test.moc"
