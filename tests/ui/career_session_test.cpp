// The career session behind the windows: what marks a career unsaved and
// what clears the mark, the one question before a career with days not
// saved is given up (a new career, opening a file, quitting; with a file or
// without; each answer), and runs of days stopped by each of them.

#include "career_file.h"
#include "career_file_commands.h"
#include "career_session.h"
#include "game_start.h"
#include "headless_race.h"
#include "main_window.h"
#include "random_source.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Answer = CareerFileCommands::Answer;

enum class GiveUp { NewCareer, OpenFile, Quit };

// A run of the game whose meets race headless and whose dialogs answer as
// the row says: the question, the file chosen to open or to save to.
struct Game {
    // Days and races are given the one `random`, which is declared before both so that it outlives
    // them. `folder` is a reference: the temporary folder must outlive the game.
    explicit Game(const QTemporaryDir& files) : random(17), start(random, 1), meetRace(random), folder(files)
    {
        session().setMeetRace(meetRace);
        // The name is recorded before the answer is given, so `questions` counts each asking.
        // `answer` is read at that moment, so a test can set it up to then.
        start.files().setSaveQuestion([this](QWidget&, const QString& name) {
            questions << name;
            return answer;
        });
        start.files().setFileChooser([this](QWidget&, CareerFileCommands::Dialog dialog, const QString&) {
            // Saving a career that has no file ends up in `named.plovant`, where the tests look
            // for it.
            return dialog == CareerFileCommands::Dialog::Open ? toOpen : this->folder.filePath(QStringLiteral("named.plovant"));
        });
        start.files().setComplaint([this](QWidget&, const QString&, const QString& text, const QString&) { complaints << text; });
        // The window has to be visible at first for `givenUp` to take a hidden one as a quit.
        start.mainWindow().show();
    }

    CareerSession& session() { return start.session(); }
    TForm1& form() { return start.mainWindow(); }
    QAction* action(const char* name) { return form().findChild<QAction*>(QString::fromLatin1(name)); }
    void uses(int count)
    {
        for (int i = 0; i < count; ++i)
            action("N1")->trigger();
    }
    // Goes through the window's own actions and its close, so that the question and the stopping
    // of a run are tested where the player meets them.
    void giveUp(GiveUp way)
    {
        switch (way) {
        case GiveUp::NewCareer:
            action("NewCareer")->trigger();
            break;
        case GiveUp::OpenFile:
            action("OpenCareer")->trigger();
            break;
        case GiveUp::Quit:
            form().close();
            break;
        }
    }
    // Whether the career on screen was given up for what the way brings.
    bool givenUp(GiveUp way, const plovant::Career& before)
    {
        // Each way leaves a different trace: a new career has one day in its history, an opened
        // file gives its path to the session, a quit hides the window. The final return is reached
        // only by a value outside the enum.
        switch (way) {
        case GiveUp::NewCareer:
            return session().career().history().days().size() == 1;
        case GiveUp::OpenFile:
            return session().filePath() == toOpen;
        case GiveUp::Quit:
            return !form().isVisible();
        }
        return !(session().career() == before);
    }

    plovant::SeededRandomSource random;
    GameStart start;
    plovant::HeadlessMeetRace meetRace;
    const QTemporaryDir& folder;
    Answer answer = Answer::Cancel;
    QString toOpen;
    QStringList questions;
    QStringList complaints;
};

// A career of 40 days saved where the open dialog will find it.
QString savedCareer(const QTemporaryDir& folder)
{
    // A game of its own, gone before the caller plays, so the saved career shares nothing with the
    // one under test but the folder. A failed save gives an empty path.
    Game other(folder);
    other.uses(40);
    const QString path = folder.filePath(QStringLiteral("other.plovant"));
    return other.start.files().saveTo(path) ? path : QString();
}

} // namespace

Q_DECLARE_METATYPE(GiveUp)
Q_DECLARE_METATYPE(Answer)

class CareerSessionTest : public QObject {
    Q_OBJECT
private slots:
    void whatMarksTheCareerUnsaved();
    void givingTheCareerUpAsksOnce_data();
    void givingTheCareerUpAsksOnce();
    void aRunStopsBeforeTheCareerIsGivenUp_data();
    void aRunStopsBeforeTheCareerIsGivenUp();
    void theCommandsDoNothingWhileHeld();
};

void CareerSessionTest::whatMarksTheCareerUnsaved()
{
    QTemporaryDir folder;
    Game game(folder);
    QSignalSpy fileState(&game.session(), &CareerSession::fileStateChanged);
    QVERIFY(!game.session().unsaved());

    game.uses(1);
    QVERIFY(game.session().unsaved());
    QVERIFY(game.session().daysUnsaved());
    // The spy was made before the first day, so this is the one signal for going from clean to
    // unsaved.
    QCOMPARE(fileState.count(), 1);

    const QString path = folder.filePath(QStringLiteral("marks.plovant"));
    QVERIFY(game.start.files().saveTo(path));
    QVERIFY(!game.session().unsaved());
    QVERIFY(!game.form().isWindowModified());

    // A ticked box is in the file: the mark, but no days to ask about.
    game.form().findChild<QCheckBox*>(QStringLiteral("CheckBox4"))->click();
    QVERIFY(game.session().unsaved());
    QVERIFY(!game.session().daysUnsaved());
    QVERIFY(game.form().isWindowModified());
    QCOMPARE(game.session().boxes()[4], true);

    game.uses(2);
    QVERIFY(game.form().isWindowModified());
    QVERIFY(game.start.files().saveTo(path));
    QVERIFY(!game.form().isWindowModified());
    // Saving clears the mark without asking; the question belongs to giving a career up.
    QVERIFY(game.questions.isEmpty());
}

void CareerSessionTest::givingTheCareerUpAsksOnce_data()
{
    QTest::addColumn<GiveUp>("way");
    QTest::addColumn<bool>("hasFile");
    QTest::addColumn<int>("daysSince"); // days played since it started or was saved
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("asks");
    QTest::addColumn<bool>("saves");
    QTest::addColumn<bool>("goes");

    const std::pair<GiveUp, const char*> ways[] = {
        {GiveUp::NewCareer, "new career"}, {GiveUp::OpenFile, "open"}, {GiveUp::Quit, "quit"}};
    for (const auto& [way, name] : ways) {
        for (const bool hasFile : {false, true}) {
            const QByteArray file = hasFile ? "with a file" : "without a file";
            // Cancel is the answer although no question is due: if one were asked, the career
            // would stay and the row would fail on `goes` as well.
            QTest::addRow("%s, %s, no day since", name, file.constData())
                << way << hasFile << 0 << Answer::Cancel << false << false << true;
            QTest::addRow("%s, %s, save", name, file.constData())
                << way << hasFile << 5 << Answer::Save << true << true << true;
            QTest::addRow("%s, %s, don't save", name, file.constData())
                << way << hasFile << 5 << Answer::DontSave << true << false << true;
            QTest::addRow("%s, %s, cancel", name, file.constData())
                << way << hasFile << 5 << Answer::Cancel << true << false << false;
        }
    }
}

void CareerSessionTest::givingTheCareerUpAsksOnce()
{
    QFETCH(GiveUp, way);
    QFETCH(bool, hasFile);
    QFETCH(int, daysSince);
    QFETCH(Answer, answer);
    QFETCH(bool, asks);
    QFETCH(bool, saves);
    QFETCH(bool, goes);

    QTemporaryDir folder;
    const QString other = savedCareer(folder);
    QVERIFY(!other.isEmpty());
    Game game(folder);
    game.toOpen = other;
    const QString ownFile = folder.filePath(QStringLiteral("own.plovant"));
    if (hasFile) {
        game.uses(3);
        QVERIFY(game.start.files().saveTo(ownFile));
    }
    game.uses(daysSince);
    // A copy is taken before the act, as the session may hold another career afterwards. The bytes
    // made from it are those a save at this moment should write, so a file can be compared whole.
    const plovant::Career before = game.session().career();
    const std::string beforeBytes = plovant::careerfile::writeCareer({before, game.session().boxes(), std::nullopt});
    game.answer = answer;

    game.giveUp(way);

    QCOMPARE(game.questions.size(), asks ? 1 : 0);
    // The question gets the file's bare name, or an empty one when the career has no file yet.
    if (asks)
        QCOMPARE(game.questions.constFirst(), hasFile ? QStringLiteral("own.plovant") : QString());
    QFile savedTo(hasFile ? ownFile : folder.filePath(QStringLiteral("named.plovant")));
    // A missing file fails to open and counts as not saved. In the "don't save" row with a file,
    // `own.plovant` is there but holds 3 played days while the career has 8, so the bytes differ.
    const bool saved = savedTo.open(QIODevice::ReadOnly) && savedTo.readAll().toStdString() == beforeBytes;
    // Either saved now, or saved already with nothing played since.
    QCOMPARE(saved, saves || (hasFile && daysSince == 0));
    QCOMPARE(game.givenUp(way, before), goes);
    if (!goes) {
        QVERIFY(game.session().career() == before);
        QVERIFY(game.session().daysUnsaved());
    }
    QVERIFY(game.complaints.isEmpty());
}

void CareerSessionTest::aRunStopsBeforeTheCareerIsGivenUp_data()
{
    QTest::addColumn<GiveUp>("way");
    QTest::newRow("new career") << GiveUp::NewCareer;
    QTest::newRow("open") << GiveUp::OpenFile;
    QTest::newRow("quit") << GiveUp::Quit;
}

void CareerSessionTest::aRunStopsBeforeTheCareerIsGivenUp()
{
    QFETCH(GiveUp, way);
    QTemporaryDir folder;
    Game game(folder);
    game.toOpen = savedCareer(folder);
    game.answer = Answer::Cancel;
    // Starts as true, so that a question that never came would fail the check below too.
    bool ranDuringTheQuestion = true;
    game.start.files().setSaveQuestion([&](QWidget&, const QString& name) {
        ranDuringTheQuestion = game.session().runGoesOn();
        game.questions << name;
        return Answer::Cancel;
    });
    game.action("RunMonth")->trigger();
    QVERIFY(game.session().runGoesOn());
    // QTRY_VERIFY turns the event loop, in which the run goes on, until the history has more than
    // 3 entries. So there are unsaved days to ask about when the career is given up.
    QTRY_VERIFY(game.session().career().history().days().size() > 3);

    game.giveUp(way);

    QVERIFY(!game.session().runGoesOn());
    QCOMPARE(game.questions.size(), 1);
    QVERIFY(!ranDuringTheQuestion);
    // Cancelled: the career stays where the run stopped, and stays stopped.
    const std::size_t days = game.session().career().history().days().size();
    // Gives the event loop time for a day still to come, which the count would show.
    QTest::qWait(20);
    QCOMPARE(game.session().career().history().days().size(), days);
    QVERIFY(game.form().isVisible());
}

void CareerSessionTest::theCommandsDoNothingWhileHeld()
{
    QTemporaryDir folder;
    Game game(folder);
    bool held = true;
    // The hold is asked through a reference to `held`, so changing the variable later lifts it
    // without setting anything again.
    game.session().setHold([&held] { return held; });
    // Both the session's own calls and the window's actions are tried, as the hold must stop each.
    game.session().playDay();
    game.session().startRun(plovant::RunLength::Week);
    game.action("N1")->trigger();
    game.action("RunWeek")->trigger();
    QCOMPARE(game.session().career().history().days().size(), std::size_t{1});
    QVERIFY(!game.session().runGoesOn());
    // A screen reader's Toggle of a box behind a modal window puts it back.
    auto* box = game.form().findChild<QCheckBox*>(QStringLiteral("CheckBox2"));
    box->toggle();
    QVERIFY(!box->isChecked());
    QCOMPARE(game.session().boxes()[2], false);
    QVERIFY(!game.session().unsaved());

    held = false;
    box->toggle();
    QCOMPARE(game.session().boxes()[2], true);
    game.action("N1")->trigger();
    // The 2 entries are the first day and this one: the commands given during the hold were
    // dropped, not kept for later.
    QCOMPARE(game.session().career().history().days().size(), std::size_t{2});
}

QTEST_MAIN(CareerSessionTest)
#include "career_session_test.moc"
