/*
 * Turns errno values, Qt's error texts and the writer's own findings into messages for the player,
 * by searching constant tables from the top. japaneseReason keeps the system's words: it recovers
 * an errno from Qt's text where it has to, looks up the cause and puts that text in brackets.
 * writeFailureReason and readFailureReason go through reasonFrom, which adds the errno's symbolic
 * name instead, except that a writer's finding is returned as it is. The tables hold the Japanese
 * source texts and each call translates them, so a message follows the translator installed at
 * that moment.
 */
#include "failure_reason.h"

#include "output_file.h"
#include "shown_text.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

namespace {

struct Cause {
    int systemError;
    // Only marked for translation here; the lookup at run time must use the same "FailureReason"
    // context, or the Japanese text comes back untranslated.
    const char* japanese;
};

// Shared by both ways of wording a failure and by the search through Qt's text, so a row added
// here changes all three. In the text search the first matching row wins.
constexpr Cause kCauses[] = {
    {ENOSPC, QT_TRANSLATE_NOOP("FailureReason", "ディスクに空きがありません")},
    {EDQUOT, QT_TRANSLATE_NOOP("FailureReason", "ディスクの使用量の上限に達しました")},
    {EROFS, QT_TRANSLATE_NOOP("FailureReason", "読み取り専用の場所には保存できません")},
    {EACCES, QT_TRANSLATE_NOOP("FailureReason", "そこに保存する権限がありません")},
    {EPERM, QT_TRANSLATE_NOOP("FailureReason", "そこに保存する権限がありません")},
    {ENOENT, QT_TRANSLATE_NOOP("FailureReason", "保存先のフォルダがありません")},
    {ENOTDIR, QT_TRANSLATE_NOOP("FailureReason", "保存先のフォルダがありません")},
};

// Causes rarer than the usual ones, that a write still meets.
constexpr Cause kMoreWriteCauses[] = {
    {EFBIG, QT_TRANSLATE_NOOP("FailureReason", "ファイルの大きさの上限を超えました")},
    {EIO, QT_TRANSLATE_NOOP("FailureReason", "ディスクの読み書きに失敗しました")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("FailureReason", "名前が長すぎます")},
    {EISDIR, QT_TRANSLATE_NOOP("FailureReason", "その名前はフォルダです")},
};

// Reading has causes of its own: the file, not the folder to save to.
constexpr Cause kReadCauses[] = {
    {ENOENT, QT_TRANSLATE_NOOP("FailureReason", "ファイルがありません")},
    {ENOTDIR, QT_TRANSLATE_NOOP("FailureReason", "ファイルがありません")},
    {EACCES, QT_TRANSLATE_NOOP("FailureReason", "ファイルを読む権限がありません")},
    {EPERM, QT_TRANSLATE_NOOP("FailureReason", "ファイルを読む権限がありません")},
    {EIO, QT_TRANSLATE_NOOP("FailureReason", "ディスクの読み書きに失敗しました")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("FailureReason", "名前が長すぎます")},
};

struct ErrorName {
    int systemError;
    const char* name;
};

// The errors a file's read or write meets, by the names the system gives them.
constexpr ErrorName kErrorNames[] = {
    {ENOSPC, "ENOSPC"}, {EDQUOT, "EDQUOT"}, {EROFS, "EROFS"},   {EACCES, "EACCES"},
    {EPERM, "EPERM"},   {ENOENT, "ENOENT"}, {ENOTDIR, "ENOTDIR"}, {EISDIR, "EISDIR"},
    {EFBIG, "EFBIG"},   {EIO, "EIO"},       {ENAMETOOLONG, "ENAMETOOLONG"}, {EEXIST, "EEXIST"},
    {EMFILE, "EMFILE"}, {ENFILE, "ENFILE"}, {EBUSY, "EBUSY"},   {EINVAL, "EINVAL"},
    {ENXIO, "ENXIO"},   {EAGAIN, "EAGAIN"}, {EXDEV, "EXDEV"},   {EBADF, "EBADF"},
    {ENOMEM, "ENOMEM"}, {ENODEV, "ENODEV"}, {ELOOP, "ELOOP"},   {ETXTBSY, "ETXTBSY"},
};

// The writer's own findings, before any system call failed.
struct Finding {
    plovant::WriteFailure::Kind kind;
    const char* words;
};
constexpr Finding kFindings[] = {
    {plovant::WriteFailure::Kind::Folder, QT_TRANSLATE_NOOP("FailureReason", "その名前はフォルダです")},
    {plovant::WriteFailure::Kind::Device, QT_TRANSLATE_NOOP("FailureReason", "その名前はファイルではなく装置です")},
    {plovant::WriteFailure::Kind::NoReader, QT_TRANSLATE_NOOP("FailureReason", "パイプを読むプログラムがありません")},
    {plovant::WriteFailure::Kind::NoFreeName,
     QT_TRANSLATE_NOOP("FailureReason", "フォルダに新しいファイルを作れませんでした")},
    {plovant::WriteFailure::Kind::InUseElsewhere,
     QT_TRANSLATE_NOOP("FailureReason", "ほかのプログラムが開いています。閉じてからもう一度試してください")},
};

// Taking the table by reference keeps its array size, which the loop needs, so one function serves
// tables of different lengths. A null result means the table has no words for this errno.
const char* causeIn(const auto& causes, int systemError)
{
    for (const Cause& cause : causes) {
        if (cause.systemError == systemError)
            return cause.japanese;
    }
    return nullptr;
}

// "cause（ENAME）", or for a cause the game has no words for, the system's
// error named alone.
QString reasonFrom(const char* cause, int systemError)
{
    const QString name = systemErrorName(systemError);
    if (cause == nullptr)
        return QCoreApplication::translate("FailureReason", "システムのエラー %1").arg(name);
    // Both values go in with a single arg call, so a percent sign in the first is not taken for a
    // placeholder of the second.
    return QCoreApplication::translate("FailureReason", "%1（%2）")
        .arg(QCoreApplication::translate("FailureReason", cause), name);
}

const char* causeOf(int systemError)
{
    for (const Cause& cause : kCauses) {
        if (cause.systemError == systemError)
            return cause.japanese;
    }
    return nullptr;
}

// Qt keeps a failed file's words, not its errno: the words are the
// system's (strerror) or Qt's own for the same errno, translated or not.
int systemErrorNamedIn(const QString& systemText)
{
    for (const Cause& cause : kCauses) {
        const QString words[] = {QString::fromLocal8Bit(std::strerror(cause.systemError)),
                                 qt_error_string(cause.systemError)};
        for (const QString& word : words) {
            // Every string contains the empty one, so without the isEmpty test a blank description
            // would match whatever the text says. The words may stand anywhere in a longer
            // message.
            if (!word.isEmpty() && systemText.contains(word, Qt::CaseInsensitive))
                return cause.systemError;
        }
    }
    // No table row has errno 0, so the caller finds no cause and shows the text unchanged.
    return 0;
}

} // namespace

QString japaneseReason(int systemError, const QString& systemText)
{
    const char* cause = causeOf(systemError);
    if (cause == nullptr)
        return systemText;
    // In the game's language: Japanese, or English when it is played so.
    const QString japanese = QCoreApplication::translate("FailureReason", cause);
    if (systemText.isEmpty())
        return japanese;
    return QCoreApplication::translate("FailureReason", "%1（%2）").arg(japanese, systemText);
}

QString japaneseReason(QFileDevice::FileError error, const QString& systemText)
{
    if (error == QFileDevice::NoError)
        return systemText;
    // Past the NoError test the error's value plays no part; the cause comes from the words alone.
    return japaneseReason(systemErrorNamedIn(systemText), systemText);
}

QString systemErrorName(int systemError)
{
    for (const ErrorName& known : kErrorNames) {
        if (known.systemError == systemError)
            return QString::fromLatin1(known.name);
    }
    return QStringLiteral("errno %1").arg(systemError);
}

QString writeFailureReason(const plovant::WriteFailure& failure)
{
    // Findings come first because they need no errno; a kind without a row here falls through to
    // the errno tables.
    for (const Finding& finding : kFindings) {
        if (finding.kind == failure.kind)
            return QCoreApplication::translate("FailureReason", finding.words);
    }
    const char* cause = causeIn(kCauses, failure.systemError);
    // EFBIG, for example, is missing from the first table, is found in the second and gives
    // "ファイルの大きさの上限を超えました（EFBIG）".
    return reasonFrom(cause != nullptr ? cause : causeIn(kMoreWriteCauses, failure.systemError), failure.systemError);
}

QString readFailureReason(int systemError)
{
    // EISDIR has no row among the read causes, so it reads "システムのエラー EISDIR".
    return reasonFrom(causeIn(kReadCauses, systemError), systemError);
}

QString shownFileName(const QString& path)
{
    return shownFileName(QFile::encodeName(path));
}

QString shownFileName(const QByteArray& nativePath)
{
    const qsizetype slash = nativePath.lastIndexOf('/');
    // "saves/a.txt" has its last slash at 5, so the name starts at 6: "a.txt". A path ending in a
    // slash gives an empty name.
    const QByteArray name = slash < 0 ? nativePath : nativePath.mid(slash + 1);
    return QString::fromStdString(plovant::shownText(name.toStdString()));
}
