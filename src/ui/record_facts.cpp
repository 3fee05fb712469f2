/*
 * Turns the facts worked out elsewhere about a day or a meet into translated text, calculating
 * little beyond differences and the order of finish. A day has two forms built from the same
 * helpers: a rich-text table for the panel and plain sentences for speech. The helpers for ticked
 * items and for a stat's breakdown return plain text, which the rich-text callers escape, while
 * those for messages, rows and the athlete's values return finished markup that must not be
 * escaped again. A meet's text stops after its heading and basic figures when its race was not
 * kept. Nothing is stored between calls, so a change of language shows in the next text made.
 */
#include "record_facts.h"

#include "meets.h"
#include "shown_messages.h"

#include <QStringList>

#include <array>

namespace {

// The hidden attributes have no names on screen in the game; these are the
// record's, in the order of the training table's columns.
constexpr std::array<const char*, plovant::kTrainedStatCount> kStatNames{
    QT_TRANSLATE_NOOP("RecordFacts", "キック力"),   QT_TRANSLATE_NOOP("RecordFacts", "ストローク力"),
    QT_TRANSLATE_NOOP("RecordFacts", "ターン技術"), QT_TRANSLATE_NOOP("RecordFacts", "潜水技術"),
    QT_TRANSLATE_NOOP("RecordFacts", "フォーム技術"), QT_TRANSLATE_NOOP("RecordFacts", "スタミナ"),
    QT_TRANSLATE_NOOP("RecordFacts", "疲労"),
};

// The boxes' captions, as the main window shows them.
constexpr std::array<const char*, plovant::kTrainingItemCount> kItemCaptions{
    QT_TRANSLATE_NOOP("TForm1", "ランニング"),   QT_TRANSLATE_NOOP("TForm1", "休養"),
    QT_TRANSLATE_NOOP("TForm1", "ターン練習"),   QT_TRANSLATE_NOOP("TForm1", "キック練習"),
    QT_TRANSLATE_NOOP("TForm1", "クロール練習"), QT_TRANSLATE_NOOP("TForm1", "潜水練習"),
    QT_TRANSLATE_NOOP("TForm1", "フォーム練習"), QT_TRANSLATE_NOOP("TForm1", "ウェイトトレーニング"),
};

// The table holds untranslated source strings, so the lookup happens here at each call. The index
// is not checked and must lie from 0 to kTrainedStatCount - 1.
QString statName(int stat)
{
    return RecordFacts::tr(kStatNames[static_cast<std::size_t>(stat)]);
}

// The context must stay the one the table's strings are marked with; under another, the lookup
// would miss the translation and give back the source text.
QString caption(int item)
{
    return QCoreApplication::translate("TForm1", kItemCaptions[static_cast<std::size_t>(item)]);
}

// A negative number brings its own minus and zero stays bare: 5 gives "+5", -3 gives "-3", 0 gives
// "0".
QString signedNumber(std::int32_t value)
{
    return value > 0 ? QStringLiteral("+%1").arg(value) : QString::number(value);
}

QString tickedText(const plovant::DayFacts& facts)
{
    // The order of these checks matters: a start day is named as such even if its boxes were not
    // kept, and a day without kept boxes must leave before the list, where it could pass for a day
    // without training.
    if (facts.isStart)
        return RecordFacts::tr("始まりの日: 選手が決まった日です。");
    if (!facts.boxesKept)
        return RecordFacts::tr("この日の練習は記録にありません（練習を記録する前のファイル）。");
    QStringList items;
    for (int item = 0; item < plovant::kTrainingItemCount; ++item) {
        if (facts.ticked[static_cast<std::size_t>(item)])
            items << caption(item);
    }
    if (items.isEmpty())
        return RecordFacts::tr("練習: なし");
    return RecordFacts::tr("練習: %1").arg(items.join(RecordFacts::tr("、")));
}

// What moved a stat: each ticked item's change, the all-eight extra, the floor.
QString breakdown(const plovant::DayFacts& facts, const plovant::StatChange& change)
{
    // The result is empty when nothing moved the stat, and both callers test for that to drop the
    // extra row or the brackets. It is plain text, captions included.
    QStringList parts;
    for (int item = 0; item < plovant::kTrainingItemCount; ++item) {
        const std::int32_t by = change.byItem[static_cast<std::size_t>(item)];
        // A ticked item that leaves this stat alone is passed over, so the list names causes and
        // not the whole day's training.
        if (facts.ticked[static_cast<std::size_t>(item)] && by != 0)
            parts << RecordFacts::tr("%1 %2").arg(caption(item), signedNumber(by));
    }
    if (change.allItemsExtra != 0)
        parts << RecordFacts::tr("全8項目 %1").arg(signedNumber(change.allItemsExtra));
    if (change.clampedAway != 0)
        parts << RecordFacts::tr("0で止まる %1").arg(signedNumber(change.clampedAway));
    return parts.join(RecordFacts::tr("、"));
}

QString messagesText(const plovant::DayFacts& facts)
{
    QStringList lines;
    // Each message is escaped before the join, so that the line-break tag between the two
    // survives. With both empty the result is empty, and the caller then leaves out the heading
    // too.
    if (!facts.mes1.empty())
        lines << shownMessage(facts.mes1).toHtmlEscaped();
    if (!facts.mes2.empty())
        lines << shownMessage(facts.mes2).toHtmlEscaped();
    return lines.join(QStringLiteral("<br>"));
}

QString statRows(const plovant::DayFacts& facts)
{
    QString rows;
    for (int stat = 0; stat < plovant::kTrainedStatCount; ++stat) {
        const plovant::StatChange& change = facts.stats[static_cast<std::size_t>(stat)];
        const QString before = change.known ? QString::number(change.before) : RecordFacts::tr("不明");
        const QString after = change.known ? QString::number(change.after) : RecordFacts::tr("不明");
        // Unknown values leave this cell empty, as does a stat that ends where it began; 40 to 46
        // gives "+6". An unmoved stat can still get a breakdown below, for instance when +5 and -5
        // cancel out.
        const QString moved = change.known && change.after != change.before ? signedNumber(change.after - change.before)
                                                                             : QString();
        rows += QStringLiteral("<tr><td>%1</td><td align=right>%2</td><td align=right>%3</td><td align=right>%4</td></tr>")
                    .arg(statName(stat), before, after, moved);
        // What moved it on a line of its own: the captions are long.
        const QString why = breakdown(facts, change);
        if (!why.isEmpty())
            rows += QStringLiteral("<tr><td></td><td colspan=3><font color=#555555>%1</font></td></tr>").arg(why.toHtmlEscaped());
    }
    return rows;
}
} // namespace

QString RecordFacts::dateText(std::int32_t dayNumber)
{
    const plovant::CalendarDay date = plovant::calendarDayOf(dayNumber);
    return tr("%1年%2月%3日").arg(date.year).arg(date.month).arg(date.day);
}

QString RecordFacts::meetTitle(plovant::MeetKind kind, std::int32_t year)
{
    return tr("%1年 %2").arg(year).arg(shownMeetName(plovant::meetOf(kind).meetName));
}

QString RecordFacts::dayHtml(const plovant::DayFacts& facts)
{
    // The ticked items arrive as plain text and are escaped here, before they join the markup.
    QString html = QStringLiteral("<p><b>%1</b><br>%2</p>").arg(dateText(facts.dayNumber), tickedText(facts).toHtmlEscaped());
    html += QStringLiteral("<table cellspacing=0 cellpadding=1><tr><th></th><th align=right>%1</th><th align=right>%2</th>"
                           "<th align=right>%3</th></tr>")
                .arg(tr("前"), tr("後"), tr("変化"));
    html += statRows(facts);
    html += QStringLiteral("</table>");
    if (facts.fatigueWarning)
        html += QStringLiteral("<p><font color=#c82a2a><b>%1</b></font></p>")
                    .arg(tr("疲労警告が出ました（疲労 %1 を超えた）").arg(plovant::kFatigueWarningLevel));
    const QString messages = messagesText(facts);
    if (!messages.isEmpty())
        html += QStringLiteral("<p>%1<br>%2</p>").arg(tr("メッセージ:"), messages);
    return html;
}

QString RecordFacts::daySpoken(const plovant::DayFacts& facts)
{
    QStringList parts{dateText(facts.dayNumber), tickedText(facts)};
    for (int stat = 0; stat < plovant::kTrainedStatCount; ++stat) {
        const plovant::StatChange& change = facts.stats[static_cast<std::size_t>(stat)];
        // Speech passes over a stat with unknown values, breakdown included, where the table keeps
        // its row and says so.
        if (!change.known)
            continue;
        const QString why = breakdown(facts, change);
        // The breakdown goes in last because chained arg calls search the text already inserted: a
        // percent sign with a digit in it could otherwise be taken for a placeholder.
        parts << (why.isEmpty() ? tr("%1 %2 から %3").arg(statName(stat)).arg(change.before).arg(change.after)
                                : tr("%1 %2 から %3（%4）").arg(statName(stat)).arg(change.before).arg(change.after).arg(why));
    }
    if (facts.fatigueWarning)
        parts << tr("疲労警告");
    // The messages stay unescaped here, since a screen reader would read entities aloud.
    if (!facts.mes1.empty())
        parts << shownMessage(facts.mes1);
    if (!facts.mes2.empty())
        parts << shownMessage(facts.mes2);
    // The separator stands between parts only, so the last sentence gets its full stop separately.
    return parts.join(tr("。")) + tr("。");
}

namespace {
QString athleteStats(const plovant::MeetFacts& facts)
{
    const plovant::LaneStart& a = facts.athlete;
    QString stamina = QString::number(a.stamina);
    // A divisor above zero means that fatigue cut the stamina, and the text then shows the stat
    // and the divisor beside the result. The division is not done here: all three numbers come
    // from the facts.
    if (facts.fatigueDivisor > 0)
        stamina = RecordFacts::tr("%1（疲労のため %2 ÷ %3）").arg(a.stamina).arg(facts.staminaStat).arg(facts.fatigueDivisor);
    // The lone percent sign in the dive line has no digit after it, so arg leaves it as it is.
    QStringList lines;
    lines << RecordFacts::tr("キック %1、ストローク %2").arg(a.kick).arg(a.stroke)
          << RecordFacts::tr("レースのスタミナ %1").arg(stamina)
          << RecordFacts::tr("潜水の長さ %1（%）").arg(a.dive)
          << RecordFacts::tr("ターン %1、フォーム %2").arg(a.turn).arg(a.form);
    return lines.join(QStringLiteral("<br>"));
}

QString resultRows(const plovant::RaceResults& results)
{
    // Turns lane-to-place into place-to-lane, so that the rows come out in order of finish. Lanes
    // 0, 1 and 2 in places 2, 3 and 1 give {2, 0, 1}: lane 2 is listed first, then 0, then 1. This
    // relies on the raced lanes holding the places 1 to lanesRaced, one each.
    std::array<int, plovant::kLaneCount> byPlace{};
    for (int lane = 0; lane < results.lanesRaced; ++lane)
        byPlace[static_cast<std::size_t>(results.lanes[static_cast<std::size_t>(lane)].place - 1)] = lane;
    QString rows;
    for (int i = 0; i < results.lanesRaced; ++i) {
        const int lane = byPlace[static_cast<std::size_t>(i)];
        const plovant::LaneResult& result = results.lanes[static_cast<std::size_t>(lane)];
        const QString who = lane == 0 ? RecordFacts::tr("◀ 選手") : RecordFacts::tr("ライバル %1").arg(lane);
        // A touch tick of 0 marks a lane that had not reached the wall, and its progress is shown
        // instead: 87 reads as 87%.
        const QString touched = result.touchTick > 0 ? RecordFacts::tr("%1 ティック").arg(result.touchTick)
                                                     : RecordFacts::tr("未着（%1%）").arg(result.progress);
        // The athlete's row in bold on the gold of a win's mark.
        const QString cell = lane == 0 ? QStringLiteral("<td align=%1 bgcolor=#ffd740><b>%2</b></td>")
                                       : QStringLiteral("<td align=%1>%2</td>");
        // The cell is a template used three times; arg returns a new string and leaves both its
        // placeholders in place for the next use.
        rows += QStringLiteral("<tr>%1%2%3</tr>")
                    .arg(cell.arg(QStringLiteral("right"), RecordFacts::tr("%1位").arg(result.place)),
                         cell.arg(QStringLiteral("left"), who), cell.arg(QStringLiteral("right"), touched));
    }
    return rows;
}
} // namespace

QString RecordFacts::meetHtml(const plovant::MeetFacts& facts)
{
    QString html = QStringLiteral("<p><b>%1</b> %2</p>")
                       .arg(meetTitle(facts.kind, facts.year).toHtmlEscaped(),
                            facts.place == 1 ? tr("1位 優勝") : tr("%1位").arg(facts.place));
    html += QStringLiteral("<p>%1<br>%2</p>")
                .arg(tr("距離 %1").arg(facts.raceLength),
                     tr("ライバルの能力 %1〜%2").arg(facts.rivalBase).arg(facts.rivalBase + plovant::kRivalSpread));
    // Without the kept set-up there are no lane values or results to show, so the text ends here
    // with the reason. The title, place, distance and rivals' range above do not depend on it.
    if (!facts.setUpKept)
        return html + QStringLiteral("<p>%1</p>").arg(tr("この大会のレースは記録にありません（レースを記録する前のファイル）。再生できません。"));
    // The athlete's lines go in unescaped because they already carry line-break tags.
    html += QStringLiteral("<p>%1<br>%2</p>").arg(tr("選手（レーン0）:"), athleteStats(facts));
    if (facts.results.rescued)
        html += QStringLiteral("<p>%1</p>").arg(tr("選手は泳ぎが止まったため、壁まで助けられました。"));
    html += QStringLiteral("<table cellspacing=0 cellpadding=1><tr><th>%1</th><th>%2</th><th>%3</th></tr>%4</table>")
                .arg(tr("順位"), tr("レーン"), tr("壁に着いた時"), resultRows(facts.results));
    return html;
}
