#include "career_recovery.h"

#include "career_session.h"
#include "journal_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include <string>

namespace {

std::string fileName(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

// The file's journal, read and replayed: the career, or why there is none.
plovant::journal::RestoreResult restoredFrom(const QString& path)
{
    std::string error;
    const std::optional<std::string> bytes = plovant::journal::readJournalFile(fileName(path), error);
    if (!bytes)
        return {std::nullopt, error};
    return plovant::journal::restoreJournal(*bytes);
}

} // namespace

CareerRecovery::CareerRecovery(const QString& folder, plovant::journal::RecordingRandomSource& draws,
                               CareerSession& session)
    : session_(session)
    , folder_(folder)
    , keeper_(fileName(folder_.ownJournalPath()), draws)
    , question_(askToRestoreTheCareer)
    , warning_(warnAboutTheJournal)
{
    // At most about once a second: the writes of a run of days share a sync.
    syncTimer_.setSingleShot(true);
    syncTimer_.setInterval(1000);
    connect(&syncTimer_, &QTimer::timeout, this, [this] { afterWrite(keeper_.syncPending()); });
    listenTo(session);
}

CareerRecovery::~CareerRecovery() = default;

void CareerRecovery::listenTo(CareerSession& session)
{
    // The file's name matters only to a stretch's first day, which writes it.
    connect(&session, &CareerSession::aboutToPlayDay, this, [this] {
        if (!keeper_.keeping())
            folder_.claimOwnJournal();
        keeper_.beforeDay(session_.career(), session_.boxes(),
                          keeper_.keeping() ? std::string() : fileName(session_.filePath()));
    });
    // Connected before any window listens: the day is written before it is shown.
    connect(&session, &CareerSession::dayPlayed, this,
            [this](const plovant::DayOutcome& outcome, const plovant::TrainingSelection& played) {
                afterWrite(keeper_.afterDay(session_.career(), outcome, played, session_.boxes()));
            });
    connect(&session, &CareerSession::boxesChanged, this,
            [this] { afterWrite(keeper_.boxesChanged(session_.career(), session_.boxes())); });
    connect(&session, &CareerSession::careerReplaced, this, &CareerRecovery::careerSafe);
    connect(&session, &CareerSession::fileStateChanged, this, [this] {
        if (!session_.unsaved())
            careerSafe();
    });
}

QString CareerRecovery::journalPath() const
{
    return folder_.ownJournalPath();
}

QWidget* CareerRecovery::window() const
{
    return window_;
}

bool CareerRecovery::offerLeftCareer()
{
    std::optional<RecoveryFolder::LeftJournal> left = folder_.takeLeftJournal();
    if (!left)
        return false;
    plovant::journal::RestoreResult result = restoredFrom(left->path);
    if (!result.restored) {
        const QString keptAs = RecoveryFolder::setAside(*left);
        const QString text =
            keptAs.isEmpty() ? tr("前回保存されなかったキャリアの記録が壊れていたため、復元できませんでした。")
                             : tr("前回保存されなかったキャリアの記録が壊れていたため、復元できませんでした。記録は「%1」として残してあります。")
                                   .arg(QDir::toNativeSeparators(keptAs));
        warning_(window(), text, QString::fromStdString(result.refusal));
        return false;
    }
    switch (question_(window())) {
    case Answer::Restore:
        break;
    case Answer::Discard:
        RecoveryFolder::remove(*left);
        return false;
    case Answer::Later:
        RecoveryFolder::keep(*left);
        return false;
    }
    const plovant::journal::Restored& restored = *result.restored;
    session_.adoptRestoredCareer(restored.saved.career, restored.saved.checkBoxes, QFile::decodeName(restored.careerPath.c_str()));
    // The journal that gave it back goes on as this game's own, unless it
    // cannot be moved: then a new one starts from the career as restored.
    folder_.claimOwnJournal();
    afterWrite(keeper_.continueJournal(fileName(left->path), restored));
    // Only once the career is in this game's own journal does the old one go.
    if (keeper_.keeping())
        RecoveryFolder::remove(*left);
    else
        RecoveryFolder::keep(*left);
    return true;
}

void CareerRecovery::careerSafe()
{
    syncTimer_.stop();
    keeper_.endStretch();
}

void CareerRecovery::keepForNextStart()
{
    syncTimer_.stop();
    afterWrite(keeper_.syncPending());
}

void CareerRecovery::afterWrite(bool written)
{
    if (!written) {
        syncTimer_.stop();
        warnOnce(folder_.usable() ? QString::fromStdString(keeper_.failure()) : folder_.problem());
        return;
    }
    if (keeper_.hasUnsyncedWrites() && !syncTimer_.isActive())
        syncTimer_.start();
}

void CareerRecovery::warnOnce(const QString& reason)
{
    if (warned_)
        return;
    warned_ = true;
    warning_(window(),
             tr("復元用の記録を書けません。このまま遊べますし、保存もできますが、ゲームが異常終了したときは保存していない日が失われます。"),
             reason);
}

CareerRecovery::Answer askToRestoreTheCareer(QWidget* parent)
{
    QMessageBox box(QMessageBox::Question, CareerRecovery::tr("キャリアの復元"),
                    CareerRecovery::tr("前回保存されなかったキャリアがあります。復元しますか?"), QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("restoreQuestion"));
    QPushButton* restore = box.addButton(CareerRecovery::tr("復元(&R)"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(CareerRecovery::tr("破棄(&D)"), QMessageBox::DestructiveRole);
    QPushButton* later = box.addButton(CareerRecovery::tr("後で(&L)"), QMessageBox::RejectRole);
    restore->setObjectName(QStringLiteral("restoreButton"));
    discard->setObjectName(QStringLiteral("discardButton"));
    later->setObjectName(QStringLiteral("laterButton"));
    box.setDefaultButton(restore);
    // Closing the question decides nothing: the career waits for the next start.
    box.setEscapeButton(later);
    box.exec();
    if (box.clickedButton() == restore)
        return CareerRecovery::Answer::Restore;
    if (box.clickedButton() == discard)
        return CareerRecovery::Answer::Discard;
    return CareerRecovery::Answer::Later;
}

void warnAboutTheJournal(QWidget* parent, const QString& text, const QString& reason)
{
    // Not modal: a run of days goes on behind it.
    auto* box = new QMessageBox(QMessageBox::Warning, CareerRecovery::tr("キャリアの復元"), text, QMessageBox::Ok, parent);
    box->setObjectName(QStringLiteral("journalMessage"));
    box->setInformativeText(reason);
    box->button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}
