#include "failure_reason.h"

#include <cerrno>
#include <cstring>

namespace {

struct Cause {
    int systemError;
    const char* japanese;
};

constexpr Cause kCauses[] = {
    {ENOSPC, "ディスクに空きがありません"},
    {EDQUOT, "ディスクの使用量の上限に達しました"},
    {EROFS, "読み取り専用の場所には保存できません"},
    {EACCES, "そこに保存する権限がありません"},
    {EPERM, "そこに保存する権限がありません"},
    {ENOENT, "保存先のフォルダがありません"},
    {ENOTDIR, "保存先のフォルダがありません"},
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
            if (!word.isEmpty() && systemText.contains(word, Qt::CaseInsensitive))
                return cause.systemError;
        }
    }
    return 0;
}

} // namespace

QString japaneseReason(int systemError, const QString& systemText)
{
    const char* cause = causeOf(systemError);
    if (cause == nullptr)
        return systemText;
    const QString japanese = QString::fromUtf8(cause);
    if (systemText.isEmpty())
        return japanese;
    return japanese + QStringLiteral("（") + systemText + QStringLiteral("）");
}

QString japaneseReason(QFileDevice::FileError error, const QString& systemText)
{
    if (error == QFileDevice::NoError)
        return systemText;
    return japaneseReason(systemErrorNamedIn(systemText), systemText);
}
