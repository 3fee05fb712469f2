// A race of the record watched again: the replay window runs tick for tick
// the race the meet's own window ran, to the same place, tick count and
// finish picture, and leaves the career as it was.

#include "career.h"
#include "career_file.h"
#include "career_refusal.h"
#include "meets.h"
#include "pixel_image.h"
#include "race_replay.h"
#include "race_window.h"
#include "random_source.h"
#include "shared_race.h"

#include <QImage>
#include <QPushButton>
#include <QTest>

#include <vector>

namespace {

// Long enough that the timer never fires by itself: the test ticks.
constexpr int kUnhurriedTickMs = 1000000;

// How a race window's race ended, as its own ticks left it.
struct WatchedRace {
    std::int32_t place = 0;
    int ticks = 0;
    QImage finishPicture;
};

// Ticks a shown race window, one tick a timer event, to its finish.
WatchedRace watchToTheFinish(TForm2& window)
{
    window.show();
    WatchedRace watched;
    while (!window.finishShown()) {
        window.Timer1Timer();
        ++watched.ticks;
    }
    watched.place = window.rank();
    watched.finishPicture = window.findChild<PixelImage*>(QStringLiteral("omote"))->surface().copy();
    return watched;
}

// Each meet's race in its own race window, as the game runs it, noting how
// it ended.
class WatchedMeetRace final : public plovant::MeetRace {
public:
    explicit WatchedMeetRace(plovant::RandomSource& random) : random_(random) {}
    std::int32_t raceMeet(plovant::RaceState& race, const plovant::Athlete& athlete) override
    {
        TForm2 window(shared_, race, athlete, random_, nullptr, kUnhurriedTickMs);
        watched.push_back(watchToTheFinish(window));
        window.done(TForm2::kEndResult);
        return window.rank();
    }
    std::vector<WatchedRace> watched;

private:
    plovant::RandomSource& random_;
    SharedRace shared_;
};

plovant::TrainingSelection ticked(const std::vector<int>& items)
{
    plovant::TrainingSelection boxes{};
    for (const int item : items)
        boxes[static_cast<std::size_t>(item)] = true;
    return boxes;
}

} // namespace

class RaceReplayTest : public QObject {
    Q_OBJECT
private slots:
    void everyMeetRunsAgainAsItRan_data();
    void everyMeetRunsAgainAsItRan();
    void aReplayCanBeLeftHalfWayAndSaysWhatItIs();
};

void RaceReplayTest::everyMeetRunsAgainAsItRan_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<std::vector<int>>("boxes");
    QTest::addColumn<int>("years");
    QTest::newRow("rest, crawl and weights: every kind of meet") << quint32{7} << std::vector<int>{1, 4, 7} << 10;
    QTest::newRow("running and weights: a rescued race") << quint32{3} << std::vector<int>{0, 7} << 6;
    QTest::newRow("all eight: handicapped races") << quint32{3} << std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7} << 4;
}

void RaceReplayTest::everyMeetRunsAgainAsItRan()
{
    QFETCH(quint32, seed);
    QFETCH(std::vector<int>, boxes);
    QFETCH(int, years);
    plovant::SeededRandomSource random(seed);
    WatchedMeetRace windows(random);
    plovant::Career career;
    career.start(random);
    while (!career.over() && career.athlete().year <= years)
        career.playDay(ticked(boxes), windows);
    const std::vector<plovant::HistoryMeet>& meets = career.history().meets();
    QCOMPARE(meets.size(), windows.watched.size());
    QVERIFY(!meets.empty());

    const plovant::Career before = career;
    bool rescued = false;
    for (std::size_t i = 0; i < meets.size(); ++i) {
        QVERIFY(meets[i].setUp.has_value());
        rescued = rescued || plovant::replayRace(*meets[i].setUp).rescued;
        TForm2 replay(*meets[i].setUp, plovant::meetOf(meets[i].kind).meetName, nullptr, kUnhurriedTickMs);
        const WatchedRace again = watchToTheFinish(replay);
        const WatchedRace& ran = windows.watched[i];
        QCOMPARE(again.place, ran.place);
        QCOMPARE(again.place, meets[i].place);
        QCOMPARE(again.ticks, ran.ticks);
        QVERIFY2(again.finishPicture == ran.finishPicture, qPrintable(QStringLiteral("meet %1's finish").arg(i)));
    }
    QVERIFY(career == before);
    if (QByteArray(QTest::currentDataTag()).contains("rescued"))
        QVERIFY(rescued);

    // Saved, the races the windows ran are ones the file's reader accepts
    // as the rules' own, and they come back as they were kept.
    const plovant::careerfile::ReadResult opened =
        plovant::careerfile::readCareer(plovant::careerfile::writeCareer({career, ticked(boxes), std::nullopt}));
    QVERIFY2(opened.saved.has_value(), opened.refusal ? plovant::careerfile::refusalText(*opened.refusal).c_str() : "");
    QVERIFY(opened.saved->career == career);
}

void RaceReplayTest::aReplayCanBeLeftHalfWayAndSaysWhatItIs()
{
    plovant::SeededRandomSource random(7);
    WatchedMeetRace windows(random);
    plovant::Career career;
    career.start(random);
    while (career.history().meets().empty())
        career.playDay(ticked({1, 4, 7}), windows);
    const plovant::HistoryMeet& meet = career.history().meets().front();
    TForm2 replay(*meet.setUp, plovant::meetOf(meet.kind).meetName, nullptr, kUnhurriedTickMs);
    QVERIFY(replay.isReplay());
    QVERIFY2(replay.windowTitle().contains(QStringLiteral("再生")), qPrintable(replay.windowTitle()));
    replay.show();
    QVERIFY(replay.findChild<QWidget*>(QStringLiteral("replayMark"))->isVisible());
    replay.Timer1Timer();
    QVERIFY(!replay.finishShown());
    QTest::keyClick(&replay, Qt::Key_Escape);
    QVERIFY(!replay.isVisible());
}

QTEST_MAIN(RaceReplayTest)
#include "race_replay_test.moc"
