#pragma once

#include <QFileDevice>
#include <QString>

// Why a file could not be written, for the player: the usual causes (a full
// disk, a read-only place, no permission, a folder that does not exist) in
// Japanese, followed by the system's own words in brackets; any other cause
// in the system's words alone.
//
// `systemError` is an errno value (0 if unknown); `systemText` what the
// system or Qt said, e.g. QFileDevice::errorString().
QString japaneseReason(int systemError, const QString& systemText);
// The same for a file that failed: the cause is found from its error and the
// words Qt gave it, in English or, with Qt's translations, in Japanese.
QString japaneseReason(QFileDevice::FileError error, const QString& systemText);
