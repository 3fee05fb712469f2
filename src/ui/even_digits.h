#pragma once

#include <QFont>
#include <QList>

#include <utility>

// Whether every digit of a face takes the same room side by side with any
// other, and after a minus: then a number is as wide as any other of as many
// digits and the same sign, and the main window lays out one of each kind.
bool digitsAreEven(const QFont& font);

// The same answer, kept per face met so far (a window meets one or two):
// fonts are compared, not their keys, whose building costs more than the
// rest of a number's update.
class EvenDigits {
public:
    bool of(const QFont& font);

private:
    QList<std::pair<QFont, bool>> known_;
};
