#pragma once

#include "career.h"
#include "day_advance.h"
#include "journal_draws.h"
#include "journal_keeper.h"
#include "journal_replay.h"
#include "recovery_folder.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>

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
    using RestoreQuestion = std::function<Answer(QWidget& parent)>;
    // Tells the player something went wrong with the journal, with why.
    using Warning = std::function<void(QWidget& parent, const QString& text, const QString& reason)>;

    // `draws` is the game's random source as every race draws from it.
    CareerRecovery(const QString& folder, plovant::journal::RecordingRandomSource& draws, QWidget& parent);
    ~CareerRecovery() override;

    // Replace the dialogs (tests answer them themselves).
    void setRestoreQuestion(RestoreQuestion question) { question_ = std::move(question); }
    void setWarning(Warning warning) { warning_ = std::move(warning); }

    // A career left unsaved by a game that ended without a word, if the
    // player wants it back: asked first. A journal that cannot be restored
    // is set aside under a new name, and told once.
    std::optional<plovant::journal::Restored> offerLeftCareer();
    // The career offered is on screen: its journal goes on in this game's
    // file, and the one it came from goes.
    void restored(const plovant::Career& career, const plovant::TrainingSelection& boxes, const QString& careerPath);

    // The day's hooks: before the day reads the boxes, and once it is
    // played, before it is shown.
    void beforeDay(const plovant::Career& career, const plovant::TrainingSelection& boxes, const QString& careerPath);
    void dayPlayed(const plovant::Career& career, const plovant::DayOutcome& outcome,
                   const plovant::TrainingSelection& played, const plovant::TrainingSelection& boxesNow);
    void boxesChanged(const plovant::Career& career, const plovant::TrainingSelection& boxes);
    // Saved, replaced, or quit cleanly: nothing is left to recover.
    void careerSafe();
    // The session ends without a word from the player: what is written is
    // put on the disk, and the next start offers it.
    void keepForNextStart();

    // This game's journal file, and whether it exists now.
    QString journalPath() const;
    bool keeping() const { return keeper_.keeping(); }

private:
    void afterWrite(bool written);
    void warnOnce(const QString& reason);

    QWidget& parent_;
    RecoveryFolder folder_;
    plovant::journal::JournalKeeper keeper_;
    QTimer syncTimer_;
    std::optional<RecoveryFolder::LeftJournal> offered_;
    RestoreQuestion question_;
    Warning warning_;
    bool warned_ = false;
};

// The Japanese question and messages the game uses.
CareerRecovery::Answer askToRestoreTheCareer(QWidget& parent);
void warnAboutTheJournal(QWidget& parent, const QString& text, const QString& reason);
