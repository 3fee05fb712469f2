#include "game_start.h"

#include "artwork.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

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
    , form1_(race_, random_)
    , meetRace_(race_, random_, &form1_, tickMs)
    , question_(askToGiveUpTheCareer)
    , files_(form1_)
{
    form1_.setMeetRace(meetRace_);
    QObject::connect(&form1_, &TForm1::newCareerRequested, &form1_, [this] { newCareer(); });
}

GameStart::~GameStart() = default;

void GameStart::newCareer()
{
    // The question runs an event loop: a second request meanwhile, or one
    // reaching us while a day (and its race) runs, is not a second career.
    if (changing_ || form1_.dayRunning())
        return;
    // A run goes on behind no question.
    form1_.stopRun();
    changing_ = true;
    // A career with a file asks only about days not saved yet; one that was
    // never saved asks whether to give it up, as it always has.
    const bool goAhead = !files_.filePath().isEmpty() ? files_.mayGiveUpTheCareer()
                                                      : !form1_.careerUnderWay() || question_(form1_);
    if (goAhead) {
        form1_.beginNewCareer();
        files_.forgetFile();
    }
    changing_ = false;
}

bool askToGiveUpTheCareer(QWidget& parent)
{
    QMessageBox box(QMessageBox::Question, QCoreApplication::translate("GameStart", "新しいキャリア"),
                    QCoreApplication::translate("GameStart", "新しいキャリアを始めますか？\n今の選手の記録は失われます。"),
                    QMessageBox::Yes | QMessageBox::No, &parent);
    box.setObjectName(QStringLiteral("newCareerQuestion"));
    box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("GameStart", "はい(&Y)"));
    box.button(QMessageBox::No)->setText(QCoreApplication::translate("GameStart", "いいえ(&N)"));
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}
