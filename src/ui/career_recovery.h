#pragma once

#include "journal_draws.h"
#include "journal_keeper.h"
#include "journal_replay.h"
#include "recovery_folder.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>

class CareerSession;
class QWidget;

// The recovery journal of the game's career, in the game's own data folder
// (never beside the player's files): kept while days are not saved, offered
// back at the next start when the game did not end cleanly, removed when
// the career is saved, replaced or quit after the question. A folder or
// disk that cannot be written costs one warning a run, and play goes on.
class CareerRecovery final : public QObject {
    Q_OBJECT
public:
    enum class Answer { Restore, Discard, Later };
    // Asked before a career left behind is restored.
    using RestoreQuestion = std::function<Answer(QWidget* parent)>;
    // Tells the player something went wrong with the journal, with why.
    using Warning = std::function<void(QWidget* parent, const QString& text, const QString& reason)>;

    // Keeps the journal of `session`'s career; `draws` is the game's random
    // source as every race draws from it.
    CareerRecovery(const QString& folder, plovant::journal::RecordingRandomSource& draws, CareerSession& session);
    ~CareerRecovery() override;

    // The window the question and warnings open over.
    void setWindow(QWidget& window) { window_ = &window; }
    // Replace the dialogs (tests answer them themselves).
    void setRestoreQuestion(RestoreQuestion question) { question_ = std::move(question); }
    void setWarning(Warning warning) { warning_ = std::move(warning); }

    // A career left unsaved by a game that ended without a word, put back
    // in the session if the player wants it: asked first. A journal that
    // cannot be restored is set aside under a new name, and told once.
    // True when the session now has the career.
    bool offerLeftCareer();

    // Saved, given up after the question, or replaced: nothing is left to
    // recover, and the journal goes.
    void careerSafe();
    // The session ends without a word from the player: what is written is
    // put on the disk and kept, and the next start offers it.
    void keepForNextStart();

    // This game's journal file, and whether it exists now.
    QString journalPath() const;
    bool keeping() const { return keeper_.keeping(); }

private:
    void listenTo(CareerSession& session);
    void afterWrite(bool written);
    void warnOnce(const QString& reason);
    QWidget* window() const;

    CareerSession& session_;
    QWidget* window_ = nullptr;
    RecoveryFolder folder_;
    plovant::journal::JournalKeeper keeper_;
    QTimer syncTimer_;
    RestoreQuestion question_;
    Warning warning_;
    bool warned_ = false;
};

// The Japanese question and messages the game uses.
CareerRecovery::Answer askToRestoreTheCareer(QWidget* parent);
void warnAboutTheJournal(QWidget* parent, const QString& text, const QString& reason);
