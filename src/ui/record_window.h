#pragma once

#include "career_history.h"

#include <QDialog>
#include <QSize>
#include <QString>

class QTableWidget;
class QWidget;
class CareerSession;

// Writes the growth chart to `path`, as SVG when the name ends in .svg and
// as PNG otherwise. The bytes go to a temporary file beside the target that
// replaces it only once complete, so a failed save leaves no partial file and
// an existing file whole. Returns why it failed, or an empty string.
QString saveGrowthChart(const plovant::CareerHistory& history, const QString& title, const QString& path);

// The chart's title for a career so far: the last day it shows.
QString growthChartTitle(const plovant::CareerHistory& history);

// The least client size the record window takes on the game's font, which
// its placement beside the main window counts on: small enough to stand
// above the game on an 800 x 600 screen.
inline constexpr QSize kRecordWindowLeastSize(760, 310);

// "成長の記録": the growth chart of the career so far and a table of its
// meets. Modeless; it follows the session's career, refreshed through
// historyChanged() after each day and when the career is replaced.
class RecordWindow final : public QDialog {
    Q_OBJECT
public:
    explicit RecordWindow(const CareerSession& session, QWidget* parent = nullptr);

    // Saves the chart to `path`; a failure is told in a message box.
    bool saveChartAs(const QString& path);
    // The pixel size of the shown chart's smallest text, once painted.
    int chartSmallestTextPixels() const;

public slots:
    void historyChanged();

private:
    void chooseAndSave();
    void refreshMeets();

    const CareerSession& session_;
    const plovant::CareerHistory& history_;
    QWidget* chart_ = nullptr;
    QTableWidget* meets_ = nullptr;
    // Where the save dialog opens: the folder last saved to in this run.
    QString lastFolder_;
};
