#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>

class QLockFile;

// This game's hold on the lock beside a journal another game left. A live
// game's QLockFile keeps its lock file flock()ed for as long as it runs, so
// a lock file that can be flock()ed belongs to a game that has ended; the
// hold is that flock and nothing more, so taking it writes nothing and waits
// for no disk (a QLockFile of its own would sync a new file to disk first,
// which is most of what a restore would wait for). Windows has no flock:
// there a QLockFile of our own tells a dead owner's lock, as before.
class LeftJournalLock {
public:
    // Held, or none when a running game holds it (or it cannot be opened).
    static std::unique_ptr<LeftJournalLock> take(const QString& lockPath);
    LeftJournalLock(const LeftJournalLock&) = delete;
    LeftJournalLock& operator=(const LeftJournalLock&) = delete;
    // Removes the lock file, as a QLockFile does when it is let go.
    ~LeftJournalLock();

private:
#if defined(Q_OS_UNIX)
    LeftJournalLock(QString path, int fd) : path_(std::move(path)), fd_(fd) {}

    QString path_;
    int fd_;
#else
    explicit LeftJournalLock(std::unique_ptr<QLockFile> lock);

    std::unique_ptr<QLockFile> lock_;
#endif
};
