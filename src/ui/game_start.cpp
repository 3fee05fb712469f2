#include "game_start.h"

#include "artwork.h"
#include "coach_window.h"
#include "modal_hold.h"

#include <QApplication>

void setUpApplication()
{
    QApplication::setApplicationName(QStringLiteral("PLOVANT"));
    QApplication::setApplicationDisplayName(QStringLiteral("PLOVANT"));
    // Wayland takes the window icon from the installed desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.plovant.Plovant"));
    QApplication::setWindowIcon(plovant::art::appIcon());
}

GameStart::GameStart(plovant::RandomSource& random, int tickMs)
    : random_(random)
    , session_(random_)
    , form1_(session_)
    , meetRace_(race_, random_, &form1_, tickMs)
    , files_(session_, form1_)
    , coach_(session_)
{
    session_.setMeetRace(meetRace_);
    session_.setHold([this] { return heldByModal(form1_); });
    QObject::connect(&form1_, &TForm1::newCareerRequested, &form1_, [this] { newCareer(); });
    QObject::connect(&form1_, &TForm1::openRequested, &form1_, [this] { files_.open(); });
    QObject::connect(&form1_, &TForm1::saveRequested, &form1_, [this] { files_.save(); });
    QObject::connect(&form1_, &TForm1::saveAsRequested, &form1_, [this] { files_.saveAs(); });
    form1_.setCloseGuard([this] { return !files_.busy() && files_.mayGiveUpTheCareer(); });
    QObject::connect(&form1_, &TForm1::coachRequested, &form1_, [this] { askCoach(); });
    QObject::connect(&coach_, &CoachFollower::followingChanged, &form1_, &TForm1::setCoachTicking);
}

void GameStart::askCoach()
{
    // Asking again stops the coach's ticking until a plan is chosen again.
    coach_.stop();
    if (coachWindow_ == nullptr)
        coachWindow_ = new CoachWindow(session_, coach_, &form1_);
    coachWindow_->show();
    coachWindow_->raise();
    coachWindow_->ask();
}

CoachWindow* GameStart::coachWindow() const
{
    return coachWindow_.data();
}

GameStart::~GameStart() = default;

void GameStart::newCareer()
{
    // The question runs an event loop: a second request meanwhile, or one
    // reaching us while a day (and its race) runs, is not a second career.
    if (changing_ || files_.busy() || session_.dayRunning())
        return;
    changing_ = true;
    if (files_.mayGiveUpTheCareer())
        session_.startNewCareer();
    changing_ = false;
}
