#include "record_window.h"

#include "career_record.h"
#include "career_session.h"
#include "chart_cursor.h"
#include "day_advance.h"
#include "failure_reason.h"
#include "game_font.h"
#include "growth_chart.h"
#include "meets.h"
#include "output_file.h"
#include "race_window.h"
#include "record_facts.h"
#include "shown_messages.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string_view>
#include <optional>

namespace {

// The words of the chart's title and of its date, looked up once by what
// makes a title every day.
struct TitleWords {
    QString undated = RecordWindow::tr("成長の記録");
    QString dated = RecordWindow::tr("成長の記録 (%1まで)");
    QString date = RecordWindow::tr("%1年%2月%3日");
};

QString dateText(std::int32_t dayNumber, const QString& format)
{
    const plovant::CalendarDay date = plovant::calendarDayOf(dayNumber);
    // The three numbers put in one pass.
    return format.arg(QString::number(date.year), QString::number(date.month), QString::number(date.day));
}

QString dateText(std::int32_t dayNumber)
{
    return dateText(dayNumber, RecordWindow::tr("%1年%2月%3日"));
}

QString titleOf(const plovant::CareerHistory& history, const TitleWords& words)
{
    if (history.days().empty())
        return words.undated;
    return words.dated.arg(dateText(history.days().back().dayNumber, words.date));
}

QAccessibleInterface* accessibleChart(const QString& className, QObject* object);

// The chart laid out for the widget's own size, so that its text keeps the
// size it has in the saved picture at any size the window takes; kept as a
// picture that each day only adds to.
class GrowthChartView final : public QWidget {
    Q_OBJECT
public:
    GrowthChartView(const plovant::CareerHistory& history, QWidget* parent) : QWidget(parent), history_(history)
    {
        setObjectName(QStringLiteral("chart"));
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMinimumSize(plovant::growthChartLeastSize());
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        setAccessibleName(RecordWindow::tr("成長グラフ"));
        QAccessible::installFactory(accessibleChart);
        describeIfListened();
    }

    QSize sizeHint() const override { return plovant::kGrowthChartSize / 2; }
    int smallestTextPixels() const { return picture_.smallestTextPixels(); }

    void historyChanged()
    {
        described_ = false;
        describeIfListened();
        if (!isVisible())
            return;
        const QRegion changed = picture_.update(history_, title(), size(), devicePixelRatioF());
        if (!changed.isEmpty())
            update(changed);
    }

    // What the day cursor's day says, spoken in place of the latest values
    // while the cursor stands on it; empty when the cursor is taken away.
    void speakCursorDay(const QString& spoken)
    {
        if (spoken == cursorSpoken_)
            return;
        cursorSpoken_ = spoken;
        described_ = false;
        describeIfListened();
    }

    // Brings the description up to the history and the cursor, if a day or
    // the cursor has changed it since it was last made.
    void describe()
    {
        if (described_)
            return;
        described_ = true;
        const QString& text = cursorSpoken_.isEmpty() ? latestText() : cursorSpoken_;
        if (text != accessibleDescription())
            setAccessibleDescription(text);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        picture_.update(history_, title(), size(), devicePixelRatioF());
        // A day exposes the title and a narrow stretch of the plot: the
        // rectangles alone, not the chart between them, each copied row by
        // row into the window's pixels where they are a picture of the same
        // kind on whole pixels (a painter's set-up on the window would cost
        // more than the copies), and drawn by a painter elsewhere.
        QPoint offset;
        QPaintDevice* device = redirected(&offset);
        QImage* window = device != nullptr && device->devType() == QInternal::Image && sharedPainter() == nullptr
                             ? static_cast<QImage*>(device)
                             : nullptr;
        std::optional<QPainter> painter;
        for (const QRect& exposed : event->region()) {
            picture_.partsOf(exposed, parts_);
            for (const plovant::GrowthChartPicture::Part& part : parts_) {
                if (window != nullptr && plovant::copyPartInto(*window, -offset, part))
                    continue;
                if (!painter)
                    painter.emplace(this);
                drawPart(*painter, part);
            }
        }
    }

private:
    // The part drawn by a painter: clipped to itself, so that it is a plain
    // copy (under the clip of several rectangles the painter would copy it
    // span by span).
    static void drawPart(QPainter& painter, const plovant::GrowthChartPicture::Part& part)
    {
        const qreal ratio = part.pixels->devicePixelRatio();
        const QRect& r = part.logical;
        painter.setClipRect(r);
        painter.drawImage(r, *part.pixels, QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio));
    }

    // The day's update and its paint both ask for the title: made once a day.
    const QString& title()
    {
        const std::vector<plovant::HistoryDay>& days = history_.days();
        const std::optional<std::int32_t> last = days.empty() ? std::nullopt : std::optional(days.back().dayNumber);
        if (!titled_ || last != titledDay_) {
            titled_ = true;
            titledDay_ = last;
            title_ = titleOf(history_, words_);
        }
        return title_;
    }

private:
    // With a screen reader listening the description follows each day, so
    // that it hears of the change; with none, it is made when it is read.
    void describeIfListened()
    {
        if (QAccessible::isActive())
            describe();
    }

    // What the chart shows, for a screen reader: the latest values, the
    // warning level and the meets so far (the table lists them too).
    // The texts are looked up once and the numbers put in one pass, and a
    // day that changes nothing shown leaves it as it was.
    const QString& latestText()
    {
        const std::vector<plovant::HistoryDay>& days = history_.days();
        const std::optional<plovant::HistoryDay> last = days.empty() ? std::nullopt : std::optional(days.back());
        const bool sameMeets = meetsDescribed_ == history_.meets().size() && !meetsText_.isEmpty();
        if (sameMeets && last == dayDescribed_ && !latestText_.isEmpty())
            return latestText_;
        dayDescribed_ = last;
        QString text;
        if (last) {
            text = statsFormat_.arg(dateText(last->dayNumber, words_.date), QString::number(last->speed),
                                    QString::number(last->stamina), QString::number(last->technique),
                                    QString::number(last->tired));
        }
        text += warningText_;
        text += meetsText();
        latestText_ = std::move(text);
        return latestText_;
    }

    // The meets' part, made again only when a meet is added or the career
    // starts over: the rest of the text changes every day.
    const QString& meetsText()
    {
        const std::vector<plovant::HistoryMeet>& meets = history_.meets();
        if (meetsDescribed_ == meets.size() && !meetsText_.isEmpty())
            return meetsText_;
        meetsDescribed_ = meets.size();
        if (meets.empty()) {
            meetsText_ = RecordWindow::tr("大会はまだありません。");
        } else {
            QStringList held;
            for (const plovant::HistoryMeet& meet : meets)
                held << RecordWindow::tr("%1年 %2 %3位")
                            .arg(meet.year)
                            .arg(shownMeetName(plovant::meetOf(meet.kind).meetName))
                            .arg(meet.place);
            meetsText_ = RecordWindow::tr("大会 %1回: %2。").arg(meets.size()).arg(held.join(RecordWindow::tr("、")));
        }
        return meetsText_;
    }

    const plovant::CareerHistory& history_;
    plovant::GrowthChartPicture picture_;
    // The parts of an exposed rectangle, kept for the next paint's.
    std::vector<plovant::GrowthChartPicture::Part> parts_;
    const TitleWords words_;
    bool titled_ = false;
    std::optional<std::int32_t> titledDay_;
    QString title_;
    const QString statsFormat_ = RecordWindow::tr("%1時点 スピード %2、スタミナ %3、技術 %4、疲労 %5。");
    const QString warningText_ = RecordWindow::tr("疲労警告 %1。").arg(plovant::kFatigueWarningLevel);
    bool described_ = false;
    QString cursorSpoken_;
    std::optional<plovant::HistoryDay> dayDescribed_;
    QString latestText_;
    QString meetsText_;
    std::size_t meetsDescribed_ = 0;
};

// The chart as a screen reader reads it: its description brought up to
// date when it is read.
class AccessibleChart final : public QAccessibleWidget {
public:
    explicit AccessibleChart(GrowthChartView* chart) : QAccessibleWidget(chart), chart_(chart) {}

    QString text(QAccessible::Text asked) const override
    {
        if (asked == QAccessible::Description)
            chart_->describe();
        return QAccessibleWidget::text(asked);
    }

private:
    GrowthChartView* chart_;
};

QAccessibleInterface* accessibleChart(const QString&, QObject* object)
{
    auto* chart = qobject_cast<GrowthChartView*>(object);
    return chart != nullptr ? new AccessibleChart(chart) : nullptr;
}

// The meets, wished as wide as their widest row even while there are none.
class MeetTable final : public QTableWidget {
public:
    explicit MeetTable(QWidget* parent) : QTableWidget(0, 3, parent) {}

    QSize sizeHint() const override { return QTableWidget::sizeHint().expandedTo(QSize(wishedWidth, 0)); }

    int wishedWidth = 0;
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
    return titleOf(history, TitleWords());
}

QString saveGrowthChart(const plovant::CareerHistory& history, const QString& title, const QString& path)
{
    const bool svg = QFileInfo(path).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0;
    const QByteArray bytes = svg ? plovant::growthChartSvg(history, title) : plovant::growthChartPng(history, title);
    if (bytes.isEmpty())
        return RecordWindow::tr("グラフを描けませんでした。");
    // Written to a new file beside the target and renamed over it only when
    // complete; a failed write (a disk that fills) is kept by the file, and
    // its commit gives it.
    plovant::WriteFailure failure;
    const std::unique_ptr<plovant::OutputFile> file = plovant::OutputFile::open(QFile::encodeName(path).toStdString(), failure);
    if (file != nullptr)
        file->write(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (file == nullptr || !file->commit(failure))
        return writeFailureReason(failure);
    return {};
}

RecordWindow::RecordWindow(const CareerSession& session, QWidget* parent)
    : QDialog(parent), session_(session), history_(session.career().history()), lastFolder_(QDir::homePath())
{
    // The session's career stays one object as it is played and replaced.
    connect(&session, &CareerSession::dayPlayed, this, &RecordWindow::historyChanged);
    connect(&session, &CareerSession::careerReplaced, this, &RecordWindow::historyChanged);
    // A career opened in place of another may be longer: nothing of the last
    // one stays on show.
    connect(&session, &CareerSession::careerReplaced, this, &RecordWindow::forgetCursor);
    connect(&session, &CareerSession::runChanged, this, &RecordWindow::enableReplay);
    setObjectName(QStringLiteral("RecordWindow"));
    setWindowTitle(RecordWindow::tr("成長の記録"));
    setFont(gameFont());
    setModal(false);
    // It opens beside the day being played and leaves the keyboard there.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setSizeGripEnabled(true);

    chart_ = new GrowthChartView(history_, this);

    auto* meets = new MeetTable(this);
    meets_ = meets;
    meets_->setObjectName(QStringLiteral("meetTable"));
    meets_->setAccessibleName(RecordWindow::tr("大会の成績"));
    meets_->setHorizontalHeaderLabels({RecordWindow::tr("日付"), RecordWindow::tr("大会"), RecordWindow::tr("順位")});
    meets_->verticalHeader()->hide();
    // As wide as its longest date, name and place, so that nothing is cut off.
    meets_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    meets_->horizontalHeader()->setStretchLastSection(true);
    meets_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    // Wished from the start as wide as the widest row a career can add; the
    // window at its least size scrolls it sideways rather than cut it off.
    const QFontMetrics metrics(meets_->font());
    meets->wishedWidth = metrics.horizontalAdvance(RecordWindow::tr("10年12月30日 パンパシフィック 1位 優勝"))
                         + 8 * metrics.averageCharWidth();
    meets_->setMinimumWidth(metrics.horizontalAdvance(RecordWindow::tr("10年12月30日 1位 優勝")));
    meets_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    meets_->setSelectionBehavior(QAbstractItemView::SelectRows);

    auto* save = new QPushButton(RecordWindow::tr("グラフを保存(&S)..."), this);
    save->setObjectName(QStringLiteral("saveChart"));
    save->setAccessibleName(RecordWindow::tr("グラフを保存"));
    save->setAutoDefault(false);
    connect(save, &QPushButton::clicked, this, &RecordWindow::chooseAndSave);

    cursor_ = new ChartCursor(*chart_, history_);
    connect(cursor_, &ChartCursor::dayChosen, this, &RecordWindow::showDay);
    connect(meets_, &QTableWidget::itemSelectionChanged, this, &RecordWindow::meetRowChosen);
    buildFactsAndReplay();

    auto* side = new QVBoxLayout;
    side->addWidget(meets_, 1);
    side->addWidget(facts_, 2);
    side->addWidget(replay_);
    side->addWidget(save);
    // Space shared in the proportion of what each side wishes for, so that at
    // the window's own size the table has its whole rows and the chart the
    // rest; a smaller window takes from both alike.
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(chart_, chart_->sizeHint().width());
    layout->addLayout(side, side->sizeHint().width());

    refreshMeets();
}

void RecordWindow::buildFactsAndReplay()
{
    facts_ = new QTextBrowser(this);
    facts_->setObjectName(QStringLiteral("recordFacts"));
    facts_->setAccessibleName(RecordWindow::tr("その日の記録"));
    facts_->setOpenLinks(false);
    facts_->setPlaceholderText(RecordWindow::tr("グラフをクリックするか、グラフで ←→ を押すと、その日の練習と結果がここに出ます。"));
    // At the window's least size the facts scroll in a strip of a few lines:
    // the column keeps the width and height its placement counts on.
    facts_->setMinimumHeight(QFontMetrics(facts_->font()).lineSpacing() * 2);
    // As wide as the table above it wishes, no wider: the window's default
    // size stays what the chart and the table ask for.
    facts_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);

    replay_ = new QPushButton(RecordWindow::tr("レースを再生(&R)"), this);
    replay_->setObjectName(QStringLiteral("replayRace"));
    replay_->setAccessibleName(RecordWindow::tr("レースを再生"));
    replay_->setAutoDefault(false);
    replay_->setEnabled(false);
    connect(replay_, &QPushButton::clicked, this, &RecordWindow::replayChosenMeet);
}

std::optional<std::size_t> RecordWindow::cursorDay() const
{
    return cursor_->day();
}

void RecordWindow::showDay(std::size_t index)
{
    const plovant::DayFacts day = plovant::dayFactsOf(history_, index);
    chosenMeet_ = day.meetIndex;
    QString html;
    if (chosenMeet_)
        html += RecordFacts::meetHtml(plovant::meetFactsOf(history_, *chosenMeet_)) + QStringLiteral("<hr>");
    facts_->setHtml(html + RecordFacts::dayHtml(day));
    enableReplay();
    {
        const QSignalBlocker quiet(meets_);
        if (chosenMeet_)
            meets_->selectRow(static_cast<int>(*chosenMeet_));
        else
            meets_->clearSelection();
    }
    static_cast<GrowthChartView*>(chart_)->speakCursorDay(RecordFacts::daySpoken(day));
}

void RecordWindow::meetRowChosen()
{
    const QList<QTableWidgetItem*> chosen = meets_->selectedItems();
    if (chosen.isEmpty())
        return;
    const auto meet = static_cast<std::size_t>(chosen.front()->row());
    if (meet >= history_.meets().size())
        return;
    if (const std::optional<std::size_t> day = plovant::dayIndexOfMeet(history_, meet))
        cursor_->setDay(*day);
}

QDialog* RecordWindow::replayChosenMeet()
{
    // Behind a meet's race or a question the game does nothing asked of it.
    if (session_.held() || !canReplay())
        return nullptr;
    const plovant::HistoryMeet& meet = history_.meets()[*chosenMeet_];
    auto* window = new TForm2(*meet.setUp, plovant::meetOf(meet.kind).meetName, this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return window;
}

void RecordWindow::historyChanged()
{
    refreshMeets();
    static_cast<GrowthChartView*>(chart_)->historyChanged();
    cursor_->historyChanged();
    if (!cursor_->day()) {
        forgetCursor();
        return;
    }
    enableReplay();
}

void RecordWindow::forgetCursor()
{
    cursor_->clear();
    chosenMeet_.reset();
    static_cast<GrowthChartView*>(chart_)->speakCursorDay({});
    // Cleared only when it shows a day: clearing empty facts lays out and
    // repaints the placeholder again, each day the cursor is not placed.
    if (!facts_->document()->isEmpty())
        facts_->clear();
    enableReplay();
}

bool RecordWindow::canReplay() const
{
    // A run's days go on behind a window; the replay waits for its end.
    return chosenMeet_ && *chosenMeet_ < history_.meets().size() && history_.meets()[*chosenMeet_].setUp &&
           !session_.runGoesOn() && !session_.dayRunning();
}

void RecordWindow::enableReplay()
{
    replay_->setEnabled(canReplay());
}

int RecordWindow::chartSmallestTextPixels() const
{
    return static_cast<const GrowthChartView*>(chart_)->smallestTextPixels();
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
                meets_->item(row, column)->setBackground(plovant::kWinGold);
        }
    }
}

void RecordWindow::chooseAndSave()
{
    // Behind a meet's race (a screen reader can press the button there) the
    // game does nothing the player asks for.
    if (session_.held())
        return;
    auto* dialog = new QFileDialog(this, RecordWindow::tr("グラフを保存"), lastFolder_,
                                   RecordWindow::tr("PNG 画像 (*.png);;SVG 画像 (*.svg)"));
    dialog->setObjectName(QStringLiteral("saveChartDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    // The dialog adds the ending before it checks the name, so that a name
    // typed without one is asked about before it replaces a file.
    dialog->setDefaultSuffix(QStringLiteral("png"));
    connect(dialog, &QFileDialog::filterSelected, dialog, [dialog](const QString& filter) {
        dialog->setDefaultSuffix(filter.contains(QLatin1String("*.svg")) ? QStringLiteral("svg") : QStringLiteral("png"));
    });
    dialog->selectFile(QStringLiteral("plovant-record.png"));
    connect(dialog, &QFileDialog::fileSelected, this, &RecordWindow::saveChartAs);
    dialog->open();
}

bool RecordWindow::saveChartAs(const QString& path)
{
    const QString why = saveGrowthChart(history_, growthChartTitle(history_), path);
    if (why.isEmpty()) {
        lastFolder_ = QFileInfo(path).absolutePath();
        return true;
    }
    // Not exec(): the record window stays live behind the message.
    auto* box = new QMessageBox(QMessageBox::Warning, RecordWindow::tr("成長の記録"),
                                RecordWindow::tr("グラフを保存できませんでした。\n%1\n%2").arg(QDir::toNativeSeparators(path), why),
                                QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("saveFailed"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    return false;
}

#include "record_window.moc"
