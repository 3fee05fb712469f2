#include "meet_labels.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace plovant {

namespace {

// Room around a label's text, the least gap between two boxes of a row, and
// the least gap between a meet's line and another label's box.
constexpr double kTextPadding = 10;
constexpr double kBoxGap = 6;
constexpr double kLineClearance = 2;
constexpr double kCanvasMargin = 4;
// A box starts this far left of its meet's line when it can.
constexpr double kLeadIn = 4;
constexpr double kBoxInset = 4; // between two rows

struct Placed {
    int row;
    double x;
    QRectF box;
    QString text;
};

QRectF boxIn(const MeetLabelBand& band, int row, double left, double width)
{
    return {left, band.top + row * band.rowHeight, width, band.rowHeight - kBoxInset};
}

// Whether a box in `row` from `left` to `right` for the meet at `x` would
// touch what is already placed: a box of the same row, a box below that
// its line would cross, or a line from above that would cross it.
bool collides(const std::vector<Placed>& placed, int row, double left, double right, double x)
{
    for (const Placed& other : placed) {
        if (other.row == row && other.box.right() + kBoxGap > left && other.box.left() < right + kBoxGap)
            return true;
        if (other.row > row && x >= other.box.left() - kLineClearance && x <= other.box.right() + kLineClearance)
            return true;
        if (other.row < row && other.x >= left - kLineClearance && other.x <= right + kLineClearance)
            return true;
    }
    return false;
}

// Searches for labels above their own meets, each box beginning just left
// of its line or ending just right of it, in any row, trying the whole text
// first where `brief` allows both; a label that finds no room sends the
// search back to move the ones placed before it. From the last meet back:
// the boxes that the canvas's right edge pushes left are the hardest to
// place and go first. Gives up after a bounded number of tries.
class AboveTheirMeets {
public:
    AboveTheirMeets(const std::vector<MeetLabelSpot>& spots, const MeetLabelBand& band, const QFontMetricsF& metrics)
        : spots_(spots), band_(band)
    {
        for (const MeetLabelSpot& spot : spots)
            widths_.push_back({metrics.horizontalAdvance(spot.whole) + kTextPadding,
                               metrics.horizontalAdvance(spot.brief) + kTextPadding});
    }

    std::optional<std::vector<Placed>> search(bool brief)
    {
        brief_ = brief;
        tries_ = 0;
        placed_.clear();
        if (!placeFrom(0))
            return std::nullopt;
        std::reverse(placed_.begin(), placed_.end());
        return placed_;
    }

private:
    static constexpr int kMostTries = 3000;

    bool placeFrom(std::size_t i)
    {
        if (i == spots_.size())
            return true;
        const std::size_t index = spots_.size() - 1 - i;
        const MeetLabelSpot& spot = spots_[index];
        for (const QString* text : {&spot.whole, &spot.brief}) {
            if (text == &spot.brief && !brief_)
                break;
            const double width = text == &spot.whole ? widths_[index].first : widths_[index].second;
            for (const double left : {spot.x - kLeadIn, spot.x + kLeadIn - width}) {
                for (int row = 0; row < band_.rows; ++row) {
                    if (++tries_ > kMostTries)
                        return false;
                    const double shown = std::min(left, band_.width - kCanvasMargin - width);
                    if (shown < kCanvasMargin || shown >= spot.x || shown + width <= spot.x
                        || collides(placed_, row, shown, shown + width, spot.x))
                        continue;
                    placed_.push_back({row, spot.x, boxIn(band_, row, shown, width), *text});
                    if (placeFrom(i + 1))
                        return true;
                    placed_.pop_back();
                }
            }
        }
        return false;
    }

    const std::vector<MeetLabelSpot>& spots_;
    const MeetLabelBand& band_;
    std::vector<std::pair<double, double>> widths_; // whole and brief
    bool brief_ = false;
    int tries_ = 0;
    std::vector<Placed> placed_;
};

// Every label brief in the lowest row, each as near its meet as the ones
// before and after it leave room for.
std::vector<Placed> apartInOneRow(const std::vector<MeetLabelSpot>& spots, const MeetLabelBand& band,
                                  const QFontMetricsF& metrics)
{
    const int row = band.rows - 1;
    std::vector<Placed> placed;
    double end = kCanvasMargin - kBoxGap;
    for (const MeetLabelSpot& spot : spots) {
        const double width = metrics.horizontalAdvance(spot.brief) + kTextPadding;
        const double left = std::max(spot.x - width / 2, end + kBoxGap);
        placed.push_back({row, spot.x, boxIn(band, row, left, width), spot.brief});
        end = left + width;
    }
    // Back from the right edge, for those pushed past it.
    double limit = band.width - kCanvasMargin;
    for (auto label = placed.rbegin(); label != placed.rend(); ++label) {
        if (label->box.right() > limit)
            label->box.moveRight(limit);
        limit = label->box.left() - kBoxGap;
    }
    return placed;
}

} // namespace

std::vector<PlacedMeetLabel> layOutMeetLabels(const std::vector<MeetLabelSpot>& spots, const MeetLabelBand& band,
                                              const QFontMetricsF& metrics)
{
    AboveTheirMeets above(spots, band, metrics);
    std::optional<std::vector<Placed>> placed = above.search(false);
    if (!placed)
        placed = above.search(true);
    if (!placed)
        placed = apartInOneRow(spots, band, metrics);
    std::vector<PlacedMeetLabel> labels;
    labels.reserve(placed->size());
    for (const Placed& label : *placed)
        labels.push_back({label.box, label.text});
    return labels;
}

} // namespace plovant
