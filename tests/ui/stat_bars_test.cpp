// The main window's four bars painted at the positions the record gives
// them, to the pixel, however the record got there: single days, a run of
// days, a new career and a career opened from a file.

#include "career_file_commands.h"
#include "career_session.h"
#include "game_start.h"
#include "headless_race.h"
#include "main_window.h"
#include "position_bar.h"
#include "random_source.h"

#include <QAction>
#include <QCheckBox>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <array>

namespace {

// The routes by which the record can get to the state whose bars are measured; a test row names
// one, and the switch in barsShowTheirPositions carries it out.
enum class Reached { SingleDays, Run, NewCareer, OpenedFile };

// How many columns of the bar's chunk area a grab shows filled: those that
// differ from the same bar painted empty.
int paintedFill(PositionBar& bar)
{
    // The bar itself serves as the reference: it is grabbed as it stands, set to its minimum,
    // grabbed again and given its value back, so the caller finds it unchanged.
    const QImage shown = bar.grab().toImage();
    const int value = bar.value();
    bar.setValue(bar.minimum());
    const QImage empty = bar.grab().toImage();
    bar.setValue(value);
    const qreal ratio = shown.devicePixelRatio();
    const QRect area = bar.chunkArea();
    // A grab is in device pixels while chunkArea is in logical ones, hence the ratio. One row
    // through the middle of the area stands for the whole fill. In the loop, right() is the last
    // column inside a QRect, so 1 is added to get the end.
    const int row = static_cast<int>((area.top() + area.height() / 2) * ratio);
    int filled = 0;
    for (int x = static_cast<int>(area.left() * ratio); x < static_cast<int>((area.right() + 1) * ratio); ++x) {
        if (shown.pixel(x, row) != empty.pixel(x, row))
            ++filled;
    }
    // Back to logical pixels, the unit of filledWidth: at a ratio of 2, 90 differing columns count
    // as 45.
    return static_cast<int>(filled / ratio);
}

} // namespace

// Lets QTest carry the enum as a column of test data. The macro must stand at global scope, so it
// follows the unnamed namespace.
Q_DECLARE_METATYPE(Reached)

class StatBarsTest : public QObject {
    Q_OBJECT
private slots:
    void barsShowTheirPositions_data();
    void barsShowTheirPositions();
};

void StatBarsTest::barsShowTheirPositions_data()
{
    QTest::addColumn<Reached>("reached");
    QTest::addColumn<int>("days");
    // The number is how often N1 is triggered on the single-day and opened-file routes; the other
    // two do not read it.
    QTest::newRow("single days") << Reached::SingleDays << 40;
    QTest::newRow("a run") << Reached::Run << 30;
    QTest::newRow("a new career") << Reached::NewCareer << 0;
    QTest::newRow("a file opened") << Reached::OpenedFile << 400;
}

void StatBarsTest::barsShowTheirPositions()
{
    QFETCH(Reached, reached);
    QFETCH(int, days);
    QTemporaryDir folder;
    plovant::SeededRandomSource random(23);
    GameStart game(random, 1);
    plovant::HeadlessMeetRace headless(random);
    game.session().setMeetRace(headless);
    // Replacing a career can raise the question of saving it; answering in code keeps the test
    // from waiting for a user.
    game.files().setSaveQuestion([](QWidget&, const QString&) { return CareerFileCommands::Answer::DontSave; });
    TForm1& form = game.mainWindow();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Speed, stamina and technique move, and fatigue climbs to the warning.
    for (const int item : {2, 4, 7})
        form.findChild<QCheckBox*>(QStringLiteral("CheckBox%1").arg(item))->click();
    QAction* n1 = form.findChild<QAction*>(QStringLiteral("N1"));
    switch (reached) {
    case Reached::SingleDays:
        for (int i = 0; i < days; ++i)
            n1->trigger();
        break;
    case Reached::Run:
        form.findChild<QAction*>(QStringLiteral("RunMonth"))->trigger();
        // The run goes on after trigger() has returned, so the event loop has to turn until the
        // session reports its end; the row fails if that takes longer than QTRY_VERIFY waits.
        QTRY_VERIFY(!game.session().runGoesOn());
        break;
    case Reached::NewCareer:
        // The days played first move the record away from its start, so bars that were not brought
        // back by the new career would show.
        for (int i = 0; i < 50; ++i)
            n1->trigger();
        form.findChild<QAction*>(QStringLiteral("NewCareer"))->trigger();
        break;
    case Reached::OpenedFile: {
        for (int i = 0; i < days; ++i)
            n1->trigger();
        const QString path = folder.filePath(QStringLiteral("bars.plovant"));
        QVERIFY(game.files().saveTo(path));
        // Starting afresh between saving and opening means that the positions checked below must
        // come from the file, not from the career that was saved.
        game.session().startNewCareer();
        QVERIFY(game.files().openFile(path));
        break;
    }
    }
    const plovant::BarPositions& positions = game.session().athlete().bars;
    const std::array<std::pair<const char*, std::int32_t>, 4> bars{{{"ProgressBarsp", positions.speed},
                                                                     {"ProgressBarst", positions.stamina},
                                                                     {"ProgressBartec", positions.technique},
                                                                     {"ProgressBartir", positions.tired}}};
    for (const auto& [name, position] : bars) {
        auto* bar = form.findChild<PositionBar*>(QString::fromLatin1(name));
        QVERIFY2(bar != nullptr, name);
        // The value is checked before the pixels, so a failure tells a bar that was not updated
        // from one that is painted wrongly.
        QCOMPARE(bar->value(), plovant::shownBarValue(position));
        const int expected = PositionBar::filledWidth(bar->chunkArea().width(), bar->value(), 0, 100);
        QCOMPARE(paintedFill(*bar), expected);
    }
}

QTEST_MAIN(StatBarsTest)
#include "stat_bars_test.moc"
