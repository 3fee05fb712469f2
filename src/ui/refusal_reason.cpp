/*
 * Turns a refusal of a career file into one translated Japanese sentence for the player. The kinds
 * of refusal are shared out among several switch functions, each answering the kinds it knows and
 * giving an empty string for the others. refusalReason() asks them in turn and ends at
 * fileReason(), whose default text catches whatever is left. The meaning of number, low, high and
 * value in a Refusal changes with its kind, so each case has to read them as the code that reports
 * that kind fills them in. Nothing here keeps state between calls.
 */
#include "refusal_reason.h"

#include "career_file_names.h"
#include "failure_reason.h"
#include "meets.h"
#include "shown_messages.h"

#include <QCoreApplication>

namespace {

using plovant::careerfile::Refusal;
using plovant::careerfile::RefusalKind;

// Takes a day number, not a date, so number, low and high may go through here only for the kinds
// that put days in them.
QString dateOf(std::int64_t dayNumber)
{
    return QString::fromStdString(plovant::careerfile::dateText(dayNumber));
}

QString field(const Refusal& r)
{
    return QString::fromStdString(r.field);
}

// What this text is depends on the kind: often the refused value itself, but for
// DisagreesWithTheRace what the field was compared with, and for NotAsTheRulesLeaveIt what the
// field should follow from.
QString value(const Refusal& r)
{
    return QString::fromStdString(r.value);
}

// The meet as the game names it, 「ぺけらの水泳大会」.
QString meetName(const Refusal& r)
{
    // Checked before the cast, so that meetOf() is asked only about kinds from 0 to kMeetKindCount
    // - 1. Outside that range the name is empty and the sentence is shown without it.
    if (r.meet < 0 || r.meet >= plovant::kMeetKindCount)
        return QString();
    return shownMeetName(plovant::meetOf(static_cast<plovant::MeetKind>(r.meet)).meetName);
}

// The refusals of the file as a whole, which name no field.
QString fileReason(const Refusal& r)
{
    // In these cases r.number is a byte position in the file and r.high the limit that was passed.
    // The context and texts are written out as literals in each call, since Qt's lupdate collects
    // them from the source.
    switch (r.kind) {
    case RefusalKind::ReadFailed:
        return readFailureReason(r.systemError);
    case RefusalKind::IsFolder:
        return QCoreApplication::translate("RefusalReason", "フォルダはキャリアのファイルではありません");
    case RefusalKind::NotRegularFile:
        return QCoreApplication::translate("RefusalReason", "ふつうのファイルではありません（パイプか装置です）");
    case RefusalKind::FileTooLarge:
    case RefusalKind::LargerThanACareer:
        return QCoreApplication::translate("RefusalReason", "キャリアのファイルにしては大きすぎます（%1 バイトまで）").arg(r.high);
    case RefusalKind::Empty:
        return QCoreApplication::translate("RefusalReason", "ファイルが空です");
    case RefusalKind::NotUtf8:
        return QCoreApplication::translate("RefusalReason", "UTF-8 の文字ではありません（%1 バイト目）").arg(r.number);
    case RefusalKind::NestedTooDeep:
        return QCoreApplication::translate("RefusalReason", "キャリアのファイルではありません: 入れ子が深すぎます（%1 段まで）").arg(r.high);
    case RefusalKind::TooManyFields:
        return QCoreApplication::translate("RefusalReason", "キャリアのファイルではありません: 項目が多すぎます（%1 個まで）").arg(r.high);
    case RefusalKind::EndsEarly:
        return QCoreApplication::translate("RefusalReason", "ファイルが途中で切れています");
    case RefusalKind::NotJson:
        return QCoreApplication::translate("RefusalReason", "JSON として読めません（%1 バイト目）").arg(r.number);
    case RefusalKind::SomethingFollows:
        return QCoreApplication::translate("RefusalReason", "キャリアのあとに余分なものがあります（%1 バイト目）").arg(r.number);
    case RefusalKind::NotACareerFile:
        return QCoreApplication::translate("RefusalReason", "PLOVANT のキャリアのファイルではありません");
    case RefusalKind::VersionNotWhole:
        return QCoreApplication::translate("RefusalReason", "形式の版が整数ではありません");
    case RefusalKind::VersionNewer:
        // Here r.value is the version the file states, and r.high the newest one this game reads.
        return QCoreApplication::translate("RefusalReason", "形式の版 %1 は新しい PLOVANT のものです（この PLOVANT が読むのは版 %2 まで）").arg(value(r)).arg(r.high);
    case RefusalKind::VersionUnknown:
        return QCoreApplication::translate("RefusalReason", "形式の版 %1 はありません").arg(value(r));
    case RefusalKind::Unreadable:
        return QCoreApplication::translate("RefusalReason", "ファイルを読めませんでした");
    // Reached also by a kind that no function has a case for, so a kind added without a sentence
    // of its own is shown as this general one.
    default:
        return QCoreApplication::translate("RefusalReason", "キャリアのファイルではありません");
    }
}

// A field's shape: present, of its type, within its bounds.
QString shapeReason(const Refusal& r)
{
    switch (r.kind) {
    // A number can be too large before it is known which field it belongs to. Without a field the
    // byte position stands in: r.number 120 gives "120 バイト目の数が大きすぎて扱えません".
    case RefusalKind::NumberTooLarge:
        if (!r.field.empty())
            return QCoreApplication::translate("RefusalReason", "%1: %2 は大きすぎて扱えません").arg(field(r), value(r));
        return QCoreApplication::translate("RefusalReason", "%1 バイト目の数が大きすぎて扱えません").arg(r.number);
    case RefusalKind::DuplicateKey:
        return QCoreApplication::translate("RefusalReason", "%1 が二度あります").arg(field(r));
    case RefusalKind::NotAnObject:
        // An empty field means the outermost value of the file is not an object, so the word for
        // "file" takes the place of the field's name.
        return QCoreApplication::translate("RefusalReason", "%1 がオブジェクトではありません").arg(r.field.empty() ? QCoreApplication::translate("RefusalReason", "ファイル") : field(r));
    case RefusalKind::Missing:
        return QCoreApplication::translate("RefusalReason", "%1 がありません").arg(field(r));
    case RefusalKind::NotAField:
        return QCoreApplication::translate("RefusalReason", "%1 はキャリアのファイルの項目ではありません").arg(field(r));
    case RefusalKind::NotWholeNumber:
        return QCoreApplication::translate("RefusalReason", "%1 が整数ではありません").arg(field(r));
    case RefusalKind::NotTrueOrFalse:
        return QCoreApplication::translate("RefusalReason", "%1 が true でも false でもありません").arg(field(r));
    case RefusalKind::NotText:
        return QCoreApplication::translate("RefusalReason", "%1 が文字列ではありません").arg(field(r));
    case RefusalKind::NotAList:
        return QCoreApplication::translate("RefusalReason", "%1 が配列ではありません").arg(field(r));
    case RefusalKind::TextTooLong:
        return QCoreApplication::translate("RefusalReason", "%1 が長すぎます（%2 バイトまで）").arg(field(r)).arg(r.high);
    case RefusalKind::ControlCharacter:
        return QCoreApplication::translate("RefusalReason", "%1 に制御文字があります").arg(field(r));
    case RefusalKind::WrongEntryCount:
        // Equal bounds mean one exact count. With low and high both 8 and number 7 the text asks
        // for 8; with low 1 and high 8 it gives the range. Each chained arg() fills the lowest
        // marker left, so the calls must keep the order %1 to %4.
        if (r.low == r.high)
            return QCoreApplication::translate("RefusalReason", "%1 の数が %2 個です（%3 個のはずです）").arg(field(r)).arg(r.number).arg(r.low);
        return QCoreApplication::translate("RefusalReason", "%1 の数が %2 個です（%3 から %4 個のはずです）").arg(field(r)).arg(r.number).arg(r.low).arg(r.high);
    case RefusalKind::Outside32Bits:
        // The value is shown from its text, so it need not fit any integer type to be told.
        return QCoreApplication::translate("RefusalReason", "%1: %2 は 32 ビットに収まりません").arg(field(r), value(r));
    case RefusalKind::BelowMinimum:
        return QCoreApplication::translate("RefusalReason", "%1: %2 は下限の %3 を下回っています").arg(field(r), value(r)).arg(r.low);
    case RefusalKind::AboveMaximum:
        return QCoreApplication::translate("RefusalReason", "%1: %2 は上限の %3 を超えています").arg(field(r), value(r)).arg(r.high);
    default:
        return QString();
    }
}

// What the rules of the game say against a value.
QString ruleReason(const Refusal& r)
{
    switch (r.kind) {
    case RefusalKind::AfterTheEnd:
        // The refused day comes from the refusal, but the end of the career from the game's own
        // constant.
        return QCoreApplication::translate("RefusalReason", "%1: %2 はキャリアの終わり（%3）より後です").arg(field(r), dateOf(r.number), dateOf(plovant::kCareerEndDayNumber));
    case RefusalKind::NotAMeetsLastLane:
        return QCoreApplication::translate("RefusalReason", "%1: %2 はどの大会の最後のレーンでもありません").arg(field(r)).arg(r.number);
    case RefusalKind::NotAMeetsRaceLength:
        return QCoreApplication::translate("RefusalReason", "%1: %2 はどの大会のレースの長さでもありません").arg(field(r)).arg(r.number);
    case RefusalKind::NotAMeetsStrength:
        return QCoreApplication::translate("RefusalReason", "%1: %2 はどの大会の強さでもありません").arg(field(r)).arg(r.number);
    case RefusalKind::NotAMeetsName:
        return QCoreApplication::translate("RefusalReason", "%1 は大会の名前ではありません").arg(field(r));
    case RefusalKind::MenuOnAfterTheEnd:
        return QCoreApplication::translate("RefusalReason", "%1 がキャリアの終わりのあとも true です").arg(field(r));
    case RefusalKind::MenuOffBeforeTheEnd:
        return QCoreApplication::translate("RefusalReason", "%1 がキャリアの終わりの前に false です").arg(field(r));
    case RefusalKind::HistoryNotFromTheStart:
        return QCoreApplication::translate("RefusalReason", "%1: 記録が最初の日（1/1/1）からでなく %2 から始まっています").arg(field(r), dateOf(r.number));
    // r.number is the day found and r.low the day it was found after. The history must go on day
    // by day, so day 7 straight after day 5 is told here with both dates.
    case RefusalKind::HistoryOutOfOrder:
        return QCoreApplication::translate("RefusalReason", "%1: %2 は %3 の次の日ではありません").arg(field(r), dateOf(r.number), dateOf(r.low));
    case RefusalKind::HistoryShortOfTheDate:
        // r.number is the history's last day and r.high the date the record states; the two have
        // to agree.
        return QCoreApplication::translate("RefusalReason", "%1 が %2 で終わっています（記録の日付は %3）").arg(field(r), dateOf(r.number), dateOf(r.high));
    case RefusalKind::NotASeed:
        return QCoreApplication::translate("RefusalReason", "%1 が 0 から 4294967295 の整数ではありません").arg(field(r));
    case RefusalKind::NotAGenerator:
        return QCoreApplication::translate("RefusalReason", "%1 が std::mt19937 の状態ではありません").arg(field(r));
    case RefusalKind::DisagreesWithTheRace:
        return QCoreApplication::translate("RefusalReason", "%1 が %2 と違います（大会はどちらも同じにします）").arg(field(r), value(r));
    default:
        return QString();
    }
}

// What the calendar of meets says against the history.
QString meetReason(const Refusal& r)
{
    switch (r.kind) {
    // The braces give the list its own scope; without them the later case labels would jump past
    // its initialization, which C++ does not allow. Built from kMeetKeys, the keys shown follow
    // that table when it changes.
    case RefusalKind::NotAMeet: {
        QStringList keys;
        for (const plovant::careerfile::MeetKey& key : plovant::careerfile::kMeetKeys)
            keys << QString::fromLatin1(key.key);
        return QCoreApplication::translate("RefusalReason", "%1 は大会ではありません（%2）").arg(field(r), keys.join(QStringLiteral(", ")));
    }
    case RefusalKind::MeetNotHeldThatYear:
        // r.number is the year of the career, counted as the player sees it, not a day number.
        return QCoreApplication::translate("RefusalReason", "%1: %2は %3 年目には開かれません").arg(field(r), meetName(r)).arg(r.number);
    case RefusalKind::MeetsOutOfOrder:
        return QCoreApplication::translate("RefusalReason", "%1: 大会が開かれた順に並んでいません").arg(field(r));
    case RefusalKind::MeetAfterTheDate:
        return QCoreApplication::translate("RefusalReason", "%1: 大会が記録の日付より後です").arg(field(r));
    case RefusalKind::MoreWinsThanMeets:
        // r.number counts the wins and r.high the meets held, so 3 wins in 2 meets is told as 優勝 3
        // 回 against 2 回.
        return QCoreApplication::translate("RefusalReason", "%1: 優勝 %2 回ですが、大会は %3 回です").arg(field(r)).arg(r.number).arg(r.high);
    default:
        return QString();
    }
}

// The record's own fields, which only play writes.
QString recordReason(const Refusal& r)
{
    switch (r.kind) {
    case RefusalKind::NotBoxes:
        // A negative number means the value as a whole is not a list of eight zeros and ones.
        // Otherwise it is the index of the one bad entry: 3 is shown as the field's name followed
        // by [3].
        if (r.number < 0)
            return QCoreApplication::translate("RefusalReason", "%1 が 0 か 1 の八つの練習ではありません").arg(field(r));
        return QCoreApplication::translate("RefusalReason", "%1[%2] が 0 でも 1 でもありません").arg(field(r)).arg(r.number);
    case RefusalKind::BoxesNotAsPlayed:
        return QCoreApplication::translate("RefusalReason", "%1 の練習では、前の日から %2 になりません").arg(field(r), value(r));
    case RefusalKind::SetUpNotAsTheRules:
        // With equal bounds there is just one right value and no range to tell; otherwise the
        // range allowed is shown, as in 7 against 2 to 5.
        if (r.low == r.high)
            return QCoreApplication::translate("RefusalReason", "%1: %2 は大会のレースの設定から決まる値ではありません").arg(field(r)).arg(r.number);
        return QCoreApplication::translate("RefusalReason", "%1: %2 は大会のレースの設定の範囲（%3 から %4）の外です").arg(field(r)).arg(r.number).arg(r.low).arg(r.high);
    // r.number is the day of a race whose day the history does not hold.
    case RefusalKind::RaceWithoutItsMeetsDay:
        return QCoreApplication::translate("RefusalReason", "%1: 記録にない日 %2 の大会のレースです").arg(field(r), dateOf(r.number));
    default:
        return QString();
    }
}

// Values that no play reaches.
QString reachReason(const Refusal& r)
{
    switch (r.kind) {
    case RefusalKind::StatOutOfReach:
        return QCoreApplication::translate("RefusalReason", "%1: %2 は 10 年の練習で届く範囲（%3 から %4）の外です").arg(field(r)).arg(r.number).arg(r.low).arg(r.high);
    case RefusalKind::NotAMessageOfTheGame:
        return QCoreApplication::translate("RefusalReason", "%1 はゲームが書くメッセージではありません").arg(field(r));
    case RefusalKind::PlaceBeyondTheLanes:
        // r.high is the number of lanes, which is also the last possible place: 9th in a meet of 8
        // lanes is refused.
        return QCoreApplication::translate("RefusalReason", "%1: %2 位ですが、大会のレーンは %3 です").arg(field(r)).arg(r.number).arg(r.high);
    case RefusalKind::MeetMissing:
        return QCoreApplication::translate("RefusalReason", "%1: %2 年目の%3がありません").arg(field(r)).arg(r.number).arg(meetName(r));
    case RefusalKind::NotAsTheRulesLeaveIt:
        // The refused value is r.number here, while r.value tells what it should have followed
        // from.
        return QCoreApplication::translate("RefusalReason", "%1: %2 は %3 から決まる値ではありません").arg(field(r)).arg(r.number).arg(value(r));
    case RefusalKind::MeetDayKept:
        // All three texts go into one arg() call, so a percent marker inside the field's name is
        // not filled in by a later one.
        return QCoreApplication::translate("RefusalReason", "%1 に%2の日 %3 があります（大会は二日かかります）").arg(field(r), meetName(r), dateOf(r.number));
    case RefusalKind::NotTheLastMeets:
        return QCoreApplication::translate("RefusalReason", "%1 が記録の最後の大会と合いません").arg(field(r));
    default:
        // recordReason() is reached only through here, not from the loop in refusalReason(). Its
        // empty string for an unknown kind is passed on, which keeps the search going.
        return recordReason(r);
    }
}

} // namespace

QString refusalReason(const Refusal& refusal)
{
    // An empty string means "not my kind", so a case in these functions must never give an empty
    // text for a kind it handles. No kind has a case in two of them, so their order among
    // themselves does not change the answer. fileReason() has to stay outside and last, because
    // its default answers any kind and would hide the others.
    for (const auto reason : {shapeReason, ruleReason, meetReason, reachReason}) {
        const QString text = reason(refusal);
        if (!text.isEmpty())
            return text;
    }
    return fileReason(refusal);
}
