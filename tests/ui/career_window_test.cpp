// A whole career played through the real windows, as a player would: random
// boxes ticked and cleared, the menu used by mouse and by Alt+A, every meet
// raced in its race window and ended with End. Everything checked is read off
// the windows.

#include "game_start.h"
#include "lane_table.h"
#include "main_window.h"
#include "modal_race_driver.h"
#include "race_window.h"
#include "random_source.h"
#include "season_end.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <random>

namespace {

struct Date {
    int year;
    int month;
    int day;

    friend bool operator==(const Date&, const Date&) = default;
    Date plusDays(int days) const
    {
        const int serial = ((year - 1) * 12 + (month - 1)) * 30 + (day - 1) + days;
        return {serial / 360 + 1, serial / 30 % 12 + 1, serial % 30 + 1};
    }
    QString text() const { return QStringLiteral("%1/%2/%3").arg(year).arg(month).arg(day); }
};

char* toString(const Date& date)
{
    return qstrdup(qPrintable(date.text()));
}

// What the player knows of each meet: its day, who races, what the result says.
struct MeetFacts {
    int month;
    int day;
    std::array<int, 4> years;
    int lanes;
    const char* resultPrefix;
    const char* noMeetText; // message line 1 on the meet's own date
};

const std::map<QString, MeetFacts>& meetFacts()
{
    static const std::map<QString, MeetFacts> facts{
        {QStringLiteral("ぺけらの水泳大会"), {7, 20, {1, 2}, 4, "ぺけらの水泳大会は", "試合の予定無し"}},
        {QStringLiteral("日本選手権"), {6, 20, {4, 6, 8, 10}, 5, "日本選手権は", "試合の予定無し"}},
        {QStringLiteral("オリンピック"), {8, 15, {4, 8}, 8, "オリンピックは", "試合の予定無し"}},
        {QStringLiteral("世界選手権"), {7, 20, {6, 10}, 8, "世界選手権は", "試合の予定無し"}},
        {QStringLiteral("パンパシフィック"), {8, 24, {5, 7, 9}, 8, "パンパシ大会は", "試合の予定なし"}},
    };
    return facts;
}

bool qualifiesFor(const QString& meetName)
{
    return meetName == QStringLiteral("オリンピック") || meetName == QStringLiteral("世界選手権");
}

// Everything the main window shows, to see that nothing moves after the end.
struct Screen {
    QStringList labels;
    QList<int> bars;
    friend bool operator==(const Screen&, const Screen&) = default;
};

} // namespace

class CareerWindowTest : public QObject {
    Q_OBJECT
private slots:
    void wholeCareerThroughTheWindows();

private:
    QLabel* label(const char* name) const { return form_->findChild<QLabel*>(QString::fromLatin1(name)); }
    QString text(const char* name) const { return label(name)->text(); }
    QProgressBar* bar(const char* name) const { return form_->findChild<QProgressBar*>(QString::fromLatin1(name)); }
    QAction* n1() const { return form_->findChild<QAction*>(QStringLiteral("N1")); }
    QCheckBox* box(int item) const { return form_->findChild<QCheckBox*>(QStringLiteral("CheckBox%1").arg(item)); }
    Date shownDate() const { return {text("Labelyear").toInt(), text("Labelmonth").toInt(), text("Labelday").toInt()}; }
    Screen screen() const;
    void checkStats() const;
    const char* useTheMenu(std::mt19937& player);

    TForm1* form_ = nullptr;
};

Screen CareerWindowTest::screen() const
{
    Screen shown;
    for (QLabel* each : form_->findChildren<QLabel*>())
        shown.labels << each->objectName() + '=' + each->text();
    for (QProgressBar* each : form_->findChildren<QProgressBar*>())
        shown.bars << each->value();
    return shown;
}

// The numbers and the bars agree: 20000 fills a stat's bar, 10000 the fatigue's.
void CareerWindowTest::checkStats() const
{
    const struct {
        const char* number;
        const char* bar;
        std::int64_t full;
    } stats[] = {{"Label2", "ProgressBarsp", 20000},
                 {"Label3", "ProgressBarst", 20000},
                 {"Label4", "ProgressBartec", 20000},
                 {"Label5", "ProgressBartir", 10000}};
    for (const auto& stat : stats) {
        bool isNumber = false;
        const std::int64_t value = text(stat.number).toLongLong(&isNumber);
        QVERIFY2(isNumber, stat.number);
        const std::int64_t position = value * 100 / stat.full;
        QCOMPARE(bar(stat.bar)->value(), static_cast<int>(std::clamp<std::int64_t>(position, 0, 100)));
    }
    QVERIFY(text("Label5").toInt() >= 0);
}

const char* CareerWindowTest::useTheMenu(std::mt19937& player)
{
    if (player() % 4 == 0) {
        QTest::keyClick(form_, Qt::Key_A, Qt::AltModifier);
        return "Alt+A";
    }
    auto* menu = form_->findChild<QMenuBar*>(QStringLiteral("MainMenu1"));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(n1()).center());
    return "a click on the menu";
}

void CareerWindowTest::wholeCareerThroughTheWindows()
{
    const std::uint32_t seed = qEnvironmentVariableIsSet("PLOVANT_CAREER_SEED")
                                   ? qEnvironmentVariable("PLOVANT_CAREER_SEED").toUInt()
                                   : 6u; // a career with a win in it
    qInfo("career seed %u (PLOVANT_CAREER_SEED replays another)", seed);
    // The game's own start-up, on a seeded source: the main window, whose
    // career runs the hidden start-up race at once. Every race ticks as fast
    // as the event loop allows.
    plovant::SeededRandomSource random(seed);
    GameStart game(random, 0);
    TForm1& form = game.mainWindow();
    form_ = &form;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QVERIFY(form.session().career().race().finished);
    QCOMPARE(shownDate(), (Date{1, 1, 1}));

    ModalRaceDriver driver;
    std::optional<Date> expectedMeetDate;
    bool nationalTeam = false; // as the messages have told it
    std::map<QString, int> held;
    std::map<int, bool> wonNationalIn;
    int wins = 0;
    driver.onOpen = [&](TForm2& window) {
        const QString name = window.findChild<QLabel*>(QStringLiteral("Label3"))->text();
        const auto facts = meetFacts().find(name);
        QVERIFY2(facts != meetFacts().end(), qPrintable(name));
        // Behind the race: the meet's own date, already shown.
        const Date date = shownDate();
        expectedMeetDate = date;
        QCOMPARE(date.month, facts->second.month);
        QCOMPARE(date.day, facts->second.day);
        QVERIFY2(std::find(facts->second.years.begin(), facts->second.years.end(), date.year)
                     != facts->second.years.end(),
                 qPrintable(name + ' ' + date.text()));
        QCOMPARE(text("Labelmes1"), QString::fromUtf8(facts->second.noMeetText));
        QVERIFY2(!qualifiesFor(name) || nationalTeam, qPrintable(name + " without a place in the team"));
    };

    const QRegularExpression placeText(QStringLiteral("^([0-9]+)位$"));
    std::mt19937 player(seed);
    int uses = 0;
    QStringList recent; // the player's last inputs, told when a check fails
    const auto remember = [&recent](const QString& input) {
        recent << input;
        if (recent.size() > 8)
            recent.removeFirst();
    };
    while (n1()->isEnabled()) {
        QVERIFY2(uses < 4000, "the career does not end");
        // Now and then the player changes the training, and rests when warned.
        QCheckBox* chosen = nullptr;
        if (player() % 3 == 0)
            chosen = box(static_cast<int>(player() % plovant::kTrainingItemCount));
        else if (text("Labelmes2") == QStringLiteral("疲労が溜まってます!!") && !box(1)->isChecked())
            chosen = box(1);
        if (chosen != nullptr) {
            const bool was = chosen->isChecked();
            QTest::mouseClick(chosen, Qt::LeftButton, {}, QPoint(6, chosen->height() / 2));
            QCOMPARE(chosen->isChecked(), !was);
            remember(chosen->objectName());
        }

        const Date before = shownDate();
        const std::size_t racesBefore = driver.races.size();
        expectedMeetDate.reset();
        const char* input = useTheMenu(player);
        remember(QString::fromLatin1(input) + QStringLiteral(" on ") + before.text());
        ++uses;
        // The event loop runs between two inputs of a player.
        QCoreApplication::processEvents();
        if (QTest::currentTestFailed())
            return; // a check inside the race run failed
        QCOMPARE(driver.forcedEnds, 0);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        checkStats();
        if (QTest::currentTestFailed())
            return;

        if (driver.races.size() == racesBefore) {
            QVERIFY(!expectedMeetDate.has_value());
            QVERIFY2(shownDate() == before.plusDays(1),
                     qPrintable(shownDate().text() + QStringLiteral(" after ") + recent.join(QStringLiteral(", "))));
        } else {
            // A meet: the race took the day of the meet and the result the next.
            QCOMPARE(driver.races.size(), racesBefore + 1);
            QVERIFY(expectedMeetDate.has_value());
            QCOMPARE(*expectedMeetDate, before.plusDays(1));
            QCOMPARE(shownDate(), before.plusDays(2));

            const ModalRaceDriver::Race& result = driver.races.back();
            const MeetFacts& facts = meetFacts().at(result.meetName);
            ++held[result.meetName];
            const QRegularExpressionMatch place = placeText.match(result.place);
            QVERIFY2(place.hasMatch(), qPrintable(result.place));
            const int rank = place.captured(1).toInt();
            QVERIFY2(rank >= 1 && rank <= facts.lanes, qPrintable(result.meetName + ' ' + result.place));
            const bool national = result.meetName == QStringLiteral("日本選手権");
            if (rank == 1) {
                ++wins;
                QCOMPARE(text("Labelmes1"), QStringLiteral("試合の予定無し"));
                QCOMPARE(text("Labelmes2"), national ? QStringLiteral("日本代表に選ばれました") : QString());
                if (national)
                    wonNationalIn[before.year] = true;
            } else {
                QCOMPARE(text("Labelmes1"), QString::fromUtf8(facts.resultPrefix) + result.place + QStringLiteral("でした"));
            }
            if (national)
                nationalTeam = rank == 1;
            else if (qualifiesFor(result.meetName) || result.meetName == QStringLiteral("ぺけらの水泳大会"))
                nationalTeam = false;
            QVERIFY(wins <= plovant::kMaxWins);
        }
    }

    // The end: the first day of August in year 10, with the epilogue.
    QCOMPARE(shownDate(), (Date{10, 8, 1}));
    QCOMPARE(uses, 9 * 360 + 7 * 30 - static_cast<int>(driver.races.size()));
    QCOMPARE(text("Labelmes2"), QStringLiteral("ゲームオーバー"));
    QCOMPARE(text("Labelmes1"), QString::fromUtf8(plovant::epilogueFor(wins)));
    QVERIFY(text("Labelmes1").startsWith(QStringLiteral("その後･･･")));

    QCOMPARE(held[QStringLiteral("ぺけらの水泳大会")], 2);
    QCOMPARE(held[QStringLiteral("日本選手権")], 4);
    QCOMPARE(held[QStringLiteral("パンパシフィック")], 3);
    QCOMPARE(held[QStringLiteral("オリンピック")], int(wonNationalIn[4]) + int(wonNationalIn[8]));
    QCOMPARE(held[QStringLiteral("世界選手権")], int(wonNationalIn[6]) + int(wonNationalIn[10]));
    qInfo("%d uses, %zu races, %d wins", uses, driver.races.size(), wins);

    // The record kept every day of the career and every meet with the place
    // its race window showed.
    const plovant::CareerHistory& history = form.session().career().history();
    QCOMPARE(history.days().size(), std::size_t(uses + 1));
    QCOMPARE(history.days().back().dayNumber, plovant::kCareerEndDayNumber);
    QCOMPARE(history.meets().size(), driver.races.size());
    for (std::size_t i = 0; i < driver.races.size(); ++i) {
        QCOMPARE(QString::fromUtf8(plovant::meetOf(history.meets()[i].kind).meetName), driver.races[i].meetName);
        QCOMPARE(QString::number(history.meets()[i].place) + QStringLiteral("位"), driver.races[i].place);
    }

    // Over for good: the boxes still tick, the menu does nothing.
    const Screen atTheEnd = screen();
    const std::size_t racesAtTheEnd = driver.races.size();
    for (int round = 0; round < 20; ++round) {
        QCheckBox* chosen = box(static_cast<int>(player() % plovant::kTrainingItemCount));
        QTest::mouseClick(chosen, Qt::LeftButton, {}, QPoint(6, chosen->height() / 2));
        useTheMenu(player);
        n1()->trigger();
    }
    QTest::qWait(20);
    QCOMPARE(screen(), atTheEnd);
    QVERIFY(!n1()->isEnabled());
    QCOMPARE(driver.races.size(), racesAtTheEnd);
    form_ = nullptr;
}

QTEST_MAIN(CareerWindowTest)
#include "career_window_test.moc"
