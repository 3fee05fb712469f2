#pragma once

// Qt's own texts in Japanese: the file dialog, the standard buttons, the
// overwrite question and the system's reasons Qt words itself, from Qt's
// translations (qtbase_ja.qm, Debian's qt6-translations-l10n). The game is
// Japanese whatever the system's language, so Japanese is always asked for.
// Call once the application exists; false when the translations are not
// installed, and Qt's texts stay English.
bool installQtTranslations();
