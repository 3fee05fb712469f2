// The game a player who asks for no language gets on a desktop set to
// English (this test's CTest entry sets LANG and LANGUAGE as such a desktop
// does): Japanese, its own texts and Qt's dialogs, as the game starts it
// without --language. The language is chosen by the command line alone.

#include "game_language.h"
#include "game_start.h"
#include "language_start.h"
#include "main_window.h"
#include "random_source.h"
#include "record_window.h"

#include <QCheckBox>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

class DefaultLanguageTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void theGameIsJapanese_data();
    void theGameIsJapanese();
};

void DefaultLanguageTest::initTestCase()
{
    // Without an English desktop this test would prove nothing.
    const QStringList desktop = QLocale::system().uiLanguages();
    QVERIFY2(!desktop.isEmpty() && desktop.constFirst().startsWith(QLatin1String("en")),
             qPrintable(desktop.join(QLatin1Char(' '))));
    // What main() does when --language is not given.
    setUpApplication();
    const std::optional<GameLanguage> asked = gameLanguageNamed(QStringLiteral("ja"));
    QVERIFY(asked);
    QVERIFY(startInLanguage(*asked));
    QCOMPARE(gameLanguage(), GameLanguage::Japanese);
}

void DefaultLanguageTest::theGameIsJapanese_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("japanese");
    QTest::newRow("the menu's first command") << "menu" << "日程進行(&A)";
    QTest::newRow("a box") << "CheckBox7" << "ウェイトトレーニング";
    QTest::newRow("a box's hint") << "CheckBox1 tip" << "スピード減\u3000疲労減";
    QTest::newRow("the warning of a tired day") << "Labelmes2 warned" << "疲労が溜まってます!!";
    QTest::newRow("the record window") << "record" << "成長の記録";
    QTest::newRow("a question's button") << "Yes" << "はい(&Y)";
}

void DefaultLanguageTest::theGameIsJapanese()
{
    QFETCH(QString, where);
    QFETCH(QString, japanese);
    plovant::SeededRandomSource random(11);
    GameStart game(random);
    TForm1& form = game.mainWindow();
    form.show();
    QString shown;
    if (where == QLatin1String("menu")) {
        shown = form.menuBar()->actions().constFirst()->text();
    } else if (where == QLatin1String("CheckBox7")) {
        shown = form.findChild<QCheckBox*>(where)->text();
    } else if (where == QLatin1String("CheckBox1 tip")) {
        shown = form.findChild<QCheckBox*>(QStringLiteral("CheckBox1"))->toolTip();
    } else if (where == QLatin1String("Labelmes2 warned")) {
        // Every box ticked tires the athlete within days.
        for (QCheckBox* box : form.findChildren<QCheckBox*>())
            box->setChecked(true);
        for (int day = 0; day < 30 && shown != japanese; ++day) {
            form.N1Click();
            shown = form.findChild<QLabel*>(QStringLiteral("Labelmes2"))->text();
        }
    } else if (where == QLatin1String("record")) {
        form.showRecordWindow();
        QVERIFY(form.recordWindow() != nullptr);
        shown = form.recordWindow()->windowTitle();
    } else {
        const QMessageBox question(QMessageBox::Question, QStringLiteral("PLOVANT"), QStringLiteral("?"),
                                   QMessageBox::Yes | QMessageBox::No);
        shown = question.button(QMessageBox::Yes)->text();
    }
    QCOMPARE(shown, japanese);
}

QTEST_MAIN(DefaultLanguageTest)
#include "default_language_test.moc"
