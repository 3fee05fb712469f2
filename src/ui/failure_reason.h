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

namespace plovant {
struct WriteFailure;
}

// Why a file could not be written, in the game's language and nothing else:
// the usual causes in words, then the system's name for its error (ENOSPC),
// which a search finds in any language; never the C library's words, which
// follow the desktop's language rather than the game's.
QString writeFailureReason(const plovant::WriteFailure& failure);
// Why a file could not be read, from the system's errno, in the same way.
QString readFailureReason(int systemError);
// The system's name for an errno, "ENOSPC", or "errno 123" for one not named.
QString systemErrorName(int systemError);

// A file's name for a message: its control, invisible and direction
// characters and bytes that are not UTF-8 escaped, as plovant-sim shows
// names, so a name cannot hide or turn the words around it.
QString shownFileName(const QString& path);
// The same for a name as the system's bytes, which need not be UTF-8.
QString shownFileName(const QByteArray& nativePath);
