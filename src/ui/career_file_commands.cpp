#include "career_file_commands.h"

#include "career_file.h"
#include "career_file_read_ahead.h"
#include "career_session.h"
#include "failure_reason.h"
#include "output_file.h"
#include "refusal_reason.h"

#include <QDir>
#include <QFile>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include <memory>
#include <string>

namespace {

// Sets a flag while a dialog of ours is open and gives it back as it was
// when that dialog is done, however it ends.
class Busy {
public:
    explicit Busy(bool& flag) : flag_(flag), before_(flag) { flag_ = true; }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;
    ~Busy() { flag_ = before_; }

private:
    bool& flag_;
    bool before_;
};

} // namespace

CareerFileCommands::CareerFileCommands(CareerSession& session, QWidget& window)
    : session_(session), window_(window), question_(askToSaveTheCareer), chooser_(chooseCareerFile),
      complaint_(complainAboutTheFile)
{
}

void CareerFileCommands::open()
{
    // A trigger that reaches us inside a race's modal loop (a screen reader
    // can trigger a menu item without its keys) or inside one of our own
    // dialogs is not a command of its own.
    if (busy_ || session_.dayRunning())
        return;
    const Busy busy(busy_);
    if (!mayGiveUpTheCareer())
        return;
    const QString path = chooser_(window_, Dialog::Open, session_.filePath());
    if (!path.isEmpty())
        openFile(path);
}

void CareerFileCommands::save()
{
    if (busy_ || session_.dayRunning())
        return;
    const Busy busy(busy_);
    if (session_.filePath().isEmpty())
        saveNamed();
    else
        saveTo(session_.filePath());
}

void CareerFileCommands::saveAs()
{
    if (busy_ || session_.dayRunning())
        return;
    const Busy busy(busy_);
    saveNamed();
}

bool CareerFileCommands::saveNamed()
{
    const QString path = chooser_(window_, Dialog::Save, session_.filePath());
    return !path.isEmpty() && saveTo(path);
}

bool CareerFileCommands::openFile(const QString& path)
{
    const QByteArray nativePath = QFile::encodeName(path);
    return adopt(nativePath, plovant::careerfile::openCareerFile(nativePath.toStdString()),
                 QCoreApplication::translate("CareerFileCommands", "「%1」を開けませんでした。今のキャリアはそのままです。"));
}

bool CareerFileCommands::openFileAtStart(CareerFileReadAhead& readAhead)
{
    return adopt(readAhead.nativePath(), readAhead.take(),
                 QCoreApplication::translate("CareerFileCommands", "「%1」を開けませんでした。新しいキャリアで始めます。"));
}

bool CareerFileCommands::adopt(const QByteArray& nativePath, const plovant::careerfile::ReadResult& read,
                               const QString& refusedText)
{
    if (!read.saved) {
        complaint_(window_, QCoreApplication::translate("CareerFileCommands", "開く"),
                   refusedText.arg(shownFileName(nativePath)), refusalReason(*read.refusal));
        return false;
    }
    // The bytes made absolute as they are, never decoded and encoded again.
    nativePath_ = QDir::isAbsolutePath(QFile::decodeName(nativePath))
                      ? nativePath
                      : QFile::encodeName(QDir::currentPath()) + '/' + nativePath;
    // A file of plovant-sim's keeps its generators too; the game seeds from
    // the clock at every race and has no use for them.
    session_.adoptCareer(read.saved->career, read.saved->checkBoxes, QFile::decodeName(nativePath_));
    return true;
}

QByteArray CareerFileCommands::nativeNameOf(const QString& path) const
{
    return !nativePath_.isEmpty() && path == QFile::decodeName(nativePath_) ? nativePath_ : QFile::encodeName(path);
}

bool CareerFileCommands::saveTo(const QString& path)
{
    const plovant::careerfile::SavedCareer saved{session_.career(), session_.boxes(), std::nullopt};
    // Written to a new file beside the target and renamed over it only when
    // complete: a full disk or a vanished folder leaves the old file whole.
    plovant::WriteFailure failure;
    const QByteArray native = nativeNameOf(path);
    const std::unique_ptr<plovant::OutputFile> file = plovant::OutputFile::open(native.toStdString(), failure);
    // A failed write is kept by the file, and its commit gives it.
    if (file != nullptr)
        file->write(plovant::careerfile::writeCareer(saved));
    if (file == nullptr || !file->commit(failure)) {
        complaint_(window_, QCoreApplication::translate("CareerFileCommands", "保存"),
                   QCoreApplication::translate("CareerFileCommands", "「%1」に保存できませんでした。前からあるファイルはそのままです。").arg(shownFileName(native)),
                   writeFailureReason(failure));
        return false;
    }
    nativePath_ = native == nativePath_ ? native : QFile::encodeName(QFileInfo(path).absoluteFilePath());
    session_.markSaved(QFile::decodeName(nativePath_));
    return true;
}

bool CareerFileCommands::mayGiveUpTheCareer()
{
    // A run goes on behind no question; cancelling keeps the career, not the run.
    session_.stopRun();
    // Days are hours of play, whether or not the career has a file; boxes
    // alone are ticked again in a moment.
    if (!session_.daysUnsaved())
        return true;
    const Busy busy(busy_);
    switch (question_(window_, session_.filePath().isEmpty() ? QString() : shownFileName(session_.filePath()))) {
    case Answer::Save:
        return session_.filePath().isEmpty() ? saveNamed() : saveTo(session_.filePath());
    case Answer::DontSave:
        return true;
    case Answer::Cancel:
        break;
    }
    return false;
}

CareerFileCommands::Answer askToSaveTheCareer(QWidget& parent, const QString& fileName)
{
    QMessageBox box(QMessageBox::Question, QCoreApplication::translate("CareerFileCommands", "保存しますか?"),
                    fileName.isEmpty() ? QCoreApplication::translate("CareerFileCommands", "今のキャリアは保存していません。保存しますか?")
                                       : QCoreApplication::translate("CareerFileCommands", "「%1」に保存していない日があります。保存しますか?").arg(fileName),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, &parent);
    box.setObjectName(QStringLiteral("saveQuestion"));
    box.button(QMessageBox::Save)->setText(QCoreApplication::translate("CareerFileCommands", "保存(&S)"));
    box.button(QMessageBox::Discard)->setText(QCoreApplication::translate("CareerFileCommands", "保存しない(&N)"));
    box.button(QMessageBox::Cancel)->setText(QCoreApplication::translate("CareerFileCommands", "キャンセル"));
    box.setDefaultButton(QMessageBox::Save);
    // Escape or closing the box counts as Cancel, so dismissing the question never discards a
    // career.
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return CareerFileCommands::Answer::Save;
    case QMessageBox::Discard:
        return CareerFileCommands::Answer::DontSave;
    default:
        return CareerFileCommands::Answer::Cancel;
    }
}

QString chooseCareerFile(QWidget& parent, CareerFileCommands::Dialog dialog, const QString& current)
{
    const bool saving = dialog == CareerFileCommands::Dialog::Save;
    QFileDialog chooser(&parent, saving ? QCoreApplication::translate("CareerFileCommands", "名前を付けて保存") : QCoreApplication::translate("CareerFileCommands", "開く"));
    chooser.setObjectName(QStringLiteral("careerFileDialog"));
    chooser.setNameFilter(QCoreApplication::translate("CareerFileCommands", "PLOVANT のキャリア (*.plovant)"));
    // A name typed without the extension gets it, before the overwrite question.
    chooser.setDefaultSuffix(QStringLiteral("plovant"));
    chooser.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    chooser.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!current.isEmpty()) {
        chooser.setDirectory(QFileInfo(current).absolutePath());
        if (saving)
            chooser.selectFile(QFileInfo(current).fileName());
    }
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return {};
    const QString chosen = chooser.selectedFiles().constFirst();
    if (!saving)
        return chosen;
    // The dialog adds the extension only to a name without any, and asks
    // before it replaces the name it was given: a name of its own with a
    // dot gets the extension here, and the question is asked for that.
    const QString named = withCareerExtension(chosen);
    if (named != chosen && QFileInfo::exists(named)) {
        const QMessageBox::StandardButton answer = QMessageBox::question(
            &parent, QCoreApplication::translate("CareerFileCommands", "名前を付けて保存"),
            QCoreApplication::translate("CareerFileCommands", "「%1」は既にあります。置き換えますか?").arg(shownFileName(named)));
        if (answer != QMessageBox::Yes)
            return {};
    }
    return named;
}

QString withCareerExtension(const QString& path)
{
    const QString extension = QStringLiteral(".plovant");
    return path.endsWith(extension, Qt::CaseInsensitive) ? path : path + extension;
}

void complainAboutTheFile(QWidget& parent, const QString& title, const QString& text, const QString& reason)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, &parent);
    box.setObjectName(QStringLiteral("careerFileMessage"));
    box.setInformativeText(reason);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    // Blocks until dismissed, so openFile and saveTo report failure only after the user has seen
    // the reason.
    box.exec();
}
