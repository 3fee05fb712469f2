// "成長の記録": the career so far as a chart and a table of meets, opened
// from the game menu, following each day, and saved as a whole file or not
// at all.

#include "calendar.h"
#include "career_chart.h"
#include "career_file.h"
#include "career_file_commands.h"
#include "career_record.h"
#include "career_runner.h"
#include "chart_cursor.h"
#include "game_font.h"
#include "game_start.h"
#include "growth_chart.h"
#include "headless_race.h"
#include "main_window.h"
#include "meets.h"
#include "race_window.h"
#include "record_window.h"
#include "scripted_random_source.h"
#include "shared_race.h"
#include "training_plan.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QTranslator>

#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <deque>
#include <algorithm>
#include <memory>

namespace {

// The same seed goes to the game's scripted source, the simulator's playCareer() and the career
// written as a first version file, so a game and a simulation with the same boxes draw the same
// numbers.
constexpr std::uint32_t kSeed = 20240611;
// Months have 30 days here. From 1/1/1, six months and 18 days are 198 uses and end on 19 July,
// the eve of the meet on the 20th. The next use plays that meet, so tests add 1 to get just past
// it.
constexpr int kUsesBeforeTheFirstMeet = 6 * 30 + 18;

// Hands out the places a test asks for, one a meet.
class PlacesMeetRace final : public plovant::MeetRace {
public:
    // Places are given in the order of the list, so {1, 3} wins the first meet and comes third in
    // the second. The RaceState passed to raceMeet() is left as it was, and the test of a meet
    // whose race is not kept relies on that.
    explicit PlacesMeetRace(std::deque<std::int32_t> places) : places_(std::move(places)) {}
    std::int32_t raceMeet(plovant::RaceState&, const plovant::Athlete&) override
    {
        // Once the list is used up, further meets end in eighth place. A test that plays past its
        // list gets no extra wins and no front() on an empty deque.
        if (places_.empty())
            return 8;
        const std::int32_t place = places_.front();
        places_.pop_front();
        return place;
    }

private:
    std::deque<std::int32_t> places_;
};

std::unique_ptr<plovant::test::ScriptedRandomSource> seededScript()
{
    // The seed has to be queued before the game draws its first number, so the source is returned
    // ready for use and Game can build straight from it.
    auto random = std::make_unique<plovant::test::ScriptedRandomSource>();
    random->thenSeeded(kSeed);
    return random;
}

// A run of the game on a seeded script, its meets raced headless.
struct Game {
    // The headless race takes the place of the race window, so a meet inside uses() finishes
    // within the trigger and a test can play years without showing a race. Both the game and the
    // race draw from the one random source, which keeps the order of draws that a seed gives.
    Game() : random(seededScript()), start(*random, 1), headless(*random)
    {
        start.mainWindow().session().setMeetRace(headless);
    }
    TForm1& form() { return start.mainWindow(); }
    // Actions are looked up by object name. An unknown name gives null, and uses() and
    // openRecord() go on to use the result unchecked, so renaming an action in the main window
    // breaks these helpers.
    QAction* action(const char* name) { return form().findChild<QAction*>(QString::fromLatin1(name)); }
    void uses(int count)
    {
        // The action is checked before each trigger, so count is an upper bound: once the career
        // is over the loop stops early. uses(4000) plays to the end this way without knowing the
        // exact number of days.
        for (int i = 0; i < count && action("N1")->isEnabled(); ++i)
            action("N1")->trigger();
    }
    RecordWindow* openRecord()
    {
        // Goes through the menu action as a player would. The first call makes the window and
        // later calls return the same one, shown again if it was closed.
        action("ShowRecord")->trigger();
        return form().recordWindow();
    }

    // Members are built in the order they are declared. The source comes first because the other
    // two are constructed from it, and for the same reason it is destroyed last.
    std::unique_ptr<plovant::test::ScriptedRandomSource> random;
    GameStart start;
    plovant::HeadlessMeetRace headless;
};

// Each column of the row must have an item, since text() is called on it without a check. Tests
// compare rowCount() first so that the row is known to be there.
QStringList tableRow(QTableWidget* table, int row)
{
    QStringList cells;
    for (int column = 0; column < table->columnCount(); ++column)
        cells << table->item(row, column)->text();
    return cells;
}

// The chart's description as a screen reader reads it: through the
// chart's accessible interface, which brings it up to date when asked.
QString spokenDescription(QWidget* chart)
{
    // A chart without an accessible interface reads as an empty string, which fails the checks
    // that look for words in the description.
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(chart);
    return read != nullptr ? read->text(QAccessible::Description) : QString();
}

QByteArray fileBytes(const QString& path)
{
    // A file that can't be opened reads as empty, just like an empty file. A comparison proves
    // something only when the expected bytes are not empty.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Qt Test runs the private slots in the order of their declaration and calls a slot once for each
// row of its _data() partner. The class has no fields: a test builds its own Game, so no career or
// window carries over to the next one.
class RecordWindowTest : public QObject {
    Q_OBJECT
private slots:
    void opensModelessBesideTheMainWindow();
    void followsTheCareerDayByDay();
    void theScreenShowsTheWholeChartAfterDaysPaintedOneByOne_data();
    void theScreenShowsTheWholeChartAfterDaysPaintedOneByOne();
    void marksTheWinsInTheTable();
    void newCareerEmptiesTheRecord();
    void theGameMenusKeysWorkFromTheRecordWindow();
    void chartIsTheSimulatorsChartOfTheSameCareer();
    void saveReplacesAFileWhole_data();
    void saveReplacesAFileWhole();
    void aFailedSaveSaysSoAndLeavesNoFile_data();
    void aFailedSaveSaysSoAndLeavesNoFile();
    void aWriteCutShortSaysWhy_data();
    void aWriteCutShortSaysWhy();
    void aFullDiskSaysTheDiskIsFull();
    void theDialogAsksBeforeANameWithoutItsEndingReplacesAFile_data();
    void theDialogAsksBeforeANameWithoutItsEndingReplacesAFile();
    void theDialogOpensWhereTheLastChartWasSaved();
    void chartIsPaintedAtTheScreensPixelRatio();
    void meetLabelsNeverOverlapAfterAWholeCareer_data();
    void meetLabelsNeverOverlapAfterAWholeCareer();
    void chartTextIsNeverSmallerThanTheGamesFont_data();
    void chartTextIsNeverSmallerThanTheGamesFont();
    void chartDescribesTheLatestStatsTheWarningAndTheMeets();
    void shrinksToTheLeastSizeItsPlacementCountsOn();
    void theCursorWalksTheChartFromTheKeyboard_data();
    void theCursorWalksTheChartFromTheKeyboard();
    void thePointerPutsTheCursorOnTheDayOrTheMeetUnderIt();
    void aChosenMeetShowsItsRaceAndWatchesItAgain();
    void aMeetWhoseRaceIsNotKeptSaysSo();
    void theReplayWaitsForARunToEnd();
    void anotherCareerTakesTheCursorOff();
    void aFirstVersionFileSaysWhatItDoesNotKeep();
    void theCursorsDaysFallOnTheChartsYears_data();
    void theCursorsDaysFallOnTheChartsYears();
};

void RecordWindowTest::opensModelessBesideTheMainWindow()
{
    Game game;
    game.form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&game.form()));
    // The record window is made on first opening, so until then the main window has none to
    // return.
    QVERIFY(game.form().recordWindow() == nullptr);

    RecordWindow* record = game.openRecord();
    QVERIFY(record != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(record));
    QCOMPARE(record->windowTitle(), QStringLiteral("成長の記録"));
    QVERIFY(!record->isModal());
    QCOMPARE(record->windowModality(), Qt::NonModal);
    // On a screen with room for both, to the right of the main window.
    const QRect main = game.form().frameGeometry();
    // QRect::right() is the last column inside the rectangle, so a strictly greater left edge
    // means that the two frames share no column.
    QVERIFY(record->frameGeometry().left() > main.right());
    QCOMPARE(record->frameGeometry().top(), main.top());
    QVERIFY(record->screen()->availableGeometry().contains(record->frameGeometry()));

    // The main window goes on while the record is open.
    game.uses(3);
    // The career starts on day 1, and three uses bring it to day 4.
    QCOMPARE(game.form().session().athlete().day, 4);

    // Escape must hide the window and not destroy it: the next opening has to return the same
    // pointer, and the main window must still own exactly one RecordWindow.
    QTest::keyClick(record, Qt::Key_Escape);
    QVERIFY(!record->isVisible());
    QCOMPARE(game.openRecord(), record);
    QVERIFY(record->isVisible());
    QCOMPARE(game.form().findChildren<RecordWindow*>().size(), 1);
}

void RecordWindowTest::followsTheCareerDayByDay()
{
    Game game;
    RecordWindow* record = game.openRecord();
    auto* table = record->findChild<QTableWidget*>(QStringLiteral("meetTable"));
    QWidget* chart = record->findChild<QWidget*>(QStringLiteral("chart"));
    QVERIFY(table != nullptr && chart != nullptr);
    QCOMPARE(table->rowCount(), 0);
    // A new career already has one row, the state on its first day. After n uses the history
    // therefore holds n + 1 rows, which is where the + 1 in the counts below comes from.
    QCOMPARE(game.form().session().career().history().days().size(), std::size_t{1});
    const QImage atTheStart = chart->grab().toImage();

    game.uses(kUsesBeforeTheFirstMeet);
    QCOMPARE(game.form().session().career().history().days().size(), std::size_t(kUsesBeforeTheFirstMeet + 1));
    QCOMPARE(table->rowCount(), 0);
    // The table has no rows yet at this point, so a changed picture is the only sign that the
    // chart follows the plain days too.
    QVERIFY(chart->grab().toImage() != atTheStart);

    game.uses(1); // the local meet of year 1
    QCOMPARE(table->rowCount(), 1);
    // The place comes from a headless race on the seed and is read back, not fixed here. The
    // expected text then follows it, with the winner's word added for first place.
    const std::int32_t place = game.form().session().career().history().meets().at(0).place;
    QCOMPARE(tableRow(table, 0), (QStringList{"1年7月20日", "ぺけらの水泳大会",
                                              place == 1 ? QStringLiteral("1位 優勝") : QStringLiteral("%1位").arg(place)}));
    // The day of the meet is one use: the date moved on twice, the history once.
    QCOMPARE(game.form().session().career().history().days().size(), std::size_t(kUsesBeforeTheFirstMeet + 2));
    // Before this use the date was 19 July. The use moved it to the 20th, raced the meet and moved
    // it on to the 21st, and the one new row carries the later date.
    QCOMPARE(game.form().session().career().history().days().back().dayNumber, plovant::dayNumberOf(1, 7, 21));

    // From 21 July, 358 uses reach 19 July of year 2, the next one plays the meet and ends on the
    // 21st, and the last ends on the 22nd. A full year of uses thus brings exactly one more meet.
    game.uses(360);
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(tableRow(table, 1).mid(0, 2), (QStringList{"2年7月20日", "ぺけらの水泳大会"}));
    QCOMPARE(game.form().session().career().history().meets().size(), std::size_t{2});
}

// A day repaints only what it changed (the title's date, a narrow stretch of
// the lines, a meet's labels): what the screen shows after days painted one
// by one must be the chart painted whole, or the window would keep stale
// pixels. Over a month (the date's stretches first drawn), past a meet, and
// over a year (a day's stretch of the title drawn before comes back).
void RecordWindowTest::theScreenShowsTheWholeChartAfterDaysPaintedOneByOne_data()
{
    QTest::addColumn<int>("uses");
    QTest::newRow("a_month") << 30;
    // 208 uses: the meet falls on the 199th, so its labels are painted as one day's change and
    // nine more days are painted after them.
    QTest::newRow("past_the_first_meet") << kUsesBeforeTheFirstMeet + 10;
    // A year has 360 days, so 400 uses go 40 days into the second year and the months and days of
    // the title come round again.
    QTest::newRow("over_a_year") << 400;
}

void RecordWindowTest::theScreenShowsTheWholeChartAfterDaysPaintedOneByOne()
{
    QFETCH(int, uses);
    Game game;
    RecordWindow* record = game.openRecord();
    QVERIFY(QTest::qWaitForWindowExposed(record));
    QWidget* chart = record->findChild<QWidget*>(QStringLiteral("chart"));
    QVERIFY(chart != nullptr);
    // Lets the first full paint happen before any day is played, so that the paints which follow
    // are those of single days.
    QApplication::processEvents();
    for (int day = 0; day < uses; ++day) {
        game.uses(1);
        // Paint requests wait for the event loop and are merged. Without this call many days would
        // end in one large repaint, and stale pixels from the small ones could not show.
        QApplication::processEvents();
    }
    // The grab below is made on the record window's id, so the chart's corner has to be given in
    // that window's coordinates.
    const QPoint at = chart->mapTo(record, QPoint(0, 0));
    // This reads the pixels that are on the screen, the sum of the partial repaints, while
    // chart->grab() below renders the widget afresh. Both are converted to RGB32 so that a
    // different format or alpha channel doesn't count as a difference.
    const QImage shown = record->screen()
                             ->grabWindow(record->winId(), at.x(), at.y(), chart->width(), chart->height())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    const QImage whole = chart->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), whole.size());
    QVERIFY(shown == whole);
}

void RecordWindowTest::marksTheWinsInTheTable()
{
    Game game;
    PlacesMeetRace places({1, 3});
    // Replaces the headless race that Game's constructor set, so the places no longer depend on
    // the seed.
    game.form().session().setMeetRace(places);
    // 559 uses end on 22 July of year 2, just after the second meet. The window is opened
    // afterwards, so this also checks that the table is filled from a career already under way and
    // not only as days pass.
    game.uses(kUsesBeforeTheFirstMeet + 1 + 360);
    RecordWindow* record = game.openRecord();
    auto* table = record->findChild<QTableWidget*>(QStringLiteral("meetTable"));
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(tableRow(table, 0), (QStringList{"1年7月20日", "ぺけらの水泳大会", "1位 優勝"}));
    QCOMPARE(tableRow(table, 1), (QStringList{"2年7月20日", "ぺけらの水泳大会", "3位"}));
    QCOMPARE(table->item(0, 2)->background().color(), QColor(0xff, 0xd7, 0x40));
    // A cell whose background was never set has a brush of style NoBrush. Its colour alone would
    // not tell that from a cell painted on purpose.
    QVERIFY(table->item(1, 2)->background().style() == Qt::NoBrush);
}

void RecordWindowTest::newCareerEmptiesTheRecord()
{
    Game game;
    // Starting a new career over unsaved days asks a question first. The answer is given here in
    // place of a dialog, which would otherwise wait for a player.
    game.start.files().setSaveQuestion([](QWidget&, const QString&) { return CareerFileCommands::Answer::DontSave; });
    RecordWindow* record = game.openRecord();
    auto* table = record->findChild<QTableWidget*>(QStringLiteral("meetTable"));
    game.uses(kUsesBeforeTheFirstMeet + 5);
    QCOMPARE(table->rowCount(), 1);

    game.action("NewCareer")->trigger();
    // The open window stays the same object and is emptied in place, so pointers to it and to its
    // table remain good after a new career.
    QCOMPARE(game.form().recordWindow(), record);
    QCOMPARE(table->rowCount(), 0);
    QCOMPARE(game.form().session().career().history().days().size(), std::size_t{1});
    QCOMPARE(game.form().session().career().history().meets().size(), std::size_t{0});
}

void RecordWindowTest::theGameMenusKeysWorkFromTheRecordWindow()
{
    Game game;
    int asked = 0;
    // Cancel keeps the career from a new one; then the days are given up on quitting.
    game.start.files().setSaveQuestion([&asked](QWidget&, const QString&) {
        return ++asked == 1 ? CareerFileCommands::Answer::Cancel : CareerFileCommands::Answer::DontSave;
    });
    // The main window is shown first, so that finding it hidden at the end tells of the quitting
    // and not of a window that was never open.
    game.form().show();
    game.uses(3);
    RecordWindow* record = game.openRecord();
    record->activateWindow();
    // Shortcuts are matched against the active window, and activation is up to the window system.
    // Sending the keys before it has happened would make the test fail now and then.
    QVERIFY(QTest::qWaitForWindowActive(record));

    QTest::keyClick(record, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(asked, 1);
    QCOMPARE(game.form().session().athlete().day, 4); // No: the career goes on
    QTest::keyClick(record, Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(asked, 2);
    QVERIFY(!game.form().isVisible());
}

void RecordWindowTest::chartIsTheSimulatorsChartOfTheSameCareer()
{
    // The game's career with no box ticked, every meet raced headless...
    Game game;
    QVERIFY(game.form().session().career().race().finished);
    // More uses than a career has: 1/1/1 to 1 August of year 10 is 9 × 360 + 210 = 3450 days. The
    // disabled action below confirms that the career really ended.
    game.uses(4000);
    QVERIFY(!game.action("N1")->isEnabled());

    // ...and the simulator's career of the same draws and boxes.
    plovant::sim::FixedPlan noBoxes(plovant::TrainingSelection{});
    const plovant::sim::CareerRecord simulated = plovant::sim::playCareer(kSeed, noBoxes, nullptr, true);
    // The histories are compared before the charts, so a difference in the play fails here and one
    // in the drawing fails at the bytes.
    QVERIFY(game.form().session().career().history() == simulated.history);
    QVERIFY(!simulated.history.meets().empty());

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("record.svg"));
    QVERIFY(game.openRecord()->saveChartAs(path));
    // The title is drawn into the chart, so the simulator's chart must be given the very same text
    // for the files to match byte for byte.
    const QString title = growthChartTitle(game.form().session().career().history());
    QCOMPARE(title, QStringLiteral("成長の記録 (10年8月1日まで)"));
    const std::string drawn =
        plovant::sim::careerChartBytes(simulated, title.toStdString(), plovant::sim::ChartFormat::Svg);
    // fileBytes() gives an empty array for a file that is missing, so without this check an empty
    // drawing and a failed save would compare as equal.
    QVERIFY(!drawn.empty());
    QCOMPARE(fileBytes(path), QByteArray::fromStdString(drawn));
}

void RecordWindowTest::saveReplacesAFileWhole_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("starts");

    QTest::newRow("PNG") << "chart.png" << QByteArray("\x89PNG\r\n\x1a\n");
    QTest::newRow("SVG") << "chart.svg" << QByteArray("<?xml");
    QTest::newRow("SVG, upper case") << "CHART.SVG" << QByteArray("<?xml");
    // The format falls back to PNG but the name stays as given: the check of the folder at the end
    // expects "chart", with no ending added.
    QTest::newRow("no ending: PNG") << "chart" << QByteArray("\x89PNG\r\n\x1a\n");
}

void RecordWindowTest::saveReplacesAFileWhole()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, starts);

    Game game;
    game.uses(30);
    QTemporaryDir folder;
    const QString path = folder.filePath(name);
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // A long run of one letter makes leftovers easy to find: if the new chart were written
        // over the old bytes without cutting the file, the tail would still hold 64 x in a row.
        old.write(QByteArray(300000, 'x'));
    }
    QVERIFY(game.openRecord()->saveChartAs(path));
    const QByteArray saved = fileBytes(path);
    QVERIFY(saved.startsWith(starts));
    QVERIFY(!saved.contains(QByteArray(64, 'x')));
    // A PNG is decoded, which also shows that it is complete, and must have the fixed size of a
    // saved chart whatever size the window has. An SVG is checked for its closing tag, which a
    // file cut short would lack.
    if (starts.startsWith("\x89PNG")) {
        const QImage picture = QImage::fromData(saved, "PNG");
        QCOMPARE(picture.size(), QSize(1600, 900));
    } else {
        QVERIFY(saved.trimmed().endsWith("</svg>"));
    }
    // Nothing else is left in the folder.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{name});
}

void RecordWindowTest::aFailedSaveSaysSoAndLeavesNoFile_data()
{
    QTest::addColumn<QString>("within"); // below the test's folder
    QTest::addColumn<bool>("isFolder");   // the target is a folder that stays one
    QTest::addColumn<QString>("cause");  // the reason's Japanese, before the system's words

    // The text ends with an opening full-width bracket, because the system's own words follow it
    // in the message and a closing bracket ends them.
    const QString noFolder = QStringLiteral("保存先のフォルダがありません（");
    QTest::newRow("missing folder") << "missing/chart.png" << false << noFolder;
    // Here the parent of the target exists but is a plain file, so no folder can be made or opened
    // there. It must give the same reason as a missing folder.
    QTest::newRow("folder is a file") << "plain.txt/chart.svg" << false << noFolder;
    // Not one of the usual causes: the system's words alone.
    QTest::newRow("target is a folder") << "taken.png" << true << QString();
}

void RecordWindowTest::aFailedSaveSaysSoAndLeavesNoFile()
{
    QFETCH(QString, within);
    QFETCH(bool, isFolder);
    QFETCH(QString, cause);

    Game game;
    game.uses(3);
    QTemporaryDir folder;
    {
        QFile plain(folder.filePath(QStringLiteral("plain.txt")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.write("kept");
    }
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("taken.png")));
    // Taken after the test's own file and folder are made. Comparing with it later shows that a
    // failed save left nothing behind, hidden or temporary files included.
    const QStringList before = QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

    RecordWindow* record = game.openRecord();
    const QString path = folder.filePath(within);
    QVERIFY(!record->saveChartAs(path));

    auto* message = record->findChild<QMessageBox*>(QStringLiteral("saveFailed"));
    QVERIFY(message != nullptr);
    // The message need not be visible when saveChartAs() returns, so the check runs the event loop
    // until it is.
    QTRY_VERIFY(message->isVisible());
    QVERIFY(message->text().startsWith(QStringLiteral("グラフを保存できませんでした。")));
    QVERIFY2(message->text().contains(QDir::toNativeSeparators(path)), qPrintable(message->text()));
    // Takes all from the third line on: the first two hold the sentence and the path. With
    // "a\nb\nc" this gives "c".
    const QString why = message->text().section(QLatin1Char('\n'), 2);
    QVERIFY2(!why.isEmpty(), qPrintable(message->text()));
    // Without a Japanese cause there must be no full-width bracket, as nothing stands before the
    // system's words. With one, the reason must start with the cause and close the bracket at its
    // end.
    if (cause.isEmpty())
        QVERIFY2(!why.contains(QStringLiteral("（")), qPrintable(why));
    else
        QVERIFY2(why.startsWith(cause) && why.endsWith(QStringLiteral("）")), qPrintable(why));
    QCOMPARE(QFileInfo(path).isDir(), isFolder);
    // The folder used as a target must survive the failed save. In the other cases nothing may
    // exist at the path.
    QVERIFY(isFolder || !QFileInfo::exists(path));
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
    QCOMPARE(fileBytes(folder.filePath(QStringLiteral("plain.txt"))), QByteArray("kept"));
    message->button(QMessageBox::Ok)->click();
    // The message is looked up by name until it is gone, since its deletion may wait for the event
    // loop.
    QTRY_VERIFY(record->findChild<QMessageBox*>(QStringLiteral("saveFailed")) == nullptr);
}

void RecordWindowTest::aWriteCutShortSaysWhy_data()
{
    QTest::addColumn<rlim_t>("room"); // bytes a file may grow to

    QTest::newRow("no room at all") << rlim_t{0};
    // This row has meaning only while the chart's PNG is larger than 10000 bytes. If it ever
    // became smaller, the save would succeed and the comparison with the reason would fail.
    QTest::newRow("room for part of it") << rlim_t{10000};
}

// A file size limit stands in for a disk that fills: the write stops short
// and the next one fails with the system's reason.
void RecordWindowTest::aWriteCutShortSaysWhy()
{
    QFETCH(rlim_t, room);

    Game game;
    game.uses(30);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("chart.png"));
    rlimit before{};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &before) == 0);
    // A write past the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write fails with EFBIG instead and the save can report it.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    // Only the soft limit is lowered. The hard limit stays, because a process without privileges
    // could not raise it again and the old limit could not be put back below.
    small.rlim_cur = room;
    QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
    // Calls the saving function itself, without a window, so that as little as possible runs while
    // the limit holds for the whole process.
    const QString why = saveGrowthChart(game.form().session().career().history(), QStringLiteral("t"), path);
    // The limit and the signal handler are restored before any check: a failed check returns from
    // the test at once, and the test's own output could be cut short if it goes to a file.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);

    // The game's own words and the system's name for the error, whatever
    // language the C library speaks.
    QCOMPARE(why, QStringLiteral("ファイルの大きさの上限を超えました（EFBIG）"));
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{});
}

// /dev/full takes the chart and fails its every write, as a disk that has filled.
void RecordWindowTest::aFullDiskSaysTheDiskIsFull()
{
    Game game;
    game.uses(30);
    QCOMPARE(saveGrowthChart(game.form().session().career().history(), QStringLiteral("t"), QStringLiteral("/dev/full")),
             QStringLiteral("ディスクに空きがありません（ENOSPC）"));
}

void RecordWindowTest::theDialogAsksBeforeANameWithoutItsEndingReplacesAFile_data()
{
    QTest::addColumn<int>("filter"); // of the dialog's list: PNG, SVG
    QTest::addColumn<QString>("existing");

    QTest::newRow("PNG") << 0 << "chart.png";
    QTest::newRow("SVG") << 1 << "chart.svg";
}

void RecordWindowTest::theDialogAsksBeforeANameWithoutItsEndingReplacesAFile()
{
    QFETCH(int, filter);
    QFETCH(QString, existing);

    Game game;
    QTemporaryDir folder;
    const QString path = folder.filePath(existing);
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("kept");
    }
    RecordWindow* record = game.openRecord();
    QVERIFY(QTest::qWaitForWindowExposed(record));
    record->findChild<QPushButton*>(QStringLiteral("saveChart"))->click();
    auto* dialog = record->findChild<QFileDialog*>(QStringLiteral("saveChartDialog"));
    QVERIFY(dialog != nullptr);
    QTRY_VERIFY(dialog->isVisible());
    dialog->setDirectory(folder.path());
    if (filter != 0) {
        // As the player's choice in the list does; PNG is the one it opens with.
        dialog->selectNameFilter(dialog->nameFilters().at(filter));
        emit dialog->filterSelected(dialog->nameFilters().at(filter));
    }
    // The name is given without its ending. The save will go to chart.png or chart.svg, so the
    // question must be about that file although it is not the name that was typed.
    dialog->selectFile(QStringLiteral("chart"));

    QString asked;
    // Says whether a question was found and answered. The active modal widget may still be the
    // file dialog itself, in which case the cast gives null and the poll tries again.
    const auto answerNo = [&asked] {
        auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (question == nullptr)
            return false;
        asked = question->text();
        question->button(QMessageBox::No)->click();
        return true;
    };
    // accept() opens the question in an event loop of its own and does not return until it is
    // answered. The answer therefore has to come from a timer that runs inside that loop.
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, [&] {
        if (answerNo())
            poll.stop();
    });
    poll.start();
    // However the question goes, nothing waits on it for ever.
    QTimer::singleShot(5000, [] {
        if (QWidget* modal = QApplication::activeModalWidget(); qobject_cast<QMessageBox*>(modal) != nullptr)
            qobject_cast<QDialog*>(modal)->reject();
    });
    // Called by name because accept() is protected in QFileDialog. The direct connection runs it
    // here, so the question has been dealt with when the next line is reached.
    QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
    poll.stop();

    // An empty text means that no question came up, so this also fails when the file would be
    // replaced without asking.
    QVERIFY2(asked.contains(existing), qPrintable(asked));
    QCOMPARE(fileBytes(path), QByteArray("kept"));
    // After No the dialog stays open for another name, so the test has to close it itself.
    QVERIFY(dialog->isVisible());
    dialog->reject();
}

void RecordWindowTest::theDialogOpensWhereTheLastChartWasSaved()
{
    Game game;
    RecordWindow* record = game.openRecord();
    auto* save = record->findChild<QPushButton*>(QStringLiteral("saveChart"));
    // Opens the dialog, notes its folder and closes it again without saving. A dialog that doesn't
    // appear gives an empty string, which equals none of the expected folders.
    const auto dialogFolder = [record, save] {
        save->click();
        auto* dialog = record->findChild<QFileDialog*>(QStringLiteral("saveChartDialog"));
        const QString folder = dialog != nullptr ? dialog->directory().absolutePath() : QString();
        if (dialog != nullptr)
            dialog->reject();
        // A deferred deletion normally waits for the event loop. It is carried out here, or the
        // next call's findChild() could return the closed dialog with its old folder.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return folder;
    };
    // No chart has been saved yet, so the dialog starts in the home folder.
    QCOMPARE(dialogFolder(), QDir::homePath());

    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("charts")));
    const QString charts = QDir(folder.path()).absoluteFilePath(QStringLiteral("charts"));
    QVERIFY(record->saveChartAs(QDir(charts).filePath(QStringLiteral("a.svg"))));
    QCOMPARE(dialogFolder(), charts);
    // A save that failed leaves the folder where the last chart went.
    QVERIFY(!record->saveChartAs(folder.filePath(QStringLiteral("missing/b.png"))));
    // (Its message holds the window until it is read.)
    auto* failed = record->findChild<QMessageBox*>(QStringLiteral("saveFailed"));
    QVERIFY(failed != nullptr);
    // Closes the message so that the save button can be used again for the last look at the
    // folder.
    failed->accept();
    QCOMPARE(dialogFolder(), charts);
}

// Run with QT_SCALE_FACTOR=2 by CTest (and at scale 1 with the rest): the
// chart is painted for the screen's pixels, not drawn at scale 1 and blown up.
void RecordWindowTest::chartIsPaintedAtTheScreensPixelRatio()
{
    const qreal scale = qEnvironmentVariableIntValue("QT_SCALE_FACTOR") == 2 ? 2.0 : 1.0;
    Game game;
    // 199 uses take the career past its first meet, so the chart compared has a meet's label and
    // line as well as the curves.
    game.uses(kUsesBeforeTheFirstMeet + 1);
    RecordWindow* record = game.openRecord();
    QVERIFY(QTest::qWaitForWindowExposed(record));
    QWidget* chart = record->findChild<QWidget*>(QStringLiteral("chart"));
    QCOMPARE(chart->devicePixelRatio(), scale);

    const QImage shown = chart->grab().toImage();
    QCOMPARE(shown.size(), chart->size() * scale);
    // An image made this way has a pixel ratio of 1, so render() draws the chart at scale 1
    // whatever the screen has. Enlarging it without smoothing gives what a blown-up chart would
    // look like.
    QImage once(chart->size(), QImage::Format_ARGB32_Premultiplied);
    chart->render(&once);
    const QImage blownUp = once.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)
                               .convertToFormat(shown.format());
    // At scale 1 the two ways must agree pixel for pixel, which shows that the comparison itself
    // is fair. At scale 2 they must differ, since text and lines are then drawn with twice the
    // detail.
    if (scale == 1.0)
        QCOMPARE(shown, blownUp);
    else
        QVERIFY(shown != blownUp);
}

namespace {

// Every meet the calendar holds in ten years, in the order of their days,
// with places from 1 to 8 in turn: the most a career can put on the chart.
plovant::CareerHistory everyMeetOfACareer()
{
    struct Held {
        std::int32_t dayNumber;
        std::int32_t year;
        const plovant::Meet* meet;
    };
    std::vector<Held> held;
    for (std::int32_t year = 1; year <= plovant::kLastYear; ++year) {
        for (const plovant::Meet& meet : plovant::kMeets) {
            // A meet need not be held in each year: meetYear() gives null for a year without it,
            // and that year is passed over.
            if (plovant::meetYear(meet, year) != nullptr)
                held.push_back({plovant::dayNumberOf(year, meet.month, meet.day), year, &meet});
        }
    }
    // The loops go year by year in the order of kMeets, which need not be the order of the days.
    // The history is filled by date, as a played career would fill it.
    std::sort(held.begin(), held.end(), [](const Held& a, const Held& b) { return a.dayNumber < b.dayNumber; });
    plovant::CareerHistory history;
    std::int32_t place = 0;
    for (const Held& meet : held)
        history.addMeet(*meet.meet, meet.year, place++ % 8 + 1);
    return history;
}

} // namespace

void RecordWindowTest::meetLabelsNeverOverlapAfterAWholeCareer_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QSize>("window"); // empty: the least the window takes
    QTest::newRow("Japanese, least window") << false << QSize();
    QTest::newRow("Japanese, 800 x 600") << false << QSize(800, 600);
    QTest::newRow("English, least window") << true << QSize();
    QTest::newRow("English, 800 x 600") << true << QSize(800, 600);
}

void RecordWindowTest::meetLabelsNeverOverlapAfterAWholeCareer()
{
    QFETCH(bool, english);
    QFETCH(QSize, window);
    QTranslator translation;
    // Installed before the game is built, so that texts set while the windows are made are in
    // English too. The longer or shorter words change the width of the labels, which is what this
    // row is about.
    if (english) {
        QVERIFY(translation.load(QStringLiteral(":/i18n/plovant_en.qm")));
        QCoreApplication::installTranslator(&translation);
    }
    Game game;
    RecordWindow* record = game.openRecord();
    QVERIFY(QTest::qWaitForWindowExposed(record));
    // A size of 1 x 1 is less than the window allows, so the window stops at its minimum. This
    // gives the smallest canvas without writing its size here.
    record->resize(window.isEmpty() ? QSize(1, 1) : window);
    QCoreApplication::processEvents();
    const QSize canvas = record->findChild<QWidget*>(QStringLiteral("chart"))->size();
    const plovant::CareerHistory history = everyMeetOfACareer();
    // Pins the number of meets in the calendar. If the calendar changes, this line fails first and
    // tells that the fullest chart is a different one.
    QCOMPARE(history.meets().size(), std::size_t{13});

    const std::vector<plovant::GrowthChartMeetLabel> labels = plovant::growthChartMeetLabels(history, canvas);
    QCOMPARE(labels.size(), history.meets().size());
    const QRectF onTheCanvas(QPointF(0, 0), QSizeF(canvas));
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const plovant::GrowthChartMeetLabel& label = labels[i];
        QVERIFY2(onTheCanvas.contains(label.box), qPrintable(label.text));
        QVERIFY(!label.text.isEmpty());
        // Runs over all the other labels and not just the later ones: overlap is the same both
        // ways, but the line of one label through another is not.
        for (std::size_t j = 0; j < labels.size(); ++j) {
            const plovant::GrowthChartMeetLabel& other = labels[j];
            if (j == i)
                continue;
            QVERIFY2(!label.box.intersects(other.box), qPrintable(label.text + QStringLiteral(" / ") + other.text));
            // A meet's line runs down from its label: through no label below.
            const bool below = other.box.top() >= label.box.bottom();
            const bool across = label.lineX >= other.box.left() && label.lineX <= other.box.right();
            QVERIFY2(!(below && across), qPrintable(label.text + QStringLiteral(" crosses ") + other.text));
        }
    }
    if (english)
        QCoreApplication::removeTranslator(&translation);
}

void RecordWindowTest::chartTextIsNeverSmallerThanTheGamesFont_data()
{
    QTest::addColumn<bool>("least"); // the window's least size, else its default

    QTest::newRow("least size") << true;
    QTest::newRow("default size") << false;
}

void RecordWindowTest::chartTextIsNeverSmallerThanTheGamesFont()
{
    QFETCH(bool, least);

    Game game;
    game.uses(kUsesBeforeTheFirstMeet + 1);
    RecordWindow* record = game.openRecord();
    QVERIFY(QTest::qWaitForWindowExposed(record));
    record->resize(least ? record->minimumSizeHint() : record->sizeHint());
    // The window system may apply a new size later, so the test waits for it before it measures
    // the text.
    QTRY_COMPARE(record->size(), least ? record->minimumSizeHint() : record->sizeHint());
    QWidget* chart = record->findChild<QWidget*>(QStringLiteral("chart"));
    // repaint() draws before it returns, whereas update() would only ask for it. The smallest text
    // read below then belongs to the size just set.
    chart->repaint();

    // Pins the font's size, so that the next check can't pass merely because the game's own font
    // became smaller.
    QCOMPARE(gameFont().pixelSize(), 12);
    QVERIFY2(record->chartSmallestTextPixels() >= gameFont().pixelSize(),
             qPrintable(QString::number(record->chartSmallestTextPixels())));
}

void RecordWindowTest::chartDescribesTheLatestStatsTheWarningAndTheMeets()
{
    Game game;
    PlacesMeetRace places({1, 3});
    game.form().session().setMeetRace(places);
    RecordWindow* record = game.openRecord();
    QWidget* chart = record->findChild<QWidget*>(QStringLiteral("chart"));
    QCOMPARE(chart->accessibleName(), QStringLiteral("成長グラフ"));
    // Only the end is compared, since the stats before it come from the seed's draws.
    QVERIFY2(spokenDescription(chart).endsWith(QStringLiteral("疲労警告 8000。大会はまだありません。")),
             qPrintable(spokenDescription(chart)));

    game.uses(kUsesBeforeTheFirstMeet + 1 + 360);
    const plovant::HistoryDay& last = game.form().session().career().history().days().back();
    QCOMPARE(spokenDescription(chart),
             QStringLiteral("%1時点 スピード %2、スタミナ %3、技術 %4、疲労 %5。疲労警告 8000。"
                            "大会 2回: 1年 ぺけらの水泳大会 1位、2年 ぺけらの水泳大会 3位。")
                 .arg(QStringLiteral("2年7月22日"))
                 .arg(last.speed)
                 .arg(last.stamina)
                 .arg(last.technique)
                 .arg(last.tired));
    // The date in the sentence above is written out by hand. This ties it to the history: 559
    // uses, two of them over a meet's two days, lead from 1 January of year 1 to 22 July of year
    // 2.
    QCOMPARE(last.dayNumber, plovant::dayNumberOf(2, 7, 22));
}

// The placement beside the main window counts on this least size: the
// window must really shrink to it, its chart still on a canvas that keeps
// the chart's text at its own size and the meets table still there.
void RecordWindowTest::shrinksToTheLeastSizeItsPlacementCountsOn()
{
    Game game;
    game.form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&game.form()));
    RecordWindow* record = game.openRecord();
    QVERIFY(QTest::qWaitForWindowExposed(record));
    const QSize least = record->minimumSizeHint();
    // The hint comes from the layout and the constant is what the placement uses. The hint may be
    // smaller, but a larger one would keep the window from shrinking as far as the placement
    // expects.
    QVERIFY2(least.width() <= kRecordWindowLeastSize.width() && least.height() <= kRecordWindowLeastSize.height(),
             qPrintable(QStringLiteral("%1x%2").arg(least.width()).arg(least.height())));

    record->resize(kRecordWindowLeastSize);
    // If some widget's minimum were too large, the window would stay bigger than asked and this
    // wait would run out.
    QTRY_COMPARE(record->size(), kRecordWindowLeastSize);
    const QWidget* chart = record->findChild<QWidget*>(QStringLiteral("chart"));
    QVERIFY(chart->width() >= plovant::growthChartLeastSize().width());
    QVERIFY(chart->height() >= plovant::growthChartLeastSize().height());
    QVERIFY(record->findChild<QTableWidget*>(QStringLiteral("meetTable"))->width() > 0);
}

using Keys = QList<int>;

void RecordWindowTest::theCursorWalksTheChartFromTheKeyboard_data()
{
    QTest::addColumn<Keys>("keys");
    QTest::addColumn<int>("day");
    // A hundred uses from 1/1/1: rows 0 to 100, one a day.
    QTest::newRow("End: the last day") << Keys{Qt::Key_End} << 100;
    QTest::newRow("Home: the first day") << Keys{Qt::Key_End, Qt::Key_Home} << 0;
    // With no cursor yet, the first arrow only puts it on the last day and does not move it: the
    // result is row 100, not 99.
    QTest::newRow("an arrow first: the last day") << Keys{Qt::Key_Left} << 100;
    QTest::newRow("left a day") << Keys{Qt::Key_End, Qt::Key_Left} << 99;
    QTest::newRow("right two days") << Keys{Qt::Key_Home, Qt::Key_Right, Qt::Key_Right} << 2;
    QTest::newRow("not left of the first day") << Keys{Qt::Key_Home, Qt::Key_Left} << 0;
    QTest::newRow("not right of the last day") << Keys{Qt::Key_End, Qt::Key_Right} << 100;
    QTest::newRow("a month on") << Keys{Qt::Key_Home, Qt::Key_PageDown} << 30;
    QTest::newRow("a month back") << Keys{Qt::Key_End, Qt::Key_PageUp} << 70;
    // Row 99 plus a month would be 129. The cursor stops at 100 and does not stay where it was.
    QTest::newRow("a month on stops at the last day") << Keys{Qt::Key_End, Qt::Key_Left, Qt::Key_PageDown} << 100;
}

// The arrows, the pages, Home and End move the cursor on the focused chart;
// the facts beside it and the chart's description read the cursor's day.
void RecordWindowTest::theCursorWalksTheChartFromTheKeyboard()
{
    QFETCH(Keys, keys);
    QFETCH(int, day);
    Game game;
    game.uses(100);
    RecordWindow* record = game.openRecord();
    QVERIFY(QTest::qWaitForWindowExposed(record));
    QWidget* chart = record->findChild<QWidget*>(QStringLiteral("chart"));
    // The keys belong to the chart, so it takes the focus first, as it would after a player tabs
    // to it.
    chart->setFocus();
    for (const int key : keys)
        QTest::keyClick(chart, static_cast<Qt::Key>(key));
    QCOMPARE(record->cursorDay(), std::optional<std::size_t>(static_cast<std::size_t>(day)));
    // The row's number is also the number of days played up to it. Row 100 is three months and ten
    // days after 1/1/1, so its date is 11 April of year 1.
    const plovant::CalendarDay date = plovant::calendarDayOf(game.form().session().career().history().days()[static_cast<std::size_t>(day)].dayNumber);
    const QString dateText = QStringLiteral("%1年%2月%3日").arg(date.year).arg(date.month).arg(date.day);
    QVERIFY2(spokenDescription(chart).startsWith(dateText), qPrintable(spokenDescription(chart)));
    const QString facts = record->findChild<QTextBrowser*>(QStringLiteral("recordFacts"))->toPlainText();
    QVERIFY2(facts.startsWith(dateText), qPrintable(facts));
    QVERIFY(record->findChild<QWidget*>(QStringLiteral("chartCursor"))->isVisible());
    // A day played later leaves the cursor and its description where they are.
    game.uses(1);
    // This matters most for the rows that end on day 100: the cursor was on the last day and must
    // stay there, although row 101 is now the last.
    QCOMPARE(record->cursorDay(), std::optional<std::size_t>(static_cast<std::size_t>(day)));
    QVERIFY(spokenDescription(chart).startsWith(dateText));
}

void RecordWindowTest::thePointerPutsTheCursorOnTheDayOrTheMeetUnderIt()
{
    Game game;
    game.uses(kUsesBeforeTheFirstMeet + 1 + 30);
    RecordWindow* record = game.openRecord();
    QVERIFY(QTest::qWaitForWindowExposed(record));
    QWidget* chart = record->findChild<QWidget*>(QStringLiteral("chart"));
    // Uses the cursor's own mapping from days to pixels, at half the chart's height so that the
    // click lands inside the plot.
    const auto xOf = [chart](std::int32_t dayNumber) {
        return QPoint(static_cast<int>(ChartCursor::xOfDay(dayNumber, chart->width())), chart->height() / 2);
    };
    QTest::mouseClick(chart, Qt::LeftButton, {}, xOf(plovant::dayNumberOf(1, 3, 1)));
    const std::size_t pointed = record->cursorDay().value();
    // One pixel can cover several days, so a click finds the exact day only roughly. The tolerance
    // of 6 days allows for that and for the rounding to a whole pixel.
    QVERIFY(std::abs(game.form().session().career().history().days()[pointed].dayNumber - plovant::dayNumberOf(1, 3, 1)) <= 6);
    QVERIFY(!record->chosenMeet().has_value());

    // A pixel off the meet's day still takes the meet.
    QTest::mouseClick(chart, Qt::LeftButton, {}, xOf(plovant::dayNumberOf(1, 7, 20)) + QPoint(2, 0));
    QCOMPARE(record->chosenMeet(), std::optional<std::size_t>(0));
    // The history has no row for the 20th, as the use that raced the meet ended on the 21st.
    // Choosing the meet therefore puts the cursor on that row.
    QCOMPARE(game.form().session().career().history().days()[record->cursorDay().value()].dayNumber, plovant::dayNumberOf(1, 7, 21));
    // The choice also goes to the table, so chart and table show the same meet.
    QCOMPARE(record->findChild<QTableWidget*>(QStringLiteral("meetTable"))->selectedItems().first()->row(), 0);
}

// The meet's conditions and every lane's result beside the chart, and its
// race watched again in a window of its own that changes nothing.
void RecordWindowTest::aChosenMeetShowsItsRaceAndWatchesItAgain()
{
    Game game;
    game.uses(kUsesBeforeTheFirstMeet + 3);
    RecordWindow* record = game.openRecord();
    QVERIFY(QTest::qWaitForWindowExposed(record));
    auto* replay = record->findChild<QPushButton*>(QStringLiteral("replayRace"));
    // Nothing is chosen yet, so there is no race to show again.
    QVERIFY(!replay->isEnabled());
    record->findChild<QTableWidget*>(QStringLiteral("meetTable"))->selectRow(0);
    QCOMPARE(record->chosenMeet(), std::optional<std::size_t>(0));
    const QString facts = record->findChild<QTextBrowser*>(QStringLiteral("recordFacts"))->toPlainText();
    for (const QString& part : {QStringLiteral("ライバルの能力 2500〜3499"), QStringLiteral("◀ 選手"),
                                QStringLiteral("レースのスタミナ"), QStringLiteral("ライバル 3")})
        QVERIFY2(facts.contains(part), qPrintable(part + QStringLiteral(" in ") + facts));
    QVERIFY(replay->isEnabled());

    // A copy of the whole career, compared after the replay and again after its window is closed:
    // watching may change neither the history nor the athlete.
    const plovant::Career before = game.form().session().career();
    replay->click();
    auto* window = record->findChild<TForm2*>(QStringLiteral("ReplayForm2"));
    QVERIFY(window != nullptr);
    QVERIFY(window->isReplay());
    QVERIFY(window->isVisible());
    // The timer's slot is called by hand, so the race runs as fast as the loop goes and not at the
    // speed of its clock.
    window->Timer1Timer();
    // The bound turns a race that never finishes into a failed check on the rank instead of a test
    // that hangs.
    for (int tick = 0; tick < 100000 && !window->finishShown(); ++tick)
        window->Timer1Timer();
    // The replay has to end as the meet did. This fails if it draws fresh numbers instead of
    // following the race that was kept.
    QCOMPARE(window->rank(), game.form().session().career().history().meets()[0].place);
    QVERIFY(game.form().session().career() == before);
    window->findChild<QPushButton*>(QStringLiteral("Button1"))->click();
    QTRY_VERIFY(record->findChild<TForm2*>(QStringLiteral("ReplayForm2")) == nullptr);
    QVERIFY(game.form().session().career() == before);
}

void RecordWindowTest::aMeetWhoseRaceIsNotKeptSaysSo()
{
    Game game;
    PlacesMeetRace places({2});
    game.form().session().setMeetRace(places);
    game.uses(kUsesBeforeTheFirstMeet + 2);
    RecordWindow* record = game.openRecord();
    record->findChild<QTableWidget*>(QStringLiteral("meetTable"))->selectRow(0);
    QCOMPARE(record->chosenMeet(), std::optional<std::size_t>(0));
    QVERIFY(!record->findChild<QPushButton*>(QStringLiteral("replayRace"))->isEnabled());
    QVERIFY(record->findChild<QTextBrowser*>(QStringLiteral("recordFacts"))->toPlainText().contains(QStringLiteral("再生できません")));
    // The call is refused too, not just the button: a caller that goes past the disabled button
    // gets null and no window.
    QVERIFY(record->replayChosenMeet() == nullptr);
}

void RecordWindowTest::theReplayWaitsForARunToEnd()
{
    Game game;
    game.uses(kUsesBeforeTheFirstMeet + 3);
    RecordWindow* record = game.openRecord();
    record->findChild<QTableWidget*>(QStringLiteral("meetTable"))->selectRow(0);
    auto* replay = record->findChild<QPushButton*>(QStringLiteral("replayRace"));
    QVERIFY(replay->isEnabled());
    // The run moves on with the event loop, so it is still going while the next checks are made.
    // They hold only as long as nothing in between processes events.
    game.form().session().startRun(plovant::RunLength::Month);
    QVERIFY(game.form().session().runGoesOn());
    QVERIFY(!replay->isEnabled());
    QVERIFY(record->replayChosenMeet() == nullptr);
    // Waiting here runs the event loop, which lets the run play to its end. The button must then
    // come back by itself, without the meet being chosen again.
    QTRY_VERIFY(!game.form().session().runGoesOn());
    QVERIFY(replay->isEnabled());
}

void RecordWindowTest::anotherCareerTakesTheCursorOff()
{
    Game game;
    game.start.files().setSaveQuestion([](QWidget&, const QString&) { return CareerFileCommands::Answer::DontSave; });
    game.uses(40);
    RecordWindow* record = game.openRecord();
    QWidget* chart = record->findChild<QWidget*>(QStringLiteral("chart"));
    chart->setFocus();
    // Forty uses lead to 11 February, so the cursor's description starts with that month. The last
    // check looks for those words to find a text left over from the old career.
    QTest::keyClick(chart, Qt::Key_End);
    QVERIFY(record->cursorDay().has_value());
    game.action("NewCareer")->trigger();
    QTRY_VERIFY(game.form().session().career().history().days().size() == 1);
    // The new career has a row 0, so a cursor kept by its number could still point at a day, but
    // one of another career. It must be taken off, with its facts.
    QVERIFY(!record->cursorDay().has_value());
    QVERIFY(record->findChild<QTextBrowser*>(QStringLiteral("recordFacts"))->toPlainText().isEmpty());
    QVERIFY(!spokenDescription(chart).startsWith(QStringLiteral("1年2月")));
}

// The same career's file as the first version wrote it: no start, no boxes,
// no races.
QByteArray firstVersionOf(const std::string& bytes)
{
    // Starts from a file written by the present code and takes away what version 1 lacked, so the
    // rest of the file stays in step with the format.
    QJsonObject file = QJsonDocument::fromJson(QByteArray::fromStdString(bytes)).object();
    file[QStringLiteral("version")] = 1;
    QJsonObject history = file[QStringLiteral("history")].toObject();
    history.remove(QStringLiteral("start"));
    history.remove(QStringLiteral("boxes"));
    QJsonArray meets;
    for (const QJsonValue& meet : history[QStringLiteral("meets")].toArray()) {
        QJsonObject row = meet.toObject();
        row.remove(QStringLiteral("setUp"));
        meets.append(row);
    }
    // Qt's JSON objects are values, so history and each row of meets are copies. Without writing
    // them back here and on the next line, the file would keep the removed parts.
    history[QStringLiteral("meets")] = meets;
    file[QStringLiteral("history")] = history;
    return QJsonDocument(file).toJson();
}

void RecordWindowTest::aFirstVersionFileSaysWhatItDoesNotKeep()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("first.plovant"));
    {
        // The career is played without a game or window, since only its file is needed. 203 days
        // take it past the first meet, so the file has a meet whose race is missing.
        plovant::SeededRandomSource random(kSeed);
        plovant::HeadlessMeetRace race(random);
        plovant::Career career;
        career.start(random);
        for (int day = 0; day < kUsesBeforeTheFirstMeet + 5; ++day)
            career.playDay({}, race);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(firstVersionOf(plovant::careerfile::writeCareer({career, {}, std::nullopt})));
    }
    Game game;
    // The file was closed at the end of the block above, so its bytes are written out before the
    // game reads them.
    QVERIFY(game.start.files().openFile(path));
    RecordWindow* record = game.openRecord();
    QWidget* chart = record->findChild<QWidget*>(QStringLiteral("chart"));
    chart->setFocus();
    QTest::keyClick(chart, Qt::Key_End);
    auto* facts = record->findChild<QTextBrowser*>(QStringLiteral("recordFacts"));
    QVERIFY2(facts->toPlainText().contains(QStringLiteral("この日の練習は記録にありません")), qPrintable(facts->toPlainText()));
    QVERIFY(facts->toPlainText().contains(QStringLiteral("不明")));
    record->findChild<QTableWidget*>(QStringLiteral("meetTable"))->selectRow(0);
    QVERIFY(facts->toPlainText().contains(QStringLiteral("再生できません")));
    QVERIFY(!record->findChild<QPushButton*>(QStringLiteral("replayRace"))->isEnabled());

    // Played on, the new days keep their boxes.
    game.uses(1);
    // The cursor stays on its old day when a day is played, so End is pressed again to reach the
    // new row.
    QTest::keyClick(chart, Qt::Key_End);
    QVERIFY2(!facts->toPlainText().contains(QStringLiteral("この日の練習は記録にありません")), qPrintable(facts->toPlainText()));
}

void RecordWindowTest::theCursorsDaysFallOnTheChartsYears_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("the chart's least width") << plovant::growthChartLeastSize().width();
    QTest::newRow("a wide chart") << 1500;
}

// The cursor places days as the chart does: each year's first day on the
// chart's own mark of that year, which runs a few pixels below the plot.
void RecordWindowTest::theCursorsDaysFallOnTheChartsYears()
{
    QFETCH(int, width);
    Game game;
    RecordWindow* record = game.openRecord();
    // Leaves room for the table and the facts beside the chart, so that the window can hold the
    // chart at the fixed width set below.
    record->resize(width + 400, 600);
    QVERIFY(QTest::qWaitForWindowExposed(record));
    QWidget* chart = record->findChild<QWidget*>(QStringLiteral("chart"));
    chart->setFixedWidth(width);
    QTRY_COMPARE(chart->width(), width);
    const QImage picture = chart->grab().toImage();
    const int belowThePlot = chart->height() - 85 + 3;
    // Looks one pixel to either side as well, because the chart and the cursor may round the same
    // place differently. Lightness runs from 0 to 255, and anything below 230 counts as a mark on
    // the light ground.
    const auto marked = [&](double x) {
        for (int dx = -1; dx <= 1; ++dx) {
            const QColor pixel = picture.pixelColor(static_cast<int>(std::lround(x)) + dx, belowThePlot);
            if (pixel.lightness() < 230)
                return true;
        }
        return false;
    };
    for (std::int32_t year = 1; year <= plovant::kLastYear; ++year) {
        const std::int32_t first = plovant::dayNumberOf(year, 1, 1);
        QVERIFY2(marked(ChartCursor::xOfDay(first, width)), qPrintable(QStringLiteral("year %1").arg(year)));
        // Half a year on there must be no mark. Without this check a dark line along the whole row
        // would pass for ten correct marks.
        QVERIFY2(!marked(ChartCursor::xOfDay(first + 180, width)), qPrintable(QStringLiteral("mid-year %1").arg(year)));
        // The way back must give the same day exactly, so the mapping may not lose the fraction of
        // a pixel: one pixel stands for more than one day on a narrow chart.
        QCOMPARE(ChartCursor::dayAtX(ChartCursor::xOfDay(first, width), width), first);
    }
}

// The test class is declared in a .cpp, so its moc output has to be included here, after the
// class. Without that line the slots have no meta-object code and the program does not link.
QTEST_MAIN(RecordWindowTest)
#include "record_window_test.moc"
