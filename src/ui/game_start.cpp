#include "game_start.h"

#include "artwork.h"

#include <QApplication>

void setUpApplication()
{
    QApplication::setApplicationName(QStringLiteral("PLOVANT"));
    QApplication::setApplicationDisplayName(QStringLiteral("PLOVANT"));
    // Wayland takes the window icon from the installed desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.plovant.Plovant"));
    QApplication::setWindowIcon(plovant::art::appIcon());
}

GameStart::GameStart()
    : form1_(race_, random_)
    , form2_(race_, form1_.athlete(), form1_.random())
{
}
