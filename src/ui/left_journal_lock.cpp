#include "left_journal_lock.h"

#include <QFile>
#include <QLockFile>

#if defined(Q_OS_UNIX)

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The open file is still the one of that name: a game that let its hold go
// removed the name first, and a hold on a removed file holds nothing.
bool stillNamed(int fd, const QByteArray& path)
{
    struct stat open {};
    struct stat named {};
    return ::fstat(fd, &open) == 0 && ::stat(path.constData(), &named) == 0 && open.st_dev == named.st_dev
           && open.st_ino == named.st_ino;
}

} // namespace

std::unique_ptr<LeftJournalLock> LeftJournalLock::take(const QString& lockPath)
{
    const QByteArray path = QFile::encodeName(lockPath);
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0)
        return nullptr;
    int locked = 0;
    do {
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0 || !stillNamed(fd, path)) {
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<LeftJournalLock>(new LeftJournalLock(lockPath, fd));
}

LeftJournalLock::~LeftJournalLock()
{
    // Removed while still held, so no other game takes it in between.
    ::unlink(QFile::encodeName(path_).constData());
    ::close(fd_);
}

#else

LeftJournalLock::LeftJournalLock(std::unique_ptr<QLockFile> lock) : lock_(std::move(lock)) {}

std::unique_ptr<LeftJournalLock> LeftJournalLock::take(const QString& lockPath)
{
    // A live game holds its lock for days: only a dead owner's lock is stale.
    auto lock = std::make_unique<QLockFile>(lockPath);
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return nullptr;
    return std::unique_ptr<LeftJournalLock>(new LeftJournalLock(std::move(lock)));
}

LeftJournalLock::~LeftJournalLock() = default;

#endif
