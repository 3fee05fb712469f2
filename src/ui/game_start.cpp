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

GameStart::GameStart(plovant::RandomSource& random, int tickMs, const QString& recoveryFolder)
    : random_(random)
    , recording_(random_)
    , session_(recording_)
    , recovery_(recoveryFolder.isEmpty() ? nullptr : std::make_unique<CareerRecovery>(recoveryFolder, recording_, session_))
    , form1_(session_)
    , meetRace_(race_, recording_, &form1_, tickMs)
    , files_(session_, form1_)
    , coach_(session_)
{
    if (recovery_ != nullptr)
        recovery_->setWindow(form1_);
    session_.setMeetRace(meetRace_);
    session_.setHold([this] { return heldByModal(form1_); });
    QObject::connect(&form1_, &TForm1::newCareerRequested, &form1_, [this] { newCareer(); });
    QObject::connect(&form1_, &TForm1::openRequested, &form1_, [this] { files_.open(); });
    QObject::connect(&form1_, &TForm1::saveRequested, &form1_, [this] { files_.save(); });
    QObject::connect(&form1_, &TForm1::saveAsRequested, &form1_, [this] { files_.saveAs(); });
    form1_.setCloseGuard([this] { return mayClose(); });
    QObject::connect(&form1_, &TForm1::coachRequested, &form1_, [this] { askCoach(); });
    QObject::connect(&coach_, &CoachFollower::followingChanged, &form1_, &TForm1::setCoachTicking);
}

bool GameStart::mayClose()
{
    if (sessionEnding_)
        return true;
    if (files_.busy() || !files_.mayGiveUpTheCareer())
        return false;
    // A clean quit: saved, or given up after the question.
    if (recovery_ != nullptr)
        recovery_->careerSafe();
    return true;
}

bool GameStart::offerLeftCareer()
{
    return recovery_ != nullptr && recovery_->offerLeftCareer();
}

bool GameStart::commitData(bool mayAsk)
{
    if (mayAsk) {
        if (files_.busy() || !files_.mayGiveUpTheCareer())
            return false;
        if (recovery_ != nullptr)
            recovery_->careerSafe();
    } else if (recovery_ != nullptr) {
        recovery_->keepForNextStart();
    }
    sessionEnding_ = true;
    return true;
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
