/*
 * Turns the core's Japanese texts into what the window shows, and makes room for translated lines
 * that are too long. Fixed texts are matched whole against kTexts and translated in the context
 * stored beside them. Lines with names or numbers filled in cannot be found that way, so
 * shownLineOne rebuilds them from the last day's facts and falls back to the lookup otherwise. In
 * Japanese, both message functions return the core's text and the labels stay as they are.
 */
#include "shown_messages.h"

#include "athlete.h"
#include "career.h"
#include "day_advance.h"
#include "game_language.h"
#include "meets.h"
#include "season_end.h"

#include <QCoreApplication>
#include <QLabel>
#include <QRect>

#include <algorithm>

namespace {

// The next meet's announcement (month, day, name) and a result (name, place).
constexpr const char* kAnnouncement = QT_TRANSLATE_NOOP("Messages", "次の大会は%1月%2日 %3");
// The placeholders are numbered, so a translation may put name and place in either order.
constexpr const char* kResult = QT_TRANSLATE_NOOP("Messages", "%1は%2位でした");

// `source` serves twice: as the text to compare with and as the key for the translator.
struct TranslatedText {
    const char* context;
    const char* source;
};

// The core's fixed texts, character for character, each in the context it
// is translated in; a fixed line is looked up here by its text.
constexpr TranslatedText kTexts[] = {
    {"Messages", QT_TRANSLATE_NOOP("Messages", "練習メニューを選んで日程進行してください。メニューは複数選べます。")},
    {"Messages", QT_TRANSLATE_NOOP("Messages", "カーソルをメニューの上に移動するとヒントが出ます。")},
    {"Messages", QT_TRANSLATE_NOOP("Messages", "疲労が溜まってます!!")},
    {"Messages", QT_TRANSLATE_NOOP("Messages", "試合の予定無し")},
    {"Messages", QT_TRANSLATE_NOOP("Messages", "試合の予定なし")},
    {"Messages", QT_TRANSLATE_NOOP("Messages", "日本代表に選ばれました")},
    {"Messages", QT_TRANSLATE_NOOP("Messages", "ゲームオーバー")},
    {"Messages", QT_TRANSLATE_NOOP("Messages", "その後･･･近所の銭湯で溺死した。")},
    {"Messages", QT_TRANSLATE_NOOP("Messages", "その後･･･近所の川で溺死した。")},
    {"Messages", QT_TRANSLATE_NOOP("Messages", "その後･･･水泳とは縁の無い生活を送った。")},
    {"Messages", QT_TRANSLATE_NOOP("Messages", "その後･･･漁師になったが二度と泳ぐことは無かった。")},
    {"Messages", QT_TRANSLATE_NOOP("Messages", "その後･･･近所の川で溺れてる子供を救出して町内のヒーローに")},
    {"Messages", QT_TRANSLATE_NOOP("Messages", "その後･･･プールの監視員になり、水着ギャルを遠くから眺める日々")},
    {"Messages", QT_TRANSLATE_NOOP("Messages", "その後･･･ライフガードの仕事に就き、充実した日々を送っている。")},
    {"Messages", QT_TRANSLATE_NOOP("Messages", "その後･･･インストラクターの仕事に就き、充実した日々を送っている。")},
    {"Messages", QT_TRANSLATE_NOOP("Messages", "その後･･･地方の高校で水泳部の監督として活躍している。")},
    {"Messages", QT_TRANSLATE_NOOP("Messages", "その後･･･たくましい体を生かし、AV男優として活躍している。")},
    {"Messages", QT_TRANSLATE_NOOP("Messages", "その後･･･芸能界に入り、ドラマやバラエティ等に引っ張りだこ。")},
    {"Messages", QT_TRANSLATE_NOOP("Messages", "その後･･･監督として世界的スイマーを量産。")},
    {"Messages", QT_TRANSLATE_NOOP("Messages", "その後･･･豪華なプール付きのマイホームで静かに暮らす。")},
    {"Messages", QT_TRANSLATE_NOOP("Messages", "その後･･･数々の記録を残し引退。300年間塗り替えられる事は無かった。")},
    // The composed lines, by pattern.
    {"Messages", kAnnouncement},
    {"Messages", kResult},
    // Meet::meetName, announcedName and the result's name, MeetKind by MeetKind.
    {"Meets", QT_TRANSLATE_NOOP("Meets", "ぺけらの水泳大会")},
    {"Meets", QT_TRANSLATE_NOOP("Meets", "日本選手権")},
    {"Meets", QT_TRANSLATE_NOOP("Meets", "オリンピック")},
    {"Meets", QT_TRANSLATE_NOOP("Meets", "世界選手権")},
    {"Meets", QT_TRANSLATE_NOOP("Meets", "パンパシフィック")},
    {"Meets", QT_TRANSLATE_NOOP("Meets", "パンパシフィック水泳選手権大会")},
    {"Meets", QT_TRANSLATE_NOOP("Meets", "パンパシ大会")},
};

// The name a result line opens with: Meet::resultPrefix less the particle.
QString resultName(const plovant::Meet& meet)
{
    // Decoded before cutting, so chop(1) takes off one whole kana; on the UTF-8 bytes it would
    // split a three-byte character.
    QString name = QString::fromUtf8(meet.resultPrefix);
    name.chop(1);
    return name;
}

QString translated(const char* context, const QString& source)
{
    // The named array keeps the bytes alive while translate reads them through the pointer.
    const QByteArray utf8 = source.toUtf8();
    return QCoreApplication::translate(context, utf8.constData());
}

} // namespace

QString shownMeetName(const char* meetName)
{
    // Without a translation, translate gives back the source text, so the core's name is still
    // shown.
    return QCoreApplication::translate("Meets", meetName);
}

QString shownMessage(const std::string& coreText)
{
    const QString text = QString::fromStdString(coreText);
    if (gameLanguage() == GameLanguage::Japanese || text.isEmpty())
        return text;
    for (const TranslatedText& known : kTexts) {
        // Compares contents, not pointers, and needs the whole text to match. A result with its
        // name and place filled in does not equal its pattern.
        if (coreText == known.source)
            return QCoreApplication::translate(known.context, known.source);
    }
    // A text the table does not know is shown as the core wrote it.
    return text;
}

QString shownLineOne(const plovant::Athlete& athlete, const plovant::DayOutcome& lastDay)
{
    if (gameLanguage() == GameLanguage::Japanese || !athlete.menuEnabled)
        return shownMessage(athlete.mes1);
    // A won race leaves the text of no meet, and the epilogue is fixed.
    if (lastDay.meet != nullptr && lastDay.place != 1)
        return QCoreApplication::translate("Messages", kResult)
            .arg(translated("Meets", resultName(*lastDay.meet)))
            .arg(lastDay.place);
    // Used only for a day without a meet whose announcement lies ahead. Month 8 and day 3 fill the
    // pattern as 8月3日, followed by the meet's name; other cases go to the lookup.
    const plovant::Announcement& made = lastDay.announcement;
    if (lastDay.meet == nullptr && made.meet != nullptr && made.ahead)
        return QCoreApplication::translate("Messages", kAnnouncement)
            .arg(made.meet->month)
            .arg(made.meet->day)
            .arg(QCoreApplication::translate("Meets", made.meet->announcedName));
    return shownMessage(athlete.mes1);
}

void fitMessageLines(QLabel& first, QLabel& second, int secondRow, const QRect& frame)
{
    if (gameLanguage() == GameLanguage::Japanese)
        return;
    // As far from the frame's right edge as the lines are from its left.
    const int margin = first.x() - frame.left();
    // Both lines are measured before the second is moved, since its row depends on the first one's
    // final height.
    for (QLabel* line : {&first, &second}) {
        // With the frame from 10 to 309 and both lines at x 18, the margin is 8 and the room 310 -
        // 8 - 18 = 284.
        const int room = frame.right() + 1 - margin - line->x();
        // Wrapping is switched off first so that adjustSize measures the text on a single line,
        // even if an earlier call had wrapped it.
        line->setWordWrap(false);
        line->adjustSize();
        if (line->width() <= room)
            continue;
        // The width is fixed at the room and the height follows from the wrapped text.
        line->setWordWrap(true);
        line->resize(room, line->heightForWidth(room));
    }
    // With secondRow 40, a first line ending at 55 pushes the second to 56, while one ending at 35
    // leaves it at 40. A later, shorter text therefore brings it back to its designed row.
    second.move(second.x(), std::max(secondRow, first.geometry().bottom() + 1));
}
