#pragma once

class QAction;
class QMenuBar;
class QWidget;

// Alt+A plays one day from every window of the game: `days` (the menu bar's
// 「日程進行(&A)」 in `window`) gets it as its application-wide shortcut. In
// its own window each press triggers it exactly once, without lighting or
// repainting `bar`, which also has the key as the item's mnemonic.
void giveTheDaysKey(QAction& days, QWidget& window, QMenuBar& bar);
