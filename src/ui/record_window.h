#pragma once

#include "career_history.h"

#include <QDialog>
#include <QSize>
#include <QString>

#include <cstddef>
#include <optional>

class ChartCursor;
class QPushButton;
class QTableWidget;
class QTextBrowser;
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
//
// A day cursor on the chart (the pointer, or the arrows, Page Up/Down, Home
// and End with the chart focused) shows beside it what the day's training
// did to each stat and which messages it left; on a meet's day, or with a
// meet chosen in the table, the meet's conditions and full results too, and
// レースを再生 watches its race again in a race window of its own.
class RecordWindow final : public QDialog {
    Q_OBJECT
public:
    explicit RecordWindow(const CareerSession& session, QWidget* parent = nullptr);

    // Saves the chart to `path`; a failure is told in a message box.
    bool saveChartAs(const QString& path);
    // The pixel size of the shown chart's smallest text, once painted.
    int chartSmallestTextPixels() const;

    // The day the cursor stands on, and the meet chosen, if any.
    std::optional<std::size_t> cursorDay() const;
    std::optional<std::size_t> chosenMeet() const { return chosenMeet_; }

public slots:
    void historyChanged();
    // Watches the chosen meet's race again; the window is returned, or none
    // where the meet's race was not kept.
    QDialog* replayChosenMeet();

private:
    void chooseAndSave();
    void refreshMeets();
    void buildFactsAndReplay();
    void showDay(std::size_t index);
    void meetRowChosen();
    void forgetCursor();
    bool canReplay() const;
    void enableReplay();

    const CareerSession& session_;
    const plovant::CareerHistory& history_;
    QWidget* chart_ = nullptr;
    QTableWidget* meets_ = nullptr;
    ChartCursor* cursor_ = nullptr;
    QTextBrowser* facts_ = nullptr;
    QPushButton* replay_ = nullptr;
    std::optional<std::size_t> chosenMeet_;
    // Where the save dialog opens: the folder last saved to in this run.
    QString lastFolder_;
};
