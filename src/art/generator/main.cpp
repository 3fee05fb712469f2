#include "artwork_drawing.h"

#include <QCoreApplication>
#include <QTextStream>

// Writes the game's pictures into the folder given, by default the current one.
// Run it on src/art after changing the drawings, then commit the PNG files.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QString folder = arguments.size() > 1 ? arguments.at(1) : QStringLiteral(".");
    if (!plovant::artgen::writeArtwork(folder)) {
        QTextStream(stderr) << "plovant-artgen: could not write the pictures into " << folder << '\n';
        return 1;
    }
    return 0;
}
