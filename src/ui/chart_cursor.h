#pragma once

#include "career_history.h"

#include <QObject>

#include <cstddef>
#include <cstdint>
#include <optional>

class QWidget;

// A day cursor over the growth chart: the pointer puts it on the day under
// it (on a meet's day where one lies within a few pixels), the arrows move
// it a day, Page Up and Page Down a month, Home and End to the first and
// the last day. It draws itself on a layer of its own over the chart, so
// the chart's picture is never drawn again for it beyond the strips the
// line leaves and enters.
class ChartCursor final : public QObject {
    Q_OBJECT
public:
    ChartCursor(QWidget& chart, const plovant::CareerHistory& history);

    // The history's row the cursor stands on; none before it is first placed.
    std::optional<std::size_t> day() const { return day_; }
    // Puts the cursor on a row of the history (clamped to the rows there
    // are); tells dayChosen when that moves it.
    void setDay(std::size_t index);
    // The history changed: a career that shrank takes the cursor off.
    void historyChanged();
    // Takes the cursor off: another career is shown.
    void clear();

    // Where a calendar day falls across the chart, and back: the chart's
    // plot spans the whole career inside its margins at either side.
    static double xOfDay(std::int32_t dayNumber, int chartWidth);
    static std::int32_t dayAtX(double x, int chartWidth);

signals:
    void dayChosen(std::size_t index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool keyPressed(int key);
    void pointedAt(double x);
    std::size_t rowNear(std::int32_t dayNumber) const;
    void moveLayer();

    QWidget& chart_;
    const plovant::CareerHistory& history_;
    QWidget* layer_ = nullptr;
    std::optional<std::size_t> day_;
    std::size_t daysSeen_ = 0;
};
