#include "recovery_folder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <algorithm>

namespace {

constexpr const char* kJournalSuffix = ".journal";
constexpr const char* kLockSuffix = ".lock";
constexpr const char* kSetAsideSuffix = ".damaged";

// A live game holds its lock for days: only a dead owner's lock is stale.
std::unique_ptr<QLockFile> lockFor(const QString& lockPath)
{
    auto lock = std::make_unique<QLockFile>(lockPath);
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return nullptr;
    return lock;
}

} // namespace

RecoveryFolder::RecoveryFolder(const QString& folder) : folder_(folder)
{
    if (!QDir().mkpath(folder_)) {
        problem_ = QStringLiteral("cannot make the folder %1").arg(QDir::toNativeSeparators(folder_));
        return;
    }
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    ownJournal_ = QDir(folder_).filePath(id + QLatin1String(kJournalSuffix));
}

void RecoveryFolder::claimOwnJournal()
{
    if (ownLock_ != nullptr || !usable())
        return;
    ownLock_ = lockFor(lockPathOf(ownJournal_));
    if (ownLock_ == nullptr)
        problem_ = QStringLiteral("cannot write in the folder %1").arg(QDir::toNativeSeparators(folder_));
}

RecoveryFolder::~RecoveryFolder() = default;

QString RecoveryFolder::lockPathOf(const QString& journalPath)
{
    QString path = journalPath;
    path.chop(static_cast<int>(qstrlen(kJournalSuffix)));
    return path + QLatin1String(kLockSuffix);
}

std::optional<RecoveryFolder::LeftJournal> RecoveryFolder::takeLeftJournal()
{
    if (!usable())
        return std::nullopt;
    // One listing, split by suffix here: QDir's name filters are regular
    // expressions, and compiling them would load PCRE's JIT on every start,
    // a third of the memory the whole start adds to a bare window's.
    const QFileInfoList entries = QDir(folder_).entryInfoList(
        QDir::Files | QDir::Dirs | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted);
    // Locks of ended games that kept no journal: taken, and so removed. The
    // game's own is passed over: asking whether its owner lives would read
    // the lock's time, and load the time zone for it.
    const QString ownLock = QFileInfo(lockPathOf(ownJournal_)).absoluteFilePath();
    QFileInfoList journals;
    for (const QFileInfo& entry : entries) {
        const QString path = entry.absoluteFilePath();
        if (path.endsWith(QLatin1String(kJournalSuffix)))
            journals.append(entry);
        if (!entry.isFile() || !path.endsWith(QLatin1String(kLockSuffix)) || path == ownLock)
            continue;
        QString journal = path;
        journal.chop(static_cast<int>(qstrlen(kLockSuffix)));
        if (!QFileInfo::exists(journal + QLatin1String(kJournalSuffix)))
            LeftJournalLock::take(path);
    }
    // Newest first: the game that ended last is the one the player remembers.
    std::sort(journals.begin(), journals.end(), [](const QFileInfo& a, const QFileInfo& b) {
        const QDateTime first = a.lastModified();
        const QDateTime second = b.lastModified();
        return first != second ? first > second : a.fileName() < b.fileName();
    });
    for (const QFileInfo& journal : journals) {
        const QString path = journal.absoluteFilePath();
        if (path == QFileInfo(ownJournal_).absoluteFilePath())
            continue;
        std::unique_ptr<LeftJournalLock> lock = LeftJournalLock::take(lockPathOf(path));
        // Another game may have restored it between the listing and the lock.
        if (lock != nullptr && (QFileInfo::exists(path) || QFileInfo(path).isSymLink()))
            return LeftJournal{path, std::move(lock)};
    }
    return std::nullopt;
}

void RecoveryFolder::keep(LeftJournal& left)
{
    left.lock.reset();
}

void RecoveryFolder::remove(LeftJournal& left)
{
    if (QFileInfo(left.path).isDir() && !QFileInfo(left.path).isSymLink())
        QDir(left.path).removeRecursively();
    else
        QFile::remove(left.path);
    left.lock.reset();
}

QString RecoveryFolder::setAside(LeftJournal& left)
{
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = left.path + QLatin1Char('-') + stamp + QLatin1String(kSetAsideSuffix);
    for (int n = 2; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++n)
        target = left.path + QLatin1Char('-') + stamp + QLatin1Char('-') + QString::number(n) + QLatin1String(kSetAsideSuffix);
    const bool renamed = QFile::rename(left.path, target) || QDir().rename(left.path, target);
    if (!renamed)
        remove(left);
    left.lock.reset();
    return renamed ? target : QString();
}
