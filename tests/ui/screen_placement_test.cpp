// Where windows go on a screen: kept at their places where they fit, moved
// inside where they do not, and the record window beside the main window,
// counting the window manager's frame around each.

#include "record_window.h"
#include "screen_placement.h"

#include <QTest>

namespace {

// Openbox's frame on Debian (its _NET_FRAME_EXTENTS): a title bar above
// and one-pixel borders.
const QMargins kOpenboxFrame(1, 20, 1, 1);
// Openbox's frame around a window that can be resized: a handle at the bottom.
const QMargins kOpenboxResizableFrame(1, 20, 1, 5);
// The main window's client area at its designed place: the menu bar and the
// 486 x 221 client below it.
const QRect kMainClient(229, 421, 486, 242);
// Its menu bar and date: the top 44 pixels of the client area, the last
// 22 of them the date's row.
constexpr int kMenuAndDateHeight = 44;
constexpr int kDateHeight = 22;
// The record window: as it opens, and the least it shrinks to.
const QSize kRecordWanted(1117, 472);
const QSize kRecordLeast = kRecordWindowLeastSize;

QRect framed(const QRect& client, const QMargins& frame)
{
    return client.marginsAdded(frame);
}

} // namespace

class ScreenPlacementTest : public QObject {
    Q_OBJECT
private slots:
    void placeInsideMovesOnlyWhatDoesNotFit_data();
    void placeInsideMovesOnlyWhatDoesNotFit();
    void aFramedWindowKeepsItsClientsPlaceWhereItFits_data();
    void aFramedWindowKeepsItsClientsPlaceWhereItFits();
    void recordWindowStandsBesideTheMainWindow_data();
    void recordWindowStandsBesideTheMainWindow();
};

void ScreenPlacementTest::placeInsideMovesOnlyWhatDoesNotFit_data()
{
    QTest::addColumn<QRect>("wanted");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("placed");

    const QRect screen(0, 0, 960, 510);
    QTest::newRow("fits: kept") << QRect(229, 421, 486, 80) << screen << QPoint(229, 421);
    QTest::newRow("off the bottom: up just enough") << QRect(229, 421, 490, 250) << screen << QPoint(229, 260);
    QTest::newRow("off the right: left just enough") << QRect(800, 10, 300, 100) << screen << QPoint(660, 10);
    QTest::newRow("off the top left: in") << QRect(-40, -5, 100, 100) << screen << QPoint(0, 0);
    QTest::newRow("exactly the area") << QRect(0, 0, 960, 510) << screen << QPoint(0, 0);
    QTest::newRow("larger than the area: its corner in") << QRect(100, 100, 1000, 600) << screen << QPoint(0, 0);
    QTest::newRow("an area that does not start at 0") << QRect(1900, 1000, 300, 200) << QRect(1920, 30, 1280, 994)
                                                       << QPoint(1920, 824);
}

void ScreenPlacementTest::placeInsideMovesOnlyWhatDoesNotFit()
{
    QFETCH(QRect, wanted);
    QFETCH(QRect, available);
    QFETCH(QPoint, placed);
    QCOMPARE(placeInside(wanted, available), placed);
}

void ScreenPlacementTest::aFramedWindowKeepsItsClientsPlaceWhereItFits_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QPoint>("client"); // where the client area goes

    const QMargins none;
    QTest::newRow("1280 x 1024: at its place") << QRect(0, 0, 1280, 1024) << kOpenboxFrame << QPoint(229, 421);
    QTest::newRow("1366 x 768: at its place") << QRect(0, 0, 1366, 768) << kOpenboxFrame << QPoint(229, 421);
    QTest::newRow("1920 x 1080: at its place") << QRect(0, 0, 1920, 1080) << kOpenboxFrame << QPoint(229, 421);
    QTest::newRow("800 x 600: up to the bottom border") << QRect(0, 0, 800, 600) << kOpenboxFrame << QPoint(229, 357);
    QTest::newRow("800 x 600 without frames") << QRect(0, 0, 800, 600) << none << QPoint(229, 358);
    QTest::newRow("1920 x 1080 at scale 2") << QRect(0, 0, 960, 540) << kOpenboxFrame << QPoint(229, 297);
    QTest::newRow("a panel at the bottom") << QRect(0, 0, 1280, 640) << kOpenboxFrame << QPoint(229, 397);
    QTest::newRow("a panel on the left, over the place") << QRect(240, 0, 1040, 1024) << kOpenboxFrame
                                                         << QPoint(241, 421);
    QTest::newRow("a screen too low for it: the title bar in") << QRect(0, 0, 800, 200) << kOpenboxFrame
                                                                << QPoint(229, 20);
}

// The client area keeps the designed place and the frame goes around it,
// or the frame is moved just inside the screen.
void ScreenPlacementTest::aFramedWindowKeepsItsClientsPlaceWhereItFits()
{
    QFETCH(QRect, available);
    QFETCH(QMargins, frame);
    QFETCH(QPoint, client);

    const QRect placed = placeFramedInside(kMainClient, frame, available);
    QCOMPARE(placed, QRect(client, kMainClient.size()));
    const QRect outer = framed(placed, frame);
    if (outer.height() <= available.height())
        QVERIFY(available.contains(outer));
    else
        QCOMPARE(outer.top(), available.top());
}

void ScreenPlacementTest::recordWindowStandsBesideTheMainWindow_data()
{
    QTest::addColumn<QRect>("available"); // logical pixels
    QTest::addColumn<QRect>("mainClient"); // where the main window's client area is, before it is kept inside
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QMargins>("recordFrame");
    QTest::addColumn<QString>("where"); // right, left, below, above, over
    QTest::addColumn<bool>("full");     // at the size it opens with
    QTest::addColumn<bool>("inSight");  // the main window's menu bar and date stay in sight

    QTest::newRow("1920 x 1080")
        << QRect(0, 0, 1920, 1080) << kMainClient << kOpenboxFrame << kOpenboxResizableFrame << "right" << true << true;
    QTest::newRow("1920 x 1080 without frames")
        << QRect(0, 0, 1920, 1080) << kMainClient << QMargins() << QMargins() << "right" << true << true;
    QTest::newRow("1920 x 1080, a panel on the left")
        << QRect(60, 0, 1860, 1080) << kMainClient << kOpenboxFrame << kOpenboxResizableFrame << "right" << true << true;
    QTest::newRow("1280 x 1024")
        << QRect(0, 0, 1280, 1024) << kMainClient << kOpenboxFrame << kOpenboxResizableFrame << "above" << false << true;
    QTest::newRow("1366 x 768")
        << QRect(0, 0, 1366, 768) << kMainClient << kOpenboxFrame << kOpenboxResizableFrame << "above" << false << true;
    QTest::newRow("1366 x 768, a panel at the top")
        << QRect(0, 30, 1366, 738) << kMainClient << kOpenboxFrame << kOpenboxResizableFrame << "above" << false << true;
    QTest::newRow("800 x 600")
        << QRect(0, 0, 800, 600) << kMainClient << kOpenboxFrame << kOpenboxResizableFrame << "above" << false << true;
    // 540 logical pixels hold the main window and the least record window
    // only one over the other's top: the record window covers as little of
    // it as it can, its top rows, and no place would spare the date.
    QTest::newRow("1920 x 1080 at scale 2")
        << QRect(0, 0, 960, 540) << kMainClient << kOpenboxFrame << kOpenboxResizableFrame << "over" << false << false;
    // A player who moved the main window to the right edge finds the record
    // window on its left.
    QTest::newRow("2560 x 1080, the main window at the right")
        << QRect(0, 0, 2560, 1080) << QRect(2070, 421, 486, 242) << kOpenboxFrame << kOpenboxResizableFrame << "left"
        << true << true;
}

// The main window as it is placed on each screen, and the record window
// beside it wherever a side has room for at least its least size.
void ScreenPlacementTest::recordWindowStandsBesideTheMainWindow()
{
    QFETCH(QRect, available);
    QFETCH(QRect, mainClient);
    QFETCH(QMargins, frame);
    QFETCH(QMargins, recordFrame);
    QFETCH(QString, where);
    QFETCH(bool, full);
    QFETCH(bool, inSight);

    const QRect main = framed(placeFramedInside(mainClient, frame, available), frame);
    QVERIFY(available.contains(main));
    const QRect kept(main.topLeft(), QPoint(main.right(), main.top() + frame.top() + kMenuAndDateHeight - 1));
    const QRect date(QPoint(main.left(), kept.bottom() + 1 - kDateHeight), kept.bottomRight());

    const QRect client = placeRecordWindow({available, recordFrame, main, kept, date, kRecordWanted, kRecordLeast});
    const QRect record = framed(client, recordFrame);
    QVERIFY2(available.contains(record), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(record.x()).arg(record.y())
                                                        .arg(record.width()).arg(record.height())));
    QCOMPARE(client.size() == kRecordWanted, full);
    QVERIFY(client.width() >= kRecordLeast.width() && client.height() >= kRecordLeast.height());
    QVERIFY(client.width() <= kRecordWanted.width() && client.height() <= kRecordWanted.height());

    if (where == QLatin1String("right")) {
        QCOMPARE(record.left(), main.right() + 1);
        QCOMPARE(record.top(), main.top());
    } else if (where == QLatin1String("left")) {
        QCOMPARE(record.right(), main.left() - 1);
        QCOMPARE(record.top(), main.top());
    } else if (where == QLatin1String("above")) {
        QCOMPARE(record.bottom(), main.top() - 1);
    } else if (where == QLatin1String("over")) {
        QVERIFY(record.intersects(main));
        // As little of the main window as any place of the least size
        // covers (on a grid of 7 pixels), sparing the date where any does.
        const QRect covered = record.intersected(main);
        const bool overDate = record.intersects(date);
        const QSize least = kRecordLeast + QSize(recordFrame.left() + recordFrame.right(),
                                                 recordFrame.top() + recordFrame.bottom());
        const auto area = [](const QRect& r) { return qint64{r.width()} * r.height(); };
        for (int y = available.top(); y + least.height() - 1 <= available.bottom(); y += 7) {
            for (int x = available.left(); x + least.width() - 1 <= available.right(); x += 7) {
                const QRect other(QPoint(x, y), least);
                if (overDate)
                    QVERIFY2(other.intersects(date), qPrintable(QStringLiteral("%1,%2 spares the date").arg(x).arg(y)));
                if (overDate || !other.intersects(date))
                    QVERIFY2(area(other.intersected(main)) >= area(covered) - 7 * qint64{main.width()},
                             qPrintable(QStringLiteral("%1,%2 covers less").arg(x).arg(y)));
            }
        }
        QVERIFY(covered.height() < main.height() / 3);
    }
    if (where != QLatin1String("over"))
        QVERIFY(!record.intersects(main));
    QCOMPARE(!record.intersects(kept), inSight);
}

QTEST_GUILESS_MAIN(ScreenPlacementTest)
#include "screen_placement_test.moc"
