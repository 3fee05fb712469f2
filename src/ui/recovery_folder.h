#pragma once

#include "left_journal_lock.h"

#include <QLockFile>
#include <QString>

#include <memory>
#include <optional>

// The folder of recovery journals in the game's own data folder, one
// journal for each running game. Each game holds a lock beside its journal
// for as long as it runs, so a journal whose lock another game can take was
// left by a game that did not end cleanly (a crash, a kill, a logout), and
// two games at once never write or offer each other's.
class RecoveryFolder {
public:
    // A journal left behind, locked for this game while it is decided on.
    struct LeftJournal {
        QString path;
        std::unique_ptr<LeftJournalLock> lock;
    };

    // Creates the folder if need be; this game's own journal is locked only
    // once it is to be written (claimOwnJournal).
    explicit RecoveryFolder(const QString& folder);
    RecoveryFolder(const RecoveryFolder&) = delete;
    RecoveryFolder& operator=(const RecoveryFolder&) = delete;
    ~RecoveryFolder();

    // The folder could be made and, once claimed, locked in; otherwise why not.
    bool usable() const { return problem_.isEmpty(); }
    const QString& problem() const { return problem_; }
    // Where this game keeps its journal.
    const QString& ownJournalPath() const { return ownJournal_; }
    // Locks this game's own journal, before anything is written there, for
    // as long as the game runs. A lock is a file synced to the disk (about a
    // millisecond and a half here), which a start that plays no day need
    // not wait for; a journal's first write is its snapshot anyway.
    void claimOwnJournal();

    // The newest journal of a game that has ended, if any; the locks of
    // ended games that left none are cleared on the way.
    std::optional<LeftJournal> takeLeftJournal();
    // Kept for the next start ("later").
    static void keep(LeftJournal& left);
    // Removed with its lock (given up, or restored into this game's own).
    static void remove(LeftJournal& left);
    // Renamed so that no start offers it again but the player can still
    // find it; the new name, or empty when it could not be renamed (it is
    // then removed).
    static QString setAside(LeftJournal& left);

    // The lock beside a journal.
    static QString lockPathOf(const QString& journalPath);

private:
    QString folder_;
    QString ownJournal_;
    std::unique_ptr<QLockFile> ownLock_;
    QString problem_;
};
