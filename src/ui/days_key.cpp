#include "days_key.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QShortcutEvent>
#include <QWidget>

namespace {

// The key is both the menu bar's mnemonic for the command and the command's
// own shortcut. In the main window both answer it: Qt then hands each press
// to one of the two in turn, marked ambiguous. The menu bar's way lights the
// item up and repaints the bar twice, and an action ignores an ambiguous
// press. Watching both, every press of the key that Qt looks up triggers the
// action itself, exactly once, and the menu bar never sees it.
class AmbiguousPressTriggers final : public QObject {
public:
    explicit AmbiguousPressTriggers(QAction& action) : QObject(&action), action_(action) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Shortcut)
            return false;
        const auto* press = static_cast<QShortcutEvent*>(event);
        if (press->key() != action_.shortcut())
            return false;
        if (watched == &action_ && !press->isAmbiguous())
            return false; // the action's own way, nothing to mend
        action_.activate(QAction::Trigger);
        return true;
    }

private:
    QAction& action_;
};

// Before looking a press up, Qt offers it to the window as a ShortcutOverride
// event: whoever accepts it takes the press as a plain key press instead.
// When the lookup could only end at the action anyway, the window takes the
// press there and triggers the action at once. Qt then neither searches the
// game's shortcuts and mnemonics nor serves the two owners, a third of what
// the key cost on its way to the day; the press and its release, which no
// control of the window reads, go no further than the window.
class WindowTakesThePress final : public QObject {
public:
    WindowTakesThePress(QAction& action, QKeyCombination key, QWidget& window, QMenuBar& bar)
        : QObject(&window), action_(action), key_(key), window_(window), bar_(bar)
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            return takeThePress(*static_cast<QKeyEvent*>(event));
        case QEvent::KeyPress:
            if (!endsHere(pressTaken_, *static_cast<QKeyEvent*>(event)))
                return false;
            releaseTaken_ = true;
            return true;
        case QEvent::KeyRelease:
            return endsHere(releaseTaken_, *static_cast<QKeyEvent*>(event));
        default:
            return false;
        }
    }

private:
    bool takeThePress(QKeyEvent& press)
    {
        if (press.keyCombination() != key_ || !onlyTheActionWouldTakeIt(press))
            return false;
        press.accept();
        pressTaken_ = true;
        action_.activate(QAction::Trigger);
        return true;
    }

    // What Qt's lookup of the key needs to end at the action, and to end
    // there alone: the action can be triggered, its window has the keyboard
    // with no menu or modal window open over it, and the menu bar is not
    // being walked by keys (it would read the letter of the press itself).
    bool onlyTheActionWouldTakeIt(const QKeyEvent& press) const
    {
        return action_.isEnabled() && action_.isVisible() && (!press.isAutoRepeat() || action_.autoRepeat())
            && QApplication::activeWindow() == &window_ && QApplication::activePopupWidget() == nullptr
            && QApplication::activeModalWidget() == nullptr && bar_.isVisible() && bar_.isEnabled()
            && !bar_.hasFocus();
    }

    // Whether `key` is the taken press (or its release), which ends here.
    bool endsHere(bool& taken, const QKeyEvent& key) const
    {
        if (!taken || key.key() != key_.key())
            return false;
        taken = false;
        return true;
    }

    QAction& action_;
    const QKeyCombination key_;
    QWidget& window_;
    QMenuBar& bar_;
    bool pressTaken_ = false;
    bool releaseTaken_ = false;
};

} // namespace

void giveTheDaysKey(QAction& days, QWidget& window, QMenuBar& bar)
{
    const QKeyCombination key(Qt::AltModifier, Qt::Key_A);
    days.setShortcut(key);
    days.setShortcutContext(Qt::ApplicationShortcut);
    auto* ambiguous = new AmbiguousPressTriggers(days);
    days.installEventFilter(ambiguous);
    bar.installEventFilter(ambiguous);
    window.installEventFilter(new WindowTakesThePress(days, key, window, bar));
}
