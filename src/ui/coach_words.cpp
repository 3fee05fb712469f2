/*
 * Puts a training plan into words: the boxes to tick every day, then each date on which they
 * change. A candidate plan is first turned into dated lines, which then take the same path as a
 * plan that already has them.
 */
#include "coach_words.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// The boxes' captions, as the main window shows them.
constexpr const char* kCaptions[plovant::kTrainingItemCount] = {
    QT_TRANSLATE_NOOP("TForm1", "ランニング"),   QT_TRANSLATE_NOOP("TForm1", "休養"),
    QT_TRANSLATE_NOOP("TForm1", "ターン練習"),   QT_TRANSLATE_NOOP("TForm1", "キック練習"),
    QT_TRANSLATE_NOOP("TForm1", "クロール練習"), QT_TRANSLATE_NOOP("TForm1", "潜水練習"),
    QT_TRANSLATE_NOOP("TForm1", "フォーム練習"), QT_TRANSLATE_NOOP("TForm1", "ウェイトトレーニング"),
};

// Rest last, as a coach says it: what to train, and rest beside it.
QString itemsOf(const plovant::TrainingSelection& boxes)
{
    QStringList items;
    // The place of 休養 in kCaptions; the two have to change together.
    constexpr int kRest = 1;
    for (int item = 0; item < plovant::kTrainingItemCount; ++item) {
        if (boxes[item] && item != kRest)
            items << QCoreApplication::translate("TForm1", kCaptions[item]);
    }
    if (boxes[kRest])
        items << QCoreApplication::translate("TForm1", kCaptions[kRest]);
    if (items.isEmpty())
        return QCoreApplication::translate("CoachWords", "練習なし");
    const QString joined = items.join(QCoreApplication::translate("CoachWords", "・"));
    // Boxes 0 and 1 give ランニング・休養, box 1 alone 休養のみ.
    return items.size() == 1 ? QCoreApplication::translate("CoachWords", "%1のみ").arg(joined) : joined;
}

} // namespace

QString gameDate(const plovant::CalendarDay& day)
{
    return QCoreApplication::translate("RecordWindow", "%1年%2月%3日").arg(day.year).arg(day.month).arg(day.day);
}

QString planInWords(const std::vector<plovant::CalendarDay>& starts, const plovant::CandidatePlan& plan)
{
    // Phases pair with starts by index, and the shorter list ends the loop. A phase with the same
    // boxes as the one before adds no line: boxes A, A, B give two lines, the second dated from
    // the third start.
    std::vector<plovant::PlanLine> phases;
    for (std::size_t i = 0; i < plan.phases.size() && i < starts.size(); ++i) {
        const plovant::TrainingSelection boxes = plovant::boxesOfMask(plan.phases[i]);
        if (phases.empty() || phases.back().boxes != boxes)
            phases.push_back({starts[i], boxes});
    }
    QString words = planInWords(phases);
    if (plan.restWhenWarned)
        words += QCoreApplication::translate("CoachWords", "（疲労の警告が出る日は休養を入れる）");
    return words;
}

QString planInWords(const std::vector<plovant::PlanLine>& lines)
{
    if (lines.empty())
        return QCoreApplication::translate("CoachWords", "練習なし");
    // The first line's own date is left out; only the later ones name the day they begin.
    QString words = QCoreApplication::translate("CoachWords", "%1を毎日").arg(itemsOf(lines.front().boxes));
    for (std::size_t i = 1; i < lines.size(); ++i)
        words += QCoreApplication::translate("CoachWords", "、%1からは%2").arg(gameDate(lines[i].from), itemsOf(lines[i].boxes));
    return words;
}
