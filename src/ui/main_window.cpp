#include "main_window.h"

#include "career_session.h"
#include "days_key.h"
#include "game_font.h"
#include "game_language.h"
#include "position_bar.h"
#include "record_window.h"
#include "screen_placement.h"
#include "shown_messages.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPalette>
#include <QProgressBar>
#include <QScreen>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <limits>

namespace {

constexpr int kLeft = 229;
constexpr int kTop = 421;

// Nothing shown yet: the first refresh writes every number.
constexpr std::int32_t kNothingShown = std::numeric_limits<std::int32_t>::min();

struct CaptionPlace {
    const char* name;
    int x;
    int y;
    const char* text;
};

// The date frame comes first so that the number labels, created after it,
// lie above it in its gaps.
constexpr CaptionPlace kDateFrame{"Label1", 32, 8, QT_TRANSLATE_NOOP("TForm1", "年　　月　   日")};
constexpr CaptionPlace kMenuCaption{"Labelren", 320, 16, QT_TRANSLATE_NOOP("TForm1", "練習メニュー")};

// The four stats, one row each: caption, bar and number share the row's y.
struct StatRow {
    const char* caption;
    int captionX;
    const char* captionText;
    const char* bar;
    const char* number;
    const char* designedNumber;
    int y;
    std::int32_t plovant::Athlete::*value;
    std::int32_t plovant::BarPositions::*position;
};

constexpr StatRow kStatRows[TForm1::kStatCount] = {
    {"Labelspeed", 0, QT_TRANSLATE_NOOP("TForm1", "スピード"), "ProgressBarsp", "Label2", "speed", 32, &plovant::Athlete::speed,
     &plovant::BarPositions::speed},
    {"Labelstamina", 0, QT_TRANSLATE_NOOP("TForm1", "スタミナ"), "ProgressBarst", "Label3", "stamina", 56, &plovant::Athlete::stamina,
     &plovant::BarPositions::stamina},
    {"Labeltecnic", 8, QT_TRANSLATE_NOOP("TForm1", "技術"), "ProgressBartec", "Label4", "tecnic", 80, &plovant::Athlete::technique,
     &plovant::BarPositions::technique},
    {"Labeltired", 8, QT_TRANSLATE_NOOP("TForm1", "疲労"), "ProgressBartir", "Label5", "tired", 104, &plovant::Athlete::tired,
     &plovant::BarPositions::tired},
};

struct TrainingItemPlace {
    int x;
    int y;
    int width;
    const char* caption;
    const char* hint;
};

constexpr int kCheckBoxHeight = 17;
constexpr TrainingItemPlace kTrainingItems[plovant::kTrainingItemCount] = {
    {264, 32, 97, QT_TRANSLATE_NOOP("TForm1", "ランニング"), QT_TRANSLATE_NOOP("TForm1", "スピード減 スタミナ小 疲労小")},
    {360, 32, 97, QT_TRANSLATE_NOOP("TForm1", "休養"), QT_TRANSLATE_NOOP("TForm1", "スピード減　疲労減")},
    {264, 56, 97, QT_TRANSLATE_NOOP("TForm1", "ターン練習"), QT_TRANSLATE_NOOP("TForm1", "テク中　疲労中")},
    {360, 56, 97, QT_TRANSLATE_NOOP("TForm1", "キック練習"), QT_TRANSLATE_NOOP("TForm1", "スピード中　テク減　スタミナ減　疲労中")},
    {264, 80, 97, QT_TRANSLATE_NOOP("TForm1", "クロール練習"), QT_TRANSLATE_NOOP("TForm1", "テク小　スピード中　スタミナ減　疲労中")},
    {360, 80, 97, QT_TRANSLATE_NOOP("TForm1", "潜水練習"), QT_TRANSLATE_NOOP("TForm1", "テク小　スピード減　疲労小　")},
    {264, 104, 97, QT_TRANSLATE_NOOP("TForm1", "フォーム練習"), QT_TRANSLATE_NOOP("TForm1", "テク中　疲労中")},
    {360, 104, 121, QT_TRANSLATE_NOOP("TForm1", "ウェイトトレーニング"), QT_TRANSLATE_NOOP("TForm1", "テク減　スタミナ大　スピード小　疲労大")},
};

constexpr int kBarLeft = 48;
constexpr int kBarWidth = 153;
constexpr int kBarHeight = 17;
constexpr int kNumberLeft = 208;

// The two message lines in their frame.
constexpr QRect kMessageFrame(56, 144, 385, 73);
constexpr int kMessageLine1Y = 152;
constexpr int kMessageLine2Y = 176;

// The frame of the message lines: a white rectangle with a black outline.
class Shape final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.setPen(QPen(Qt::black, 0));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

QLabel* makeLabel(QWidget* parent, const char* name, int x, int y, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(x, y);
    label->adjustSize();
    return label;
}

// Sign times a power of ten: one number that stands for all of as many
// digits, so that a stat's new value is laid out only when it gains a digit.
std::int32_t standInFor(std::int32_t value)
{
    std::int32_t power = 1;
    for (std::int64_t rest = std::abs(static_cast<std::int64_t>(value)); rest >= 10; rest /= 10)
        power *= 10;
    return value < 0 ? -power : power;
}

} // namespace

TForm1::TForm1(CareerSession& session, QWidget* parent) : QMainWindow(parent), session_(session)
{
    createControls();
    createGameMenu();
    createRunMenu();
    listenToTheSession();
    showCareer();
    keepOnScreen();
}

TForm1::~TForm1() = default;

template <typename Command>
void TForm1::connectCommand(QAction* action, Command command)
{
    connect(action, &QAction::triggered, this, [this, command] {
        if (!session_.held())
            std::invoke(command, this);
    });
}

void TForm1::listenToTheSession()
{
    connect(&session_, &CareerSession::meetAboutToBeRaced, this, &TForm1::showRecord);
    connect(&session_, &CareerSession::meetRaced, this, [this] {
        // Not every window manager hands the keyboard back to the owner of a
        // closed modal window; Alt+A should work straight after a race.
        activateWindow();
    });
    connect(&session_, &CareerSession::dayPlayed, this, [this] {
        showRecord();
        updateCommands();
    });
    connect(&session_, &CareerSession::careerReplaced, this, [this] {
        showCareer();
        // Where the window's creation leaves the keyboard.
        checkBoxes_[0]->setFocus();
    });
    connect(&session_, &CareerSession::boxesChanged, this, &TForm1::showBoxes);
    connect(&session_, &CareerSession::fileStateChanged, this, &TForm1::showTitle);
    connect(&session_, &CareerSession::runChanged, this, &TForm1::updateCommands);
    for (int item = 0; item < plovant::kTrainingItemCount; ++item)
        connect(checkBoxes_[item], &QCheckBox::toggled, this, [this, item](bool ticked) { boxToggled(item, ticked); });
}

void TForm1::showCareer()
{
    showBoxes();
    showRecord();
    showTitle();
    updateCommands();
}

void TForm1::showBoxes()
{
    for (int item = 0; item < plovant::kTrainingItemCount; ++item) {
        const QSignalBlocker quiet(checkBoxes_[item]);
        checkBoxes_[item]->setChecked(session_.boxes()[item]);
    }
}

void TForm1::boxToggled(int item, bool ticked)
{
    // A box toggled while a modal window holds the game (a screen reader's
    // Toggle reaches it behind a race) is put back: it changes nothing.
    if (session_.held()) {
        const QSignalBlocker quiet(checkBoxes_[item]);
        checkBoxes_[item]->setChecked(session_.boxes()[item]);
        return;
    }
    session_.setBox(item, ticked);
}

void TForm1::setCoachTicking(bool ticking)
{
    coachTicking_ = ticking;
    showTitle();
}

void TForm1::showTitle()
{
    const QString coach = tr("コーチの計画で進行中");
    if (session_.filePath().isEmpty()) {
        setWindowFilePath(QString());
        setWindowTitle(coachTicking_ ? coach : QStringLiteral("PLOVANT"));
        setWindowModified(false);
        return;
    }
    if (coachTicking_) {
        setWindowFilePath(session_.filePath());
        setWindowTitle(QFileInfo(session_.filePath()).fileName() + QStringLiteral("[*] — ") + coach);
        setWindowModified(session_.unsaved());
        return;
    }
    // An empty title lets the desktop's own "name[*] — PLOVANT" show the file.
    setWindowTitle(QString());
    setWindowFilePath(session_.filePath());
    setWindowModified(session_.unsaved());
}

void TForm1::createControls()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("PLOVANT"));
    // The icon is the application's, set once at start-up for every window.
    setFont(gameFont());
    // No resizing border or maximise button where the platform has such a frame.
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);

    QPalette face = palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    setPalette(face);
    setAutoFillBackground(true);

    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    // The command sits in the menu bar itself; a global or native menu bar
    // would drop an action that opens no menu.
    MainMenu1->setNativeMenuBar(false);
    N1 = MainMenu1->addAction(tr("日程進行(&A)"));
    N1->setObjectName(QStringLiteral("N1"));
    connect(N1, &QAction::triggered, this, &TForm1::N1Click);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(kClientWidth, kClientHeight);
    setCentralWidget(client);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Created in the order the window stacks them.
    Label1 = makeLabel(client, kDateFrame.name, kDateFrame.x, kDateFrame.y, tr(kDateFrame.text));
    for (const StatRow& row : kStatRows) {
        QLabel* caption = makeLabel(client, row.caption, row.captionX, row.y, tr(row.captionText));
        // A translated caption longer than the gap before its bar starts
        // further left; the Japanese ones keep their places.
        if (caption->geometry().right() >= kBarLeft - 1)
            caption->move(std::max(0, kBarLeft - 2 - caption->width()), caption->y());
    }
    makeLabel(client, kMenuCaption.name, kMenuCaption.x, kMenuCaption.y, tr(kMenuCaption.text));

    const QString designedOne = QStringLiteral("1");
    Labelyear = {makeLabel(client, "Labelyear", 22, 8, designedOne), kNothingShown, QT_TR_NOOP("%1年")};
    // Room for one digit before 年: year 10 ends where a one-digit year does.
    Labelyear.rightEdge = Labelyear.label->geometry().right();
    Labelmonth = {makeLabel(client, "Labelmonth", 48, 8, designedOne), kNothingShown, QT_TR_NOOP("%1月")};
    Labelday = {makeLabel(client, "Labelday", 80, 8, designedOne), kNothingShown, QT_TR_NOOP("%1日")};
    if (gameLanguage() != GameLanguage::Japanese) {
        // "Year 1, 7/20": the numbers follow the word instead of sitting in
        // the gaps of the Japanese frame.
        Labelyear.rightEdge = 0;
        dateComma_ = makeLabel(client, "dateComma", 0, 8, QStringLiteral(","));
        dateSlash_ = makeLabel(client, "dateSlash", 0, 8, QStringLiteral("/"));
    }

    // The boxes are created before the bars, in the order Tab walks them:
    // Qt 6.4's setTabOrder can fail to move a widget that was created
    // earlier to behind one created later.
    for (int item = 0; item < plovant::kTrainingItemCount; ++item) {
        const TrainingItemPlace& place = kTrainingItems[item];
        auto* box = new QCheckBox(tr(place.caption), client);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(item));
        box->setGeometry(place.x, place.y, place.width, kCheckBoxHeight);
        box->setToolTip(tr(place.hint));
        box->setAccessibleName(box->text());
        box->setAccessibleDescription(box->toolTip());
        checkBoxes_[item] = box;
    }

    for (int stat = 0; stat < kStatCount; ++stat) {
        const StatRow& row = kStatRows[stat];
        auto* bar = new PositionBar(client);
        bar->setObjectName(QString::fromLatin1(row.bar));
        bar->setGeometry(kBarLeft, row.y, kBarWidth, kBarHeight);
        bar->setRange(0, 100);
        bar->setValue(0);
        bar->setTextVisible(false);
        // Tab reaches the bars after the boxes, so a screen reader can read them.
        bar->setFocusPolicy(Qt::TabFocus);
        stats_[stat].bar = {bar, row.captionText, kNothingShown};
    }
    for (int stat = 0; stat < kStatCount; ++stat) {
        const StatRow& row = kStatRows[stat];
        QLabel* number = makeLabel(client, row.number, kNumberLeft, row.y, QString::fromLatin1(row.designedNumber));
        stats_[stat].number = {number, kNothingShown, nullptr};
    }

    auto* Shape1 = new Shape(client);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(kMessageFrame);

    // Opaque lines on the highlight colour, above the frame.
    QPalette highlight = face;
    highlight.setColor(QPalette::Window, face.color(QPalette::Light));
    const auto makeMessageLine = [&](const char* name, int y) {
        QLabel* label = makeLabel(client, name, 64, y, QString());
        label->setPalette(highlight);
        label->setAutoFillBackground(true);
        // After the bars, Tab and a screen reader's focus reach the lines.
        label->setFocusPolicy(Qt::TabFocus);
        return TextLabel{label, {}};
    };
    Labelmes1 = makeMessageLine("Labelmes1", kMessageLine1Y);
    Labelmes2 = makeMessageLine("Labelmes2", kMessageLine2Y);

    move(kLeft, kTop);
}

void TForm1::createGameMenu()
{
    // Right of the day's command, which stays first and unchanged.
    gameMenu_ = MainMenu1->addMenu(tr("ゲーム(&G)"));
    gameMenu_->setObjectName(QStringLiteral("GameMenu"));
    gameMenu_->setAccessibleName(tr("ゲーム"));
    // A menu opens as a window of its own, which takes no font from ours.
    gameMenu_->setFont(gameFont());
    gameMenu_->menuAction()->setObjectName(QStringLiteral("GameMenuAction"));
    const auto addCommand = [this](const char* name, const QString& text, const QString& spoken, QKeySequence keys) {
        return addMenuCommand(*gameMenu_, name, text, spoken, keys);
    };
    QAction* newCareer = addCommand("NewCareer", tr("新しいキャリア(&N)"), tr("新しいキャリア"),
                                    QKeySequence(Qt::CTRL | Qt::Key_N));
    connectCommand(newCareer, &TForm1::newCareerRequested);
    QAction* record = addCommand("ShowRecord", tr("成長の記録(&R)"), tr("成長の記録"),
                                 QKeySequence(Qt::CTRL | Qt::Key_R));
    connectCommand(record, &TForm1::showRecordWindow);
    QAction* coach = addCommand("AskCoach", tr("コーチに相談(&C)…"), tr("コーチに相談"), QKeySequence(Qt::CTRL | Qt::Key_K));
    connectCommand(coach, &TForm1::coachRequested);
    createFileCommands();
    gameMenu_->addSeparator();
    QAction* quit = addCommand("Quit", tr("終了(&X)"), tr("終了"), QKeySequence(Qt::CTRL | Qt::Key_Q));
    connectCommand(quit, &QWidget::close);
}

QAction* TForm1::addMenuCommand(QMenu& menu, const char* name, const QString& text, const QString& spoken,
                                QKeySequence keys)
{
    QAction* action = menu.addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(keys);
    // Also from the record window; a modal race still holds them back.
    action->setShortcutContext(Qt::ApplicationShortcut);
    // Menu items are read by their text; the hint repeats it without the mnemonic.
    action->setToolTip(spoken);
    action->setStatusTip(spoken);
    return action;
}

void TForm1::createFileCommands()
{
    gameMenu_->addSeparator();
    QAction* open = addMenuCommand(*gameMenu_, "OpenCareer", tr("開く(&O)…"), tr("開く"),
                                   QKeySequence(Qt::CTRL | Qt::Key_O));
    connectCommand(open, &TForm1::openRequested);
    QAction* save = addMenuCommand(*gameMenu_, "SaveCareer", tr("保存(&S)"), tr("保存"),
                                   QKeySequence(Qt::CTRL | Qt::Key_S));
    connectCommand(save, &TForm1::saveRequested);
    QAction* saveAs = addMenuCommand(*gameMenu_, "SaveCareerAs", tr("名前を付けて保存(&V)…"),
                                     tr("名前を付けて保存"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    connectCommand(saveAs, &TForm1::saveAsRequested);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // A run of days ends before anything is asked; cancelling the question
    // keeps the career, not the run.
    session_.stopRun();
    if (closeGuard_ && !closeGuard_()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void TForm1::keepOnScreen()
{
    // The layout gives the window its fixed size when it is activated; the
    // frame is known only once the platform has framed the window, if ever.
    layout()->activate();
    const QMargins frame = frameMarginsOf(*this, *this);
    // The designed place is the window's outer corner, frame included, as a
    // form's left and top are; the client area lies inside the frame there,
    // and the whole moves only as far as the screen needs.
    const QRect designed(QPoint(kLeft + frame.left(), kTop + frame.top()), size());
    setGeometry(placeFramedInside(designed, frame, availableAreaAt(designed.marginsAdded(frame))));
}

void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Once, when the window first appears with its frame; a window the
    // player has moved stays where it was put when it comes back later.
    if (placedWhenShown_)
        return;
    placedWhenShown_ = true;
    keepOnScreen();
    // Before the window manager has framed the window, its frame is a guess.
    placeAgainWhenFramed(*this, frameMarginsOf(*this, *this), [this] { keepOnScreen(); });
}

RecordWindow* TForm1::recordWindow() const
{
    return recordWindow_.data();
}

void TForm1::showRecordWindow()
{
    if (recordWindow_ == nullptr) {
        recordWindow_ = new RecordWindow(session_, this);
        // Until the record window is framed, its frame is guessed as this one's.
        const auto place = [this] {
            const QRect main = frameGeometry();
            const int dateTop = Label1->mapToGlobal(QPoint(0, 0)).y();
            const int dateBottom = Label1->mapToGlobal(QPoint(0, Label1->height() - 1)).y();
            recordWindow_->setGeometry(placeRecordWindow(
                {screen()->availableGeometry(), frameMarginsOf(*recordWindow_, *this), main,
                 QRect(main.topLeft(), QPoint(main.right(), dateBottom)),
                 QRect(QPoint(main.left(), dateTop), QPoint(main.right(), dateBottom)), recordWindow_->sizeHint(),
                 recordWindow_->minimumSizeHint()}));
        };
        place();
        placeAgainWhenFramed(*recordWindow_, frameMarginsOf(*recordWindow_, *this), place);
    }
    // The keyboard stays with the day being played.
    recordWindow_->show();
    recordWindow_->raise();
}

void TForm1::N1Click()
{
    session_.playDay();
}

void TForm1::showRecord()
{
    showDate();
    refreshStats();
    showMessages();
}

void TForm1::showDate()
{
    const plovant::Athlete& athlete = session_.athlete();
    const bool changed = Labelyear.shown != athlete.year || Labelmonth.shown != athlete.month
                         || Labelday.shown != athlete.day;
    if (!changed)
        return;
    showNumber(Labelyear, athlete.year);
    showNumber(Labelmonth, athlete.month);
    showNumber(Labelday, athlete.day);
    if (dateComma_ != nullptr)
        flowDateRow();
    Label1->setAccessibleName(tr("%1年 %2月 %3日").arg(athlete.year).arg(athlete.month).arg(athlete.day));
}

void TForm1::flowDateRow()
{
    constexpr int kDateLeft = 8;
    constexpr int kWordGap = 4;
    int x = kDateLeft;
    const auto place = [&x](QLabel* label, int gapAfter) {
        label->move(x, label->y());
        x += label->width() + gapAfter;
    };
    place(Label1, kWordGap);
    place(Labelyear.label, 0);
    place(dateComma_, kWordGap);
    place(Labelmonth.label, 0);
    place(dateSlash_, 0);
    place(Labelday.label, 0);
}

void TForm1::refreshStats()
{
    const plovant::Athlete& athlete = session_.athlete();
    // Numbers before bars, as the record is refreshed.
    for (int stat = 0; stat < kStatCount; ++stat)
        showNumber(stats_[stat].number, athlete.*kStatRows[stat].value);
    for (int stat = 0; stat < kStatCount; ++stat)
        showBar(stats_[stat].bar, athlete.*kStatRows[stat].value, athlete.bars.*kStatRows[stat].position);
}

void TForm1::showMessages()
{
    // Qt lays out the text of a label that takes focus as a whole rich-text
    // document, at every change of text or wrapping: most of the start's
    // cost and a good part of a day's. The lines change while they take no
    // focus, and so stay plain labels, drawn as before, until Tab reaches one.
    for (QLabel* line : {Labelmes1.label, Labelmes2.label})
        line->setFocusPolicy(Qt::NoFocus);
    showText(Labelmes1, shownLineOne(session_.athlete(), session_.lastDay()));
    showText(Labelmes2, shownMessage(session_.athlete().mes2));
    fitMessageLines(*Labelmes1.label, *Labelmes2.label, kMessageLine2Y, kMessageFrame);
    for (QLabel* line : {Labelmes1.label, Labelmes2.label})
        line->setFocusPolicy(Qt::TabFocus);
}

void TForm1::showNumber(NumberLabel& number, std::int32_t value)
{
    if (number.shown == value)
        return;
    number.shown = value;
    const QString text = QString::number(value);
    number.label->setText(text);
    auto known = number.sizes.constFind(value);
    const bool even = known == number.sizes.cend() && evenDigits_.of(number.label->font());
    if (even)
        known = number.sizes.constFind(standInFor(value));
    if (known != number.sizes.cend()) {
        number.label->resize(*known);
    } else {
        number.label->adjustSize();
        number.sizes.insert(even ? standInFor(value) : value, number.label->size());
    }
    if (number.rightEdge != 0)
        number.label->move(number.rightEdge - number.label->width() + 1, number.label->y());
    if (number.unit != nullptr)
        number.label->setAccessibleName(tr(number.unit).arg(text));
}

void TForm1::showText(TextLabel& text, const QString& value)
{
    if (text.shown == value)
        return;
    text.shown = value;
    text.label->setText(value);
    text.label->setAccessibleName(value);
    text.label->adjustSize();
}

void TForm1::showBar(StatBar& bar, std::int32_t number, std::int32_t position)
{
    const int value = plovant::shownBarValue(position);
    if (bar.bar->value() != value)
        bar.bar->setValue(value);
    if (bar.number == number)
        return;
    bar.number = number;
    bar.bar->setAccessibleName(tr(bar.stat) + QLatin1Char(' ') + QString::number(number));
}

void TForm1::createRunMenu()
{
    // Between the day's command and the game menu.
    runMenu_ = new QMenu(tr("まとめて進行(&M)"), MainMenu1);
    runMenu_->setObjectName(QStringLiteral("RunMenu"));
    runMenu_->setAccessibleName(tr("まとめて進行"));
    runMenu_->setFont(gameFont());
    runMenu_->menuAction()->setObjectName(QStringLiteral("RunMenuAction"));
    MainMenu1->insertMenu(gameMenu_->menuAction(), runMenu_);

    // Function keys: no desktop or Qt standard binding uses F7 to F9 or Esc
    // in a main window, the race window's keys are plain digits, arrows,
    // Enter, Space and Esc (and its modal run holds these back anyway), and
    // the game's other commands are Ctrl+letter. Esc reaches the record
    // window too, where it stops a run before it would close the window.
    const auto addRun = [this](const char* name, const QString& text, const QString& spoken, QKeySequence keys) {
        return addMenuCommand(*runMenu_, name, text, spoken, keys);
    };
    weekRun_ = addRun("RunWeek", tr("1週間(&W)"), tr("1週間"), QKeySequence(Qt::Key_F7));
    monthRun_ = addRun("RunMonth", tr("1か月(&M)"), tr("1か月"), QKeySequence(Qt::Key_F8));
    eveRun_ = addRun("RunToMeetsEve", tr("次の大会の前日まで(&T)"), tr("次の大会の前日まで"),
                     QKeySequence(Qt::Key_F9));
    runMenu_->addSeparator();
    stopRun_ = addRun("RunStop", tr("停止(&S)"), tr("停止"), QKeySequence(Qt::Key_Escape));
    connectCommand(weekRun_, [](TForm1* form) { form->session_.startRun(plovant::RunLength::Week); });
    connectCommand(monthRun_, [](TForm1* form) { form->session_.startRun(plovant::RunLength::Month); });
    connectCommand(eveRun_, &TForm1::runToTheEve);
    connectCommand(stopRun_, [](TForm1* form) { form->session_.stopRun(); });

    giveTheDaysKey(*N1, *this, *MainMenu1);
}

void TForm1::updateCommands()
{
    const bool over = session_.career().over();
    const bool runs = session_.runGoesOn();
    const bool free = !over && !runs;
    N1->setEnabled(free);
    weekRun_->setEnabled(free);
    monthRun_->setEnabled(free);
    eveRun_->setEnabled(free);
    // On a meet's eve there is nothing to play up to: the command says so
    // rather than sit there greyed out with a key that does nothing.
    const bool eve = free && plovant::plannedRunDays(plovant::RunLength::ToNextMeetsEve, session_.athlete()) == 0;
    const QString spoken = eve ? tr("次の大会の前日まで（今日が前日です）") : tr("次の大会の前日まで");
    eveRun_->setText(eve ? tr("次の大会の前日まで(&T)（今日が前日です）") : tr("次の大会の前日まで(&T)"));
    eveRun_->setToolTip(spoken);
    eveRun_->setStatusTip(spoken);
    stopRun_->setEnabled(runs);
}

void TForm1::runToTheEve()
{
    if (session_.career().over() || session_.runGoesOn())
        return;
    if (plovant::plannedRunDays(plovant::RunLength::ToNextMeetsEve, session_.athlete()) > 0) {
        session_.startRun(plovant::RunLength::ToNextMeetsEve);
        return;
    }
    auto* box = new QMessageBox(QMessageBox::Information, tr("次の大会の前日まで"),
                                tr("今日が次の大会の前日です。大会の日の練習を選んで日程進行してください。"),
                                QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("eveRunRefusal"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setFont(gameFont());
    box->open();
}
