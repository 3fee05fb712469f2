// A game with its recovery journal, played from the command line for the
// kill tests: the test kills it with SIGKILL at some point of a scripted
// run and then starts it again to see what it offers back.
//
//   journal_kill_driver FOLDER play STEP...   plays the steps, then waits to be killed
//   journal_kill_driver FOLDER restore        restores what a dead game left, if anything
//
// Steps: day (one use of the day's command), week, month, eve (the runs),
// tick:N (box N ticked or cleared), save:PATH. Each day shown prints
// "shown DAY DIGEST", each tick "ticked DAY DIGEST", a meet's race "race", a save "saving" and "saved";
// the end of the steps "done". A restore prints "restored DAY DIGEST" or
// "none", and the game quits cleanly. The digest is the career file's CRC-32 with the file's name and
// unsaved mark, so equal digests are equal careers in equal titles.

#include "career_file.h"
#include "checksum.h"
#include "game_start.h"
#include "modal_race_driver.h"
#include "random_source.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <deque>

namespace {

QString digestOf(GameStart& game)
{
    const CareerSession& session = game.session();
    const std::string bytes = plovant::careerfile::writeCareer({session.career(), session.boxes(), std::nullopt});
    TForm1& form = game.mainWindow();
    return QStringLiteral("%1 %2 %3|%4|%5")
        .arg(plovant::dateOf(session.athlete()).dayNumber())
        .arg(plovant::journal::crc32c(bytes), 8, 16, QLatin1Char('0'))
        .arg(form.windowFilePath(), form.isWindowModified() ? QStringLiteral("modified") : QStringLiteral("clean"))
        .arg(form.windowTitle());
}

void say(const QString& line)
{
    std::printf("%s\n", qUtf8Printable(line));
    std::fflush(stdout);
}

// The steps, one after another from the event loop; a run's step ends when the run does.
class Script final : public QObject {
public:
    Script(GameStart& game, const QStringList& steps) : game_(game), steps_(steps.begin(), steps.end())
    {
        connect(&game_.session(), &CareerSession::runChanged, this, [this](bool goesOn) {
            if (!goesOn)
                next();
        });
    }
    void next()
    {
        QTimer::singleShot(0, this, [this] { runStep(); });
    }

private:
    void runStep()
    {
        if (steps_.empty()) {
            say(QStringLiteral("done"));
            return;
        }
        const QString step = steps_.front();
        steps_.pop_front();
        CareerSession& session = game_.session();
        if (step == QLatin1String("day")) {
            session.playDay();
            next();
        } else if (step.startsWith(QLatin1String("tick:"))) {
            const int item = step.mid(5).toInt();
            session.setBox(item, !session.boxes()[static_cast<std::size_t>(item)]);
            say(QStringLiteral("ticked ") + digestOf(game_));
            next();
        } else if (step.startsWith(QLatin1String("save:"))) {
            say(QStringLiteral("saving"));
            say(game_.files().saveTo(step.mid(5)) ? QStringLiteral("saved") : QStringLiteral("not saved"));
            next();
        } else {
            const plovant::RunLength length = step == QLatin1String("week")    ? plovant::RunLength::Week
                                              : step == QLatin1String("month") ? plovant::RunLength::Month
                                                                               : plovant::RunLength::ToNextMeetsEve;
            session.startRun(length);
            if (!session.runGoesOn())
                next();
        }
    }

    GameStart& game_;
    std::deque<QString> steps_;
};

int play(GameStart& game, const QStringList& steps)
{
    ModalRaceDriver races;
    QObject::connect(&game.session(), &CareerSession::meetAboutToBeRaced, [] { say(QStringLiteral("race")); });
    QObject::connect(&game.session(), &CareerSession::dayPlayed, [&game] { say(QStringLiteral("shown ") + digestOf(game)); });
    Script script(game, steps);
    script.next();
    return QApplication::exec();
}

// `steps`: played after the restore, the game then running on as a
// player's does; without them it quits at once.
int restore(GameStart& game, const QStringList& steps)
{
    game.recovery()->setRestoreQuestion([](QWidget*) { return CareerRecovery::Answer::Restore; });
    game.recovery()->setWarning([](QWidget*, const QString& text, const QString& reason) {
        say(QStringLiteral("warning ") + text + QStringLiteral(" / ") + reason);
    });
    say(game.offerLeftCareer() ? QStringLiteral("restored ") + digestOf(game) : QStringLiteral("none"));
    if (!steps.isEmpty())
        return play(game, steps.mid(1));
    // Then quits as after the question, so that the next restore sees only
    // what other games left.
    game.recovery()->careerSafe();
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    setUpApplication();
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 3) {
        std::fputs("usage: journal_kill_driver FOLDER play STEP... | FOLDER restore [then STEP...]\n", stderr);
        return 2;
    }
    plovant::ClockRandomSource random;
    // Races tick every millisecond: a meet takes a moment, not half a minute.
    GameStart game(random, 1, arguments[1]);
    game.mainWindow().show();
    if (arguments[2] == QLatin1String("restore"))
        return restore(game, arguments.mid(3));
    return play(game, arguments.mid(3));
}
