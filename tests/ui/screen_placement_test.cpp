// Where windows go on a screen: kept at their places where they fit, moved
// inside where they do not, and the record window beside the main window,
// counting the window manager's frame around each.

#include "screen_placement.h"

#include <QTest>

namespace {

// Openbox's frame on Debian (its _NET_FRAME_EXTENTS): a title bar above
// and one-pixel borders.
const QMargins kOpenboxFrame(1, 20, 1, 1);
// The main window's client area at its designed place: the menu bar and the
// 486 x 221 client below it.
const QRect kMainClient(229, 421, 486, 242);
// Its menu bar and date: the top 44 pixels of the client area.
constexpr int kMenuAndDateHeight = 44;
// The record window: as it opens, and the least it shrinks to.
const QSize kRecordWanted(1117, 472);
const QSize kRecordLeast(740, 290);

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

void ScreenPlacementTest::recordWindowStandsBesideTheMainWindow_data()
{
    QTest::addColumn<QRect>("available"); // logical pixels
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QString>("where"); // right, left, below, above, over
    QTest::addColumn<bool>("full");     // at the size it opens with
    QTest::addColumn<bool>("inSight");  // the main window's menu bar and date stay in sight

    QTest::newRow("1920 x 1080") << QRect(0, 0, 1920, 1080) << kOpenboxFrame << "right" << true << true;
    QTest::newRow("1920 x 1080 without frames") << QRect(0, 0, 1920, 1080) << QMargins() << "right" << true << true;
    QTest::newRow("1920 x 1080, a panel on the left") << QRect(60, 0, 1860, 1080) << kOpenboxFrame << "right" << true << true;
    QTest::newRow("1280 x 1024") << QRect(0, 0, 1280, 1024) << kOpenboxFrame << "above" << false << true;
    QTest::newRow("1366 x 768") << QRect(0, 0, 1366, 768) << kOpenboxFrame << "above" << false << true;
    QTest::newRow("1366 x 768, a panel at the top") << QRect(0, 30, 1366, 738) << kOpenboxFrame << "above" << false << true;
    QTest::newRow("800 x 600") << QRect(0, 0, 800, 600) << kOpenboxFrame << "above" << false << true;
    // 540 logical pixels hold the main window and the least record window
    // only one over the other's top: the record window covers the date.
    QTest::newRow("1920 x 1080 at scale 2") << QRect(0, 0, 960, 540) << kOpenboxFrame << "over" << false << false;
}

// The main window as it is placed on each screen, and the record window
// beside it wherever a side has room for at least its least size.
void ScreenPlacementTest::recordWindowStandsBesideTheMainWindow()
{
    QFETCH(QRect, available);
    QFETCH(QMargins, frame);
    QFETCH(QString, where);
    QFETCH(bool, full);
    QFETCH(bool, inSight);

    const QRect wantedMain = framed(kMainClient, frame);
    const QRect main(placeInside(wantedMain, available), wantedMain.size());
    QVERIFY(available.contains(main));
    const QRect kept(main.topLeft(), QPoint(main.right(), main.top() + frame.top() + kMenuAndDateHeight - 1));

    const QRect client = placeRecordWindow({available, frame, main, kept, kRecordWanted, kRecordLeast});
    const QRect record = framed(client, frame);
    QVERIFY2(available.contains(record), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(record.x()).arg(record.y())
                                                        .arg(record.width()).arg(record.height())));
    QCOMPARE(client.size() == kRecordWanted, full);
    QVERIFY(client.width() >= kRecordLeast.width() && client.height() >= kRecordLeast.height());
    QVERIFY(client.width() <= kRecordWanted.width() && client.height() <= kRecordWanted.height());

    if (where == QLatin1String("right")) {
        QCOMPARE(record.left(), main.right() + 1);
        QCOMPARE(record.top(), main.top());
    } else if (where == QLatin1String("above")) {
        QCOMPARE(record.bottom(), main.top() - 1);
    } else if (where == QLatin1String("over")) {
        QVERIFY(record.intersects(main));
    }
    if (where != QLatin1String("over"))
        QVERIFY(!record.intersects(main));
    QCOMPARE(!record.intersects(kept), inSight);
}

QTEST_GUILESS_MAIN(ScreenPlacementTest)
#include "screen_placement_test.moc"
