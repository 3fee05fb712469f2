#pragma once

#include <QString>

#include <string>

namespace plovant {
struct Athlete;
struct DayOutcome;
} // namespace plovant

class QLabel;
class QRect;

// The core writes every message in Japanese, the language the game was
// written in; these turn its texts into what the window shows, in the
// language in use. In Japanese that is the core's text itself.

// Message line 1 of `athlete`, whose last use of the menu command is
// `lastDay`: a composed line (an announcement, a result) is made again from
// the day's facts in the language in use, a fixed one is looked up.
QString shownLineOne(const plovant::Athlete& athlete, const plovant::DayOutcome& lastDay);
// A fixed text of the core (message line 2, an epilogue, the welcome).
QString shownMessage(const std::string& coreText);
// A meet by its core name (Meet::meetName or announcedName).
QString shownMeetName(const char* meetName);

// Keeps the two message lines inside their frame: a line too wide for it
// wraps, and the second line moves below a first that took more than its
// row (its designed top, `secondRow`). Only a translation needs this; the
// Japanese lines keep their places.
void fitMessageLines(QLabel& first, QLabel& second, int secondRow, const QRect& frame);
