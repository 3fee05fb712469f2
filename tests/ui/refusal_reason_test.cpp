// The reasons the game gives for a refused career file and a failed write:
// in the game's language, Japanese and then English, whatever language
// the C library speaks, and with the system's name for its error.

#include "career_refusal.h"
#include "failure_reason.h"
#include "game_language.h"
#include "meets.h"
#include "output_file.h"
#include "refusal_reason.h"

#include <QTest>

#include <cerrno>
#include <clocale>

using plovant::careerfile::Refusal;
using plovant::careerfile::RefusalKind;

// Checks the exact wording of refusals and write failures in both languages. Two static tables
// hold each case with its Japanese and English text, and the _data slots feed the same table to
// the Japanese and the English test of each sort. The tests share the process-wide game language,
// so their order matters: the Japanese ones run before anything switches to English. The metatype
// declared here lets a Refusal travel through a QTest column.
Q_DECLARE_METATYPE(Refusal)

namespace {

// Members without a parameter here keep the defaults of Refusal; the helpers below start from this
// and set the one more that their kind needs.
Refusal refusal(RefusalKind kind, const char* field = "", std::int64_t number = 0, std::int64_t high = 0)
{
    Refusal r;
    r.kind = kind;
    r.field = field;
    r.number = number;
    r.high = high;
    return r;
}

Refusal failedRead(int error)
{
    Refusal r = refusal(RefusalKind::ReadFailed);
    r.systemError = error;
    return r;
}

Refusal newerVersion()
{
    // The version found goes in as the text "2", while high carries the newest version that can be
    // read, so the reason names both: version 2, reads up to 1.
    Refusal r = refusal(RefusalKind::VersionNewer, "", 0, 1);
    r.value = "2";
    return r;
}

Refusal missingMeet()
{
    // The 4 comes out as the year: "the Olympics of year 4 is missing".
    Refusal r = refusal(RefusalKind::MeetMissing, "history.meets", 4);
    r.meet = static_cast<int>(plovant::MeetKind::Olympics);
    return r;
}

} // namespace

// Qt Test runs private slots in the order they are declared, so moving an English test up would
// make the Japanese ones after it fail.
class RefusalReasonTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    // Japanese first: once the English translation is in, it stays.
    void aRefusalIsWordedInJapanese_data() { refusals(); }
    void aRefusalIsWordedInJapanese();
    void aFailedWriteIsWordedInJapanese_data() { writeFailures(); }
    void aFailedWriteIsWordedInJapanese();
    void everyKindHasWordsOfItsOwn();
    void aRefusalIsWordedInEnglish_data() { refusals(); }
    void aRefusalIsWordedInEnglish();
    void aFailedWriteIsWordedInEnglish_data() { writeFailures(); }
    void aFailedWriteIsWordedInEnglish();

private:
    static void refusals();
    static void writeFailures();
};

void RefusalReasonTest::initTestCase()
{
    // The desktop's language must not reach the reasons: a C library that
    // speaks it would word strerror so.
    std::setlocale(LC_ALL, "");
}

void RefusalReasonTest::refusals()
{
    QTest::addColumn<Refusal>("refusal");
    QTest::addColumn<QString>("japanese");
    QTest::addColumn<QString>("english");
    QTest::newRow("missing file") << failedRead(ENOENT) << "ファイルがありません（ENOENT）" << "The file does not exist (ENOENT)";
    // EBUSY has a symbol but no sentence of its own, so the general wording with the symbol is
    // expected.
    QTest::newRow("unnamed cause") << failedRead(EBUSY) << "システムのエラー EBUSY" << "System error EBUSY";
    QTest::newRow("newer version") << newerVersion()
                                   << "形式の版 2 は新しい PLOVANT のものです（この PLOVANT が読むのは版 1 まで）"
                                   << "Format version 2 is from a newer PLOVANT (this one reads up to version 1)";
    QTest::newRow("key twice") << refusal(RefusalKind::DuplicateKey, "athlete.wins") << "athlete.wins が二度あります"
                               << "athlete.wins is given twice";
    QTest::newRow("something after") << refusal(RefusalKind::SomethingFollows, "", 618001)
                                     << "キャリアのあとに余分なものがあります（618001 バイト目）"
                                     << "Something follows the career (byte 618001)";
    QTest::newRow("meet missing") << missingMeet() << "history.meets: 4 年目のオリンピックがありません"
                                  << "history.meets: the Olympics of year 4 is missing";
}

void RefusalReasonTest::writeFailures()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("japanese");
    QTest::addColumn<QString>("english");
    // The kind goes through the table as an int, which needs no metatype, and the tests cast it
    // back to the enum.
    const int system = static_cast<int>(plovant::WriteFailure::Kind::System);
    QTest::newRow("full disk") << system << ENOSPC << "ディスクに空きがありません（ENOSPC）" << "The disk is full (ENOSPC)";
    QTest::newRow("file too large") << system << EFBIG << "ファイルの大きさの上限を超えました（EFBIG）"
                                    << "The file is larger than allowed (EFBIG)";
    // A number without a known symbol is shown as it is, after "errno".
    QTest::newRow("unnamed cause") << system << 4242 << "システムのエラー errno 4242" << "System error errno 4242";
    // This kind has no system error behind it, so the 0 must not show up in the words.
    QTest::newRow("a folder") << static_cast<int>(plovant::WriteFailure::Kind::Folder) << 0 << "その名前はフォルダです"
                              << "That name is a folder";
}

void RefusalReasonTest::aRefusalIsWordedInJapanese()
{
    // QFETCH finds the column by the variable's name. The local also hides the helper function
    // refusal() here.
    QFETCH(Refusal, refusal);
    QFETCH(QString, japanese);
    QCOMPARE(refusalReason(refusal), japanese);
}

void RefusalReasonTest::aFailedWriteIsWordedInJapanese()
{
    QFETCH(int, kind);
    QFETCH(int, error);
    QFETCH(QString, japanese);
    QCOMPARE(writeFailureReason({static_cast<plovant::WriteFailure::Kind>(kind), error}), japanese);
}

void RefusalReasonTest::aRefusalIsWordedInEnglish()
{
    // The test function runs once per row, so this is called again for each one; if the switch
    // fails, QVERIFY ends the row before any words are compared.
    QVERIFY(useGameLanguage(GameLanguage::English));
    QFETCH(Refusal, refusal);
    QFETCH(QString, english);
    QCOMPARE(refusalReason(refusal), english);
}

void RefusalReasonTest::aFailedWriteIsWordedInEnglish()
{
    QVERIFY(useGameLanguage(GameLanguage::English));
    QFETCH(int, kind);
    QFETCH(int, error);
    QFETCH(QString, english);
    QCOMPARE(writeFailureReason({static_cast<plovant::WriteFailure::Kind>(kind), error}), english);
}

// No refusal falls through to the words of another, nor to none.
void RefusalReasonTest::everyKindHasWordsOfItsOwn()
{
    QSet<QString> seen;
    // This relies on Unexpected being the last enumerator and on values without gaps from 0; a
    // kind added after it would go untested.
    for (int kind = 0; kind <= static_cast<int>(RefusalKind::Unexpected); ++kind) {
        // Each kind gets the same field and zero numbers, so reasons can differ only by kind.
        const QString reason = refusalReason(refusal(static_cast<RefusalKind>(kind), "f"));
        QVERIFY2(!reason.isEmpty(), qPrintable(QString::number(kind)));
        seen.insert(reason);
    }
    // The two sizes share their words; each other kind has its own.
    QCOMPARE(seen.size(), static_cast<int>(RefusalKind::Unexpected));
}

// The moc include below is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(RefusalReasonTest)
#include "refusal_reason_test.moc"
