#include "record_window.h"

#include "game_font.h"
#include "growth_chart.h"
#include "meets.h"
#include "shown_messages.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString dateText(std::int32_t dayNumber)
{
    const plovant::CalendarDay date = plovant::calendarDayOf(dayNumber);
    return RecordWindow::tr("%1年%2月%3日").arg(date.year).arg(date.month).arg(date.day);
}

// The chart painted straight onto the widget at its own scale, so that it is
// as sharp as the screen allows at any size and any device pixel ratio.
class GrowthChartView final : public QWidget {
public:
    GrowthChartView(const plovant::CareerHistory& history, QWidget* parent) : QWidget(parent), history_(history)
    {
        setObjectName(QStringLiteral("chart"));
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMinimumSize(plovant::kGrowthChartSize / 4);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        setAccessibleName(RecordWindow::tr("成長グラフ"));
    }

    QSize sizeHint() const override { return plovant::kGrowthChartSize / 2; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Window));
        const QSizeF chart = plovant::kGrowthChartSize;
        const qreal scale = std::min(width() / chart.width(), height() / chart.height());
        painter.translate((width() - chart.width() * scale) / 2, (height() - chart.height() * scale) / 2);
        painter.scale(scale, scale);
        plovant::drawGrowthChart(painter, history_, growthChartTitle(history_));
    }

private:
    const plovant::CareerHistory& history_;
};

QTableWidgetItem* cell(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

QString growthChartTitle(const plovant::CareerHistory& history)
{
    if (history.days().empty())
        return RecordWindow::tr("成長の記録");
    return RecordWindow::tr("成長の記録 (%1まで)").arg(dateText(history.days().back().dayNumber));
}

QString saveGrowthChart(const plovant::CareerHistory& history, const QString& title, const QString& path)
{
    const bool svg = QFileInfo(path).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0;
    const QByteArray bytes = svg ? plovant::growthChartSvg(history, title) : plovant::growthChartPng(history, title);
    if (bytes.isEmpty())
        return RecordWindow::tr("グラフを描けませんでした。");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return why;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

RecordWindow::RecordWindow(const plovant::CareerHistory& history, QWidget* parent)
    : QDialog(parent), history_(history)
{
    setObjectName(QStringLiteral("RecordWindow"));
    setWindowTitle(RecordWindow::tr("成長の記録"));
    setFont(gameFont());
    setModal(false);
    setSizeGripEnabled(true);

    chart_ = new GrowthChartView(history_, this);

    meets_ = new QTableWidget(0, 3, this);
    meets_->setObjectName(QStringLiteral("meetTable"));
    meets_->setAccessibleName(RecordWindow::tr("大会の成績"));
    meets_->setHorizontalHeaderLabels({RecordWindow::tr("日付"), RecordWindow::tr("大会"), RecordWindow::tr("順位")});
    meets_->verticalHeader()->hide();
    // As wide as its longest date, name and place, so that nothing is cut off.
    meets_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    meets_->horizontalHeader()->setStretchLastSection(true);
    meets_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    meets_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    // Room from the start for the widest row a career can add.
    const QFontMetrics metrics(meets_->font());
    meets_->setMinimumWidth(metrics.horizontalAdvance(RecordWindow::tr("10年12月30日 パンパシフィック 1位 優勝"))
                            + 8 * metrics.averageCharWidth());
    meets_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    meets_->setSelectionBehavior(QAbstractItemView::SelectRows);

    auto* save = new QPushButton(RecordWindow::tr("グラフを保存(&S)..."), this);
    save->setObjectName(QStringLiteral("saveChart"));
    save->setAccessibleName(RecordWindow::tr("グラフを保存"));
    save->setAutoDefault(false);
    connect(save, &QPushButton::clicked, this, &RecordWindow::chooseAndSave);

    auto* side = new QVBoxLayout;
    side->addWidget(meets_, 1);
    side->addWidget(save);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(chart_, 3);
    layout->addLayout(side, 1);

    refreshMeets();
}

void RecordWindow::historyChanged()
{
    refreshMeets();
    chart_->update();
}

void RecordWindow::refreshMeets()
{
    const std::vector<plovant::HistoryMeet>& held = history_.meets();
    // Meets are only ever added to a career; fewer rows than shown is a new one.
    if (static_cast<std::size_t>(meets_->rowCount()) > held.size())
        meets_->setRowCount(0);
    for (std::size_t i = static_cast<std::size_t>(meets_->rowCount()); i < held.size(); ++i) {
        const plovant::HistoryMeet& meet = held[i];
        const int row = static_cast<int>(i);
        const bool won = meet.place == 1;
        meets_->insertRow(row);
        meets_->setItem(row, 0, cell(dateText(meet.dayNumber)));
        meets_->setItem(row, 1, cell(shownMeetName(plovant::meetOf(meet.kind).meetName)));
        meets_->setItem(row, 2, cell(won ? RecordWindow::tr("1位 優勝") : RecordWindow::tr("%1位").arg(meet.place)));
        if (won) {
            for (int column = 0; column < meets_->columnCount(); ++column)
                meets_->item(row, column)->setBackground(QColor(0xff, 0xd7, 0x40));
        }
    }
}

void RecordWindow::chooseAndSave()
{
    QString selected;
    QString path = QFileDialog::getSaveFileName(this, RecordWindow::tr("グラフを保存"),
                                                      QDir::home().filePath(QStringLiteral("plovant-record.png")),
                                                      RecordWindow::tr("PNG 画像 (*.png);;SVG 画像 (*.svg)"), &selected);
    if (path.isEmpty())
        return;
    // A name typed without an ending gets the one of the chosen kind.
    if (QFileInfo(path).suffix().isEmpty())
        path += selected.contains(QLatin1String("*.svg")) ? QStringLiteral(".svg") : QStringLiteral(".png");
    saveChartAs(path);
}

bool RecordWindow::saveChartAs(const QString& path)
{
    const QString why = saveGrowthChart(history_, growthChartTitle(history_), path);
    if (why.isEmpty())
        return true;
    // Not exec(): the record window stays live behind the message.
    auto* box = new QMessageBox(QMessageBox::Warning, RecordWindow::tr("成長の記録"),
                                RecordWindow::tr("グラフを保存できませんでした。\n%1\n%2").arg(QDir::toNativeSeparators(path), why),
                                QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("saveFailed"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    return false;
}
