#pragma once

#include <QFontMetricsF>
#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

namespace plovant {

// A meet as its label sees it: where its line stands and the two texts it
// may show, the whole one and a brief one for a crowded band.
struct MeetLabelSpot {
    double x = 0;
    QString whole;
    QString brief;
};

// The rows above the plot that the labels share.
struct MeetLabelBand {
    double width = 0; // of the canvas
    double top = 0;
    int rows = 1;
    double rowHeight = 0;
};

struct PlacedMeetLabel {
    QRectF box;
    QString text;
};

// Lays the meets' labels out in the band, in the spots' order (that of the
// days), so that no two boxes overlap, no meet's line crosses another's box
// and every box lies on the canvas: every label whole above its meet where
// they all fit so, else as many whole as the search finds and the others
// brief; and when even that leaves one without room, every label brief in
// the lowest row, moved apart off their lines, which each label then
// reaches by a short slanted stroke.
std::vector<PlacedMeetLabel> layOutMeetLabels(const std::vector<MeetLabelSpot>& spots, const MeetLabelBand& band,
                                              const QFontMetricsF& metrics);

} // namespace plovant
