#pragma once

#include <QString>

#include <string>

class QLabel;
class QRect;

// The core writes every message in Japanese, the language the game was
// written in; these turn its texts into what the window shows, in the
// language in use. In Japanese that is the core's text itself.

// A message line: a fixed text, the next meet's announcement, a result.
QString shownMessage(const std::string& coreText);
// A meet by its core name (Meet::meetName or announcedName).
QString shownMeetName(const char* meetName);

// Every fixed message and name the core can write, with the parts of the
// composed ones, for the checks that each is translated.
struct TranslatedText {
    const char* context;
    const char* source;
};
const TranslatedText* translatedTexts(int& count);

// Keeps the two message lines inside their frame: a line too wide for it
// wraps, and the second line moves below a first that took more than its
// row (its designed top, `secondRow`). Only a translation needs this; the
// Japanese lines keep their places.
void fitMessageLines(QLabel& first, QLabel& second, int secondRow, const QRect& frame);
