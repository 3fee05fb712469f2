#include "artwork.h"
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
    // Wayland takes the window icon from the installed desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.plovant.Plovant"));
    QApplication::setWindowIcon(plovant::art::appIcon());

    plovant::ClockRandomSource random;
    plovant::RaceState race; // every race of the run writes into this one
    TForm1 form1(race, random);
    // Never shown: its set-up, and the one tick its timer gives it once the
    // event loop runs, leave their mark on the lane table that the first meet
    // starts from.
    TForm2 form2(race, form1.athlete(), form1.random());

    form1.show();
    return QApplication::exec();
}
