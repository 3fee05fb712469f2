// The game's start-up exactly as its own main does it, ending after the main
// window's first paint instead of running on.

#include "artwork.h"
#include "first_paint.h"
#include "lane_table.h"
#include "main_window.h"
#include "race_window.h"
#include "random_source.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("PLOVANT"));
    QApplication::setApplicationDisplayName(QStringLiteral("PLOVANT"));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.plovant.Plovant"));
    QApplication::setWindowIcon(plovant::art::appIcon());

    plovant::ClockRandomSource random;
    plovant::RaceState race;
    TForm1 form1(race, random);
    quitAfterFirstPaint(form1);
    form1.show();
    TForm2 form2(race, form1.athlete(), form1.random());

    return QApplication::exec();
}
