/*
 * Turns a failure into words for the player by looking its errno up in one table and translating
 * that row's text. The overload taking a QFileDevice error has no errno, so it first searches the
 * error text for each row's system wording and passes on the errno found. A cause outside the
 * table leaves the system's words as the whole answer.
 */
#include "failure_reason.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>

namespace {

struct Cause {
    int systemError;
    const char* japanese;
};

constexpr Cause kCauses[] = {
    {ENOSPC, QT_TRANSLATE_NOOP("FailureReason", "ディスクに空きがありません")},
    {EDQUOT, QT_TRANSLATE_NOOP("FailureReason", "ディスクの使用量の上限に達しました")},
    {EROFS, QT_TRANSLATE_NOOP("FailureReason", "読み取り専用の場所には保存できません")},
    {EACCES, QT_TRANSLATE_NOOP("FailureReason", "そこに保存する権限がありません")},
    {EPERM, QT_TRANSLATE_NOOP("FailureReason", "そこに保存する権限がありません")},
    {ENOENT, QT_TRANSLATE_NOOP("FailureReason", "保存先のフォルダがありません")},
    {ENOTDIR, QT_TRANSLATE_NOOP("FailureReason", "保存先のフォルダがありません")},
};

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
            // Every string contains the empty one, so an empty word would match the first row,
            // ENOSPC.
            if (!word.isEmpty() && systemText.contains(word, Qt::CaseInsensitive))
                return cause.systemError;
        }
    }
    // No row has errno 0, so the lookup that follows falls back to the system's words.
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
    // The two-argument arg fills both places in one pass, so a %1 inside the system's words stays
    // as it is.
    return QCoreApplication::translate("FailureReason", "%1（%2）").arg(japanese, systemText);
}

QString japaneseReason(QFileDevice::FileError error, const QString& systemText)
{
    if (error == QFileDevice::NoError)
        return systemText;
    return japaneseReason(systemErrorNamedIn(systemText), systemText);
}
