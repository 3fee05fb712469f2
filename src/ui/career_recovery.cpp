#include "career_recovery.h"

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

} // namespace

CareerRecovery::CareerRecovery(const QString& folder, plovant::journal::RecordingRandomSource& draws, QWidget& parent)
    : parent_(parent)
    , folder_(folder)
    , keeper_(fileName(folder_.ownJournalPath()), draws)
    , question_(askToRestoreTheCareer)
    , warning_(warnAboutTheJournal)
{
    // At most about once a second: the writes of a run of days share a sync.
    syncTimer_.setSingleShot(true);
    syncTimer_.setInterval(1000);
    connect(&syncTimer_, &QTimer::timeout, this, [this] { afterWrite(keeper_.syncPending()); });
}

CareerRecovery::~CareerRecovery() = default;

QString CareerRecovery::journalPath() const
{
    return folder_.ownJournalPath();
}

std::optional<plovant::journal::Restored> CareerRecovery::offerLeftCareer()
{
    std::optional<RecoveryFolder::LeftJournal> left = folder_.takeLeftJournal();
    if (!left)
        return std::nullopt;
    std::string error;
    const std::optional<std::string> bytes = plovant::journal::readJournalFile(fileName(left->path), error);
    plovant::journal::RestoreResult result{std::nullopt, error};
    if (bytes)
        result = plovant::journal::restoreJournal(*bytes);
    if (!result.restored) {
        const QString keptAs = RecoveryFolder::setAside(*left);
        const QString text = keptAs.isEmpty()
                                 ? tr("前回保存されなかったキャリアの記録が壊れていたため、復元できませんでした。")
                                 : tr("前回保存されなかったキャリアの記録が壊れていたため、復元できませんでした。記録は「%1」として残してあります。")
                                       .arg(QDir::toNativeSeparators(keptAs));
        warning_(parent_, text, QString::fromStdString(result.refusal));
        return std::nullopt;
    }
    switch (question_(parent_)) {
    case Answer::Restore:
        offered_ = std::move(left);
        return std::move(result.restored);
    case Answer::Discard:
        RecoveryFolder::remove(*left);
        break;
    case Answer::Later:
        RecoveryFolder::keep(*left);
        break;
    }
    return std::nullopt;
}

void CareerRecovery::restored(const plovant::Career& career, const plovant::TrainingSelection& boxes,
                              const QString& careerPath)
{
    afterWrite(keeper_.continueStretch(career, boxes, fileName(careerPath)));
    // Only once the career is in this game's own journal does the old one go.
    if (offered_ && keeper_.keeping())
        RecoveryFolder::remove(*offered_);
    else if (offered_)
        RecoveryFolder::keep(*offered_);
    offered_.reset();
}

void CareerRecovery::beforeDay(const plovant::Career& career, const plovant::TrainingSelection& boxes,
                               const QString& careerPath)
{
    keeper_.beforeDay(career, boxes, fileName(careerPath));
}

void CareerRecovery::dayPlayed(const plovant::Career& career, const plovant::DayOutcome& outcome,
                               const plovant::TrainingSelection& played, const plovant::TrainingSelection& boxesNow)
{
    afterWrite(keeper_.afterDay(career, outcome, played, boxesNow));
}

void CareerRecovery::boxesChanged(const plovant::Career& career, const plovant::TrainingSelection& boxes)
{
    afterWrite(keeper_.boxesChanged(career, boxes));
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
    warning_(parent_, tr("復元用の記録を書けません。このまま遊べますし、保存もできますが、ゲームが異常終了したときは保存していない日が失われます。"),
             reason);
}

CareerRecovery::Answer askToRestoreTheCareer(QWidget& parent)
{
    QMessageBox box(QMessageBox::Question, CareerRecovery::tr("キャリアの復元"),
                    CareerRecovery::tr("前回保存されなかったキャリアがあります。復元しますか?"), QMessageBox::NoButton, &parent);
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

void warnAboutTheJournal(QWidget& parent, const QString& text, const QString& reason)
{
    // Not modal: a run of days goes on behind it.
    auto* box = new QMessageBox(QMessageBox::Warning, CareerRecovery::tr("キャリアの復元"), text, QMessageBox::Ok, &parent);
    box->setObjectName(QStringLiteral("journalMessage"));
    box->setInformativeText(reason);
    box->button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}
