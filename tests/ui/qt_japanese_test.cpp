// Qt's own dialogs in Japanese once the game has loaded Qt's translations,
// and the reasons a save failed, in Japanese for the usual causes.

#include "failure_reason.h"
#include "qt_translations.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>

// Checks the Japanese wording a user meets when saving: the captions in Qt's own dialogs, and the
// text japaneseReason() makes from an error code and the system's message. initTestCase() loads
// the translations once, ahead of the other slots, and the dialog tests depend on it because the
// widgets look up their captions through the installed translators. Where a slot has a partner
// ending in _data, Qt Test fills the table from that partner and runs the slot once per row.
class QtJapaneseTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void theSaveDialogSpeaksJapanese_data();
    void theSaveDialogSpeaksJapanese();
    void aQuestionsButtonsAreJapanese();
    void aReasonNamesTheUsualCauseInJapaneseThenTheSystemsWords_data();
    void aReasonNamesTheUsualCauseInJapaneseThenTheSystemsWords();
    void aFailedFileGetsItsCauseFromWhatQtSaid_data();
    void aFailedFileGetsItsCauseFromWhatQtSaid();
};

void QtJapaneseTest::initTestCase()
{
    // When initTestCase() fails, Qt Test runs none of the test functions, so a missing translation
    // file gives this one message and not a string of wrong captions.
    QVERIFY2(installQtTranslations(), "qtbase_ja.qm, from qt6-translations-l10n");
}

void QtJapaneseTest::theSaveDialogSpeaksJapanese_data()
{
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("japanese");
    QTest::newRow("Save") << "&Save" << "保存(&S)";
    QTest::newRow("Cancel") << "Cancel" << "キャンセル";
    QTest::newRow("File name") << "File &name:" << "ファイル名(&N):";
}

void QtJapaneseTest::theSaveDialogSpeaksJapanese()
{
    QFETCH(QString, english);
    QFETCH(QString, japanese);
    QFileDialog dialog;
    // A native dialog would have no button box or labels among its children, and the lookups below
    // need both.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList texts;
    for (const QAbstractButton* button : dialog.findChild<QDialogButtonBox*>()->buttons())
        texts << button->text();
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        texts << label->text();
    // The list compares whole strings, so the mnemonic counts: 保存 without (&S) would not match.
    QVERIFY2(texts.contains(japanese), qPrintable(texts.join(QLatin1Char('|'))));
    QVERIFY2(!texts.contains(english), qPrintable(english));
}

void QtJapaneseTest::aQuestionsButtonsAreJapanese()
{
    // The save dialog's own question before it replaces a file has these.
    QMessageBox question(QMessageBox::Question, QStringLiteral("PLOVANT"), QStringLiteral("?"),
                         QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(question.button(QMessageBox::Yes)->text(), QStringLiteral("はい(&Y)"));
    QCOMPARE(question.button(QMessageBox::No)->text(), QStringLiteral("いいえ(&N)"));
}

void QtJapaneseTest::aReasonNamesTheUsualCauseInJapaneseThenTheSystemsWords_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("reason");
    QTest::newRow("disk full") << ENOSPC << "ディスクに空きがありません（words）";
    QTest::newRow("read-only") << EROFS << "読み取り専用の場所には保存できません（words）";
    QTest::newRow("no permission") << EACCES << "そこに保存する権限がありません（words）";
    QTest::newRow("not permitted") << EPERM << "そこに保存する権限がありません（words）";
    QTest::newRow("missing folder") << ENOENT << "保存先のフォルダがありません（words）";
    QTest::newRow("a file where a folder should be") << ENOTDIR << "保存先のフォルダがありません（words）";
    // With no Japanese cause for the code, the system's words come back bare, without the
    // full-width brackets.
    QTest::newRow("anything else") << EIO << "words";
    QTest::newRow("unknown") << 0 << "words";
}

void QtJapaneseTest::aReasonNamesTheUsualCauseInJapaneseThenTheSystemsWords()
{
    QFETCH(int, error);
    QFETCH(QString, reason);
    QCOMPARE(japaneseReason(error, QStringLiteral("words")), reason);
}

void QtJapaneseTest::aFailedFileGetsItsCauseFromWhatQtSaid_data()
{
    QTest::addColumn<QString>("path"); // "@DIR": a fresh folder
    QTest::addColumn<QString>("cause");
    QTest::newRow("missing folder") << "@DIR/no/such/folder/chart.png" << "保存先のフォルダがありません";
    // /dev/full opens normally and fails only when bytes reach it, so this row gets past open()
    // below.
    QTest::newRow("disk full") << "/dev/full" << "ディスクに空きがありません";
}

void QtJapaneseTest::aFailedFileGetsItsCauseFromWhatQtSaid()
{
    QFETCH(QString, path);
    QFETCH(QString, cause);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    path.replace(QStringLiteral("@DIR"), dir.path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write("picture");
        // QFile buffers writes: the 7 bytes of "picture" would sit in memory with no error set
        // until this flush sends them to the device.
        file.flush();
    }
    QVERIFY(file.error() != QFileDevice::NoError);
    const QString reason = japaneseReason(file.error(), file.errorString());
    // Only the cause and the brackets are fixed here. The system's own text can differ between
    // machines, so the next check takes it from errorString().
    QVERIFY2(reason.startsWith(cause + QStringLiteral("（")), qPrintable(reason));
    QVERIFY2(reason.endsWith(file.errorString() + QStringLiteral("）")), qPrintable(reason));
}

QTEST_MAIN(QtJapaneseTest)
#include "qt_japanese_test.moc"
