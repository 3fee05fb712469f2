// The floor for the game's start-up: a plain Qt Widgets window with the main
// window's controls in the same places, showing what the game's window shows
// at start (the same texts, in the same face, at the same size), and nothing
// of the game behind it (no artwork, icon, athlete or hidden race window).

#include "first_paint.h"
#include "font_families.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>

namespace {

// Position is the top left corner in the client area's pixels; the text is UTF-8, decoded with
// fromUtf8 when the widget is built.
struct Place {
    int x;
    int y;
    const char* text;
};

// The first caption leaves gaps for the date, and the three "1" labels at x 22, 48 and 80 on the
// same row fall into them.
constexpr Place kLabels[] = {
    {32, 8, "年　　月　   日"}, {0, 32, "スピード"}, {0, 56, "スタミナ"},  {8, 80, "技術"},
    {8, 104, "疲労"},             {320, 16, "練習メニュー"}, {22, 8, "1"}, {48, 8, "1"},
    {80, 8, "1"},                 {208, 32, "5318"},   {208, 56, "6093"},    {208, 80, "3914"},
    {208, 104, "0"},
    {64, 152, "練習メニューを選んで日程進行してください。メニューは複数選べます。"},
    {64, 176, "カーソルをメニューの上に移動するとヒントが出ます。"},
};

constexpr Place kCheckBoxes[] = {
    {264, 32, "ランニング"},   {360, 32, "休養"},     {264, 56, "ターン練習"},   {360, 56, "キック練習"},
    {264, 80, "クロール練習"}, {360, 80, "潜水練習"}, {264, 104, "フォーム練習"}, {360, 104, "ウェイトトレーニング"},
};

struct Command {
    const char* text;
    QKeyCombination keys;
};

const Command kRunCommands[] = {
    {"1週間(&W)", QKeyCombination(Qt::Key_F7)},
    {"1か月(&M)", QKeyCombination(Qt::Key_F8)},
    {"次の大会の前日まで(&T)", QKeyCombination(Qt::Key_F9)},
    {"停止(&S)", QKeyCombination(Qt::Key_Escape)},
};

const Command kGameCommands[] = {
    {"新しいキャリア(&N)", Qt::CTRL | Qt::Key_N},
    {"成長の記録(&R)", Qt::CTRL | Qt::Key_R},
    {"コーチに相談(&C)…", Qt::CTRL | Qt::Key_K},
    {"開く(&O)…", Qt::CTRL | Qt::Key_O},
    {"保存(&S)", Qt::CTRL | Qt::Key_S},
    {"名前を付けて保存(&V)…", Qt::CTRL | Qt::SHIFT | Qt::Key_S},
};

// Fills the window but does not show it. Child widgets belong to their Qt parents, so nothing here
// is deleted by hand.
void buildWindow(QMainWindow& window)
{
    window.setWindowTitle(QStringLiteral("PLOVANT"));
    QFont face;
    face.setFamilies(plovant::gameFontFamilies());
    face.setPixelSize(12);
    face.setStyleHint(QFont::SansSerif);
    // Must come before the labels are built: adjustSize() below measures the text in the face
    // inherited from the window.
    window.setFont(face);
    QMenuBar* menu = window.menuBar();
    // Keeps the bar inside the window even where the platform offers a global one, so its layout
    // and painting count here.
    menu->setNativeMenuBar(false);
    menu->addAction(QStringLiteral("日程進行(&A)"));
    // The menus the game's bar shows, with the same commands and keys.
    QMenu* run = menu->addMenu(QStringLiteral("まとめて進行(&M)"));
    for (const Command& command : kRunCommands)
        run->addAction(QString::fromUtf8(command.text))->setShortcut(command.keys);
    QMenu* game = menu->addMenu(QStringLiteral("ゲーム(&G)"));
    for (const Command& command : kGameCommands)
        game->addAction(QString::fromUtf8(command.text))->setShortcut(command.keys);
    game->addSeparator();
    game->addAction(QStringLiteral("終了(&X)"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    auto* client = new QWidget(&window);
    client->setFixedSize(486, 221);
    window.setCentralWidget(client);
    // Holds the window to its size hint, the fixed 486 by 221 client plus the menu bar.
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Siblings stack in creation order, so the frame comes first and the message labels at y 152
    // and 176 lie over it.
    auto* frame = new QFrame(client);
    frame->setFrameShape(QFrame::Box);
    frame->setGeometry(56, 144, 385, 73);

    for (const Place& place : kLabels) {
        auto* label = new QLabel(QString::fromUtf8(place.text), client);
        label->move(place.x, place.y);
        // No layout manages these labels; without this a long message would be cut at the default
        // widget size.
        label->adjustSize();
    }
    // The rows match the stat captions; each bar ends at 48 + 153 = 201, short of the numbers at
    // 208.
    for (const int y : {32, 56, 80, 104}) {
        auto* bar = new QProgressBar(client);
        bar->setGeometry(48, y, 153, 17);
        bar->setRange(0, 100);
        bar->setTextVisible(false);
    }
    for (const Place& place : kCheckBoxes) {
        auto* box = new QCheckBox(QString::fromUtf8(place.text), client);
        // The last item has the longest caption and gets 121 pixels, ending at 481 within the 486
        // wide client.
        box->setGeometry(place.x, place.y, place.x == 360 && place.y == 104 ? 121 : 97, 17);
    }
    window.move(229, 421);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    buildWindow(window);
    // Called before show(), so it is in place when the first paint comes.
    quitAfterFirstPaint(window);
    window.show();
    // The start-up benchmark rejects a run whose exit status is not 0, so the event loop's result
    // is passed on.
    return QApplication::exec();
}
