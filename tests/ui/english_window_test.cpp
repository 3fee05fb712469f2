// The game in English, as --language=en starts it: every text the windows
// can show is translated, says what the manual's glossary says, and fits its
// place; careers are played through the main window with scripted places.

#include "career_session.h"
#include "game_language.h"
#include "game_start.h"
#include "language_start.h"
#include "main_window.h"
#include "meets.h"
#include "race_window.h"
#include "random_source.h"
#include "record_window.h"
#include "season_end.h"
#include "shared_race.h"
#include "shown_messages.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QHeaderView>
#include <QKeySequence>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QXmlStreamReader>

#include <cstdint>
#include <optional>
#include <tuple>
#include <utility>

namespace {

// The one seed for the random sources in these tests, so a career or race that fails plays out the
// same way on the next run.
constexpr std::uint32_t kSeed = 11;

bool hasJapanese(const QString& text)
{
    // The ranges take in Japanese punctuation and kana (3001 to 30ff), kanji (4e00 to 9fff) and
    // the full-width forms (ff00 to ffef). One such character is enough for a match. The
    // ideographic space U+3000 lies just before the first range and does not count.
    static const QRegularExpression japanese(QStringLiteral("[\\x{3001}-\\x{30ff}\\x{4e00}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    return text.contains(japanese);
}

// A meet's race that wins the first `wins` meets of the career and loses the
// rest, each at another place the lanes allow.
class PlacesByScript final : public plovant::MeetRace {
public:
    // Takes the number of meets to win, counted from the first race this object is asked for. The
    // count is never reset, so each career needs an object of its own.
    explicit PlacesByScript(int wins) : wins_(wins) {}
    std::int32_t raceMeet(plovant::RaceState&, const plovant::Athlete& athlete) override
    {
        const int held = held_++;
        if (held < wins_)
            return 1;
        // The remainder runs from 0 to lastLane - 1, so the place runs from 2 to lastLane + 1 and
        // is never a win. With wins_ = 3 and lastLane = 7, the fourth meet (held = 3) gives 2 + 6
        // % 7 = 8 and the fifth 2 + 7 % 7 = 2. lastLane must not be 0.
        return 2 + (held + wins_) % athlete.lastLane;
    }

private:
    int wins_;
    int held_ = 0;
};

// Whether `widget`'s text is shown whole: inside its parent and as large as
// it asks to be.
QString unfitted(const QWidget& widget)
{
    // The answer is empty when the text fits, otherwise a sentence naming the widget and what is
    // wrong. geometry() is in the parent's coordinates, which is why it is held against the
    // parent's rect() and not against the parent's own geometry().
    const QWidget* parent = widget.parentWidget();
    const QRect place = widget.geometry();
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        text = label->text();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        text = button->text();
    const QString what = widget.objectName() + QStringLiteral(" \"") + text + QStringLiteral("\"");
    if (parent != nullptr && !parent->rect().contains(place))
        return what + QStringLiteral(" lies outside its window");
    // A word-wrapped label has no single height: it depends on the width it is given, so its
    // height is asked for at the width it really has. For everything else the size hint's height
    // will do.
    const auto* label = qobject_cast<const QLabel*>(&widget);
    const int wanted = label != nullptr && label->wordWrap() ? label->heightForWidth(place.width())
                                                             : widget.sizeHint().height();
    // Wrapped labels are left out here, since they answer a narrow place with more lines; for them
    // the height check further down decides.
    if (label != nullptr && !label->wordWrap() && widget.sizeHint().width() > place.width())
        return what + QStringLiteral(" is cut off on the right");
    // A button's own size hint has the style's minimum width; its text is what must fit.
    const int textWidth = widget.fontMetrics().horizontalAdvance(QString(text).remove(QLatin1Char('&')));
    // The text was measured without its ampersands, which mark the mnemonic and take no room of
    // their own: "&Yes" is as wide as "Yes".
    if (qobject_cast<const QAbstractButton*>(&widget) != nullptr && textWidth > place.width())
        return what + QStringLiteral(" is cut off on the right");
    // A check box's designed row is a little lower than its style asks for;
    // its line of text fits all the same.
    if (label != nullptr && wanted > place.height())
        return what + QStringLiteral(" is cut off below");
    // A label's text must not run under a bar or a button beside it, which
    // would hide its end though the label itself is whole. (Labels over
    // labels are the date's design: its numbers sit in the frame's gaps.)
    if (label != nullptr && parent != nullptr && !label->wordWrap()) {
        // This is the room the text takes, not the label's whole box. A label 200 wide whose text
        // asks for 60 may reach under a button that starts 100 to its right, because only empty
        // space is covered there.
        const QRect textPlace(place.topLeft(), widget.sizeHint());
        // Only direct children of the same parent are looked at, so that all the rectangles share
        // one coordinate system and can be compared as they are.
        for (const QWidget* sibling : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const bool control = qobject_cast<const QAbstractButton*>(sibling) != nullptr
                                 || qobject_cast<const QProgressBar*>(sibling) != nullptr;
            // isVisible() is true only when the window itself is shown as well, so this check has
            // an effect only on a window already on the screen.
            if (control && sibling->isVisible() && sibling->geometry().intersects(textPlace))
                return what + QStringLiteral(" runs under ") + sibling->objectName();
        }
    }
    return {};
}

// Every label and button of the window that shows, held to its place.
QStringList unfittedTexts(const QWidget& window)
{
    // Goes through children at every depth and gathers all complaints instead of stopping at the
    // first, so one failing run names every text that needs work.
    QStringList found;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        const bool text = qobject_cast<const QLabel*>(widget) != nullptr
                          || qobject_cast<const QAbstractButton*>(widget) != nullptr;
        // isVisibleTo() asks whether the widget would show if the window did. Texts hidden on
        // purpose are skipped, and the answer does not depend on the window being shown yet.
        if (!text || !widget->isVisibleTo(&window))
            continue;
        const QString why = unfitted(*widget);
        if (!why.isEmpty())
            found << why;
    }
    return found;
}

// The message lines inside their frame and apart.
QStringList misplacedMessages(const TForm1& form)
{
    // The form must have all three widgets under these names, as they are used without a check for
    // null.
    const auto* frame = form.findChild<QWidget*>(QStringLiteral("Shape1"));
    const auto* first = form.findChild<QLabel*>(QStringLiteral("Labelmes1"));
    const auto* second = form.findChild<QLabel*>(QStringLiteral("Labelmes2"));
    QStringList found;
    for (const QLabel* line : {first, second}) {
        if (!frame->geometry().contains(line->geometry()))
            found << line->objectName() + QStringLiteral(" \"") + line->text() + QStringLiteral("\" leaves its frame");
    }
    // A line without text shows nothing, so its box may lie over the other one. Both lines need
    // text before an overlap counts.
    if (!first->text().isEmpty() && !second->text().isEmpty() && first->geometry().intersects(second->geometry()))
        found << QStringLiteral("the message lines overlap: \"%1\" / \"%2\"").arg(first->text(), second->text());
    return found;
}

// Finds a label by object name at any depth below the window. The name must be that of an existing
// QLabel, because the result is used at once.
QString labelText(const QWidget& window, const char* name)
{
    return window.findChild<QLabel*>(QString::fromLatin1(name))->text();
}

// One message element of the Qt Linguist file, with the name of the context it stands in. The type
// is empty for a finished translation; otherwise it holds the file's own word, such as
// "unfinished" or "vanished".
struct TsMessage {
    QString context;
    QString source;
    QString translation;
    QString type;
};

QList<TsMessage> readTranslation()
{
    // An unreadable file ends the whole program. An empty list would be worse: a test that only
    // loops over the messages would pass without having checked one.
    QFile file(QStringLiteral(PLOVANT_TS_FILE));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", PLOVANT_TS_FILE);
    QXmlStreamReader xml(&file);
    QList<TsMessage> messages;
    QString context;
    TsMessage message;
    // The loop leans on the order of the elements: a context's name comes before its messages, and
    // a source before its translation. The translation completes a message, so that is where it is
    // added to the list.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("message"))
            message = {context, {}, {}, {}};
        else if (xml.name() == QLatin1String("source"))
            message.source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            // The attribute has to be read before the text: readElementText() moves the reader on
            // to the closing tag, where the attributes of the opening one are gone.
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            // In its default mode readElementText() accepts plain text only. A child element, such
            // as the forms of a plural, raises an error that stops the program below.
            message.translation = xml.readElementText();
            messages << message;
        }
    }
    // atEnd() also turns true on an error, so the loop above ends quietly on a damaged file. Only
    // this check tells a complete list from one cut short.
    if (xml.hasError())
        qFatal("%s: %s", PLOVANT_TS_FILE, qPrintable(xml.errorString()));
    return messages;
}

// The glossary's terms: each line `.BR "JAPANESE" " (ENGLISH)"`, where words
// in capitals stand for the numbers and names a composed text takes (and \:
// only lets a long Japanese line break).
QList<std::pair<QString, QString>> readGlossary()
{
    QFile file(QStringLiteral(PLOVANT_MANUAL));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot read %s", PLOVANT_MANUAL);
    // The first group takes the Japanese between the quotes, the second the English without its
    // leading space and brackets. The pattern is tied to both ends of the line, so a term written
    // in any other form is not read.
    static const QRegularExpression term(QStringLiteral("^\\.BR \"([^\"]+)\" \" \\((.+)\\)\"$"));
    QList<std::pair<QString, QString>> terms;
    bool inGlossary = false;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        // Each section heading sets the flag anew, so the heading after the glossary switches it
        // off again. Terms in the same notation elsewhere in the manual are ignored.
        if (line.startsWith(QLatin1String(".SH ")))
            inGlossary = line == QLatin1String(".SH GLOSSARY");
        const QRegularExpressionMatch match = term.match(line);
        if (inGlossary && match.hasMatch())
            terms << std::pair{match.captured(1).remove(QStringLiteral("\\:")), match.captured(2)};
    }
    return terms;
}

// The glossary's text for a source of the translation: its %1, %2... as the
// capitalised words that stand in the glossary at their places.
std::optional<QString> glossaryFor(const QString& source, const QString& translation, const QString& glossaryJapanese)
{
    // The source becomes a pattern for the Japanese term. Escaping keeps brackets and dots literal
    // but also puts a backslash before the percent sign, which the argument pattern therefore
    // allows for. A source "%1位" would match the term "N位" with group a1 = "N", and the
    // translation "Place %1" would then give "Place N".
    QString pattern = QRegularExpression::escape(source);
    static const QRegularExpression argument(QStringLiteral("\\\\?%(\\d)"));
    pattern.replace(argument, QStringLiteral("(?<a\\1>[A-Z]+)"));
    const QRegularExpressionMatch match =
        QRegularExpression(QLatin1Char('^') + pattern + QLatin1Char('$')).match(glossaryJapanese);
    // No value means that the term is not this source's. The pattern covers the whole term, so a
    // source that is only part of a longer term does not match it.
    if (!match.hasMatch())
        return std::nullopt;
    QString english = translation;
    for (int n = 1; n <= 9; ++n) {
        const QString word = match.captured(QStringLiteral("a%1").arg(n));
        // arg() fills the %1 within "%%1" and leaves the first percent sign standing, so n = 3
        // looks for "%3". A number the source lacks has no group and yields an empty word. The
        // words inserted are capitals only, so they can't bring in a new placeholder.
        if (!word.isEmpty())
            english.replace(QStringLiteral("%%1").arg(n), word);
    }
    // The mnemonic's ampersand goes, because the glossary gives the words as they are read.
    return english.remove(QLatin1Char('&'));
}

} // namespace

// Qt Test runs initTestCase() first and then the other slots in the order declared, calling a slot
// with a _data partner once for each of its rows. The language set at the start holds for all of
// them, while each test that plays builds a session and a window of its own.
class EnglishWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void qtsOwnButtonsStayEnglish();
    void everySourceIsTranslated();
    void everyCoreTextIsTranslated();
    void glossaryAndTranslationAgree();
    void careerTexts_data();
    void careerTexts();
    void everyEpilogueFitsItsFrame_data();
    void everyEpilogueFitsItsFrame();
    void raceWindowTextsFit_data();
    void raceWindowTextsFit();
    void recordWindowIsInEnglish();
    void theDateAndTheStatsReadAsEnglish();
    void altAIsTheEnglishMnemonicAndPlaysOneDay();
    void theRecordTablesColumnsFit();
};

// If a check fails here, Qt Test runs none of the other slots, so nothing is measured in the wrong
// language.
void EnglishWindowTest::initTestCase()
{
    // As main() starts the game for --language=en.
    setUpApplication();
    QVERIFY(startInLanguage(GameLanguage::English));
    QCOMPARE(gameLanguage(), GameLanguage::English);
}

void EnglishWindowTest::qtsOwnButtonsStayEnglish()
{
    // Qt's Japanese catalogue is the Japanese game's alone.
    const QMessageBox question(QMessageBox::Question, QStringLiteral("PLOVANT"), QStringLiteral("?"),
                               QMessageBox::Yes | QMessageBox::No);
    // The box need not be shown, since its standard buttons have their texts as soon as they are
    // created. The ampersand is part of the text compared.
    QCOMPARE(question.button(QMessageBox::Yes)->text(), QStringLiteral("&Yes"));
    QCOMPARE(question.button(QMessageBox::No)->text(), QStringLiteral("&No"));
}

void EnglishWindowTest::everySourceIsTranslated()
{
    // A new tr() text, once lupdate has run, comes in unfinished.
    for (const TsMessage& message : readTranslation()) {
        // Entries are not filtered by type, so one marked as vanished needs an English translation
        // as well.
        const QString where = message.context + QStringLiteral(": ") + message.source;
        QVERIFY2(message.type != QLatin1String("unfinished"), qPrintable(where + QStringLiteral(" is unfinished")));
        QVERIFY2(!message.translation.isEmpty(), qPrintable(where + QStringLiteral(" has no translation")));
        QVERIFY2(!hasJapanese(message.translation), qPrintable(where + QStringLiteral(" is still Japanese")));
    }
}

void EnglishWindowTest::everyCoreTextIsTranslated()
{
    // Texts still in Japanese are collected and reported together at the end, each with the core's
    // text beside what the player would see.
    QStringList japanese;
    const auto check = [&](const std::string& text) {
        const QString shown = shownMessage(text);
        if (hasJapanese(shown))
            japanese << QString::fromStdString(text) + QStringLiteral(" -> ") + shown;
    };
    for (const char* text : {plovant::kWelcomeMessage, plovant::kHintMessage, plovant::kFatigueWarning,
                             plovant::kSelectedForJapan, plovant::kGameOver})
        check(text);
    for (const char* epilogue : plovant::kEpilogues)
        check(epilogue);
    // Every line a meet can write: the announcement, the texts of no meet and
    // a result at every place of its lanes, each made from its day's facts.
    const auto checkLine = [&](const plovant::Athlete& athlete, const plovant::DayOutcome& day) {
        const QString shown = shownLineOne(athlete, day);
        if (hasJapanese(shown))
            japanese << QString::fromStdString(athlete.mes1) + QStringLiteral(" -> ") + shown;
    };
    for (const plovant::Meet& meet : plovant::kMeets) {
        plovant::Athlete athlete;
        // The facts are those of the day before the meet, in the first of its years: a meet on
        // 7/20 is announced with day = 19. careerTexts() expects the local meet's announcement on
        // that same date.
        athlete.year = meet.years[0].year;
        athlete.month = meet.month;
        athlete.day = meet.day - 1;
        athlete.nationalTeam = 1;
        plovant::DayOutcome day;
        day.announcement = plovant::announceNextMeet(athlete);
        checkLine(athlete, day);
        if (meet.noMeetText != nullptr)
            check(meet.noMeetText);
        // These are the places PlacesByScript can give for a lost race: with lastLane = 7 they run
        // from 2 to 8. The one athlete is used for all of them, so the results are recorded on top
        // of each other.
        for (std::int32_t place = 2; place <= meet.lastLane + 1; ++place) {
            plovant::recordMeetResult(athlete, meet, place);
            day.meet = &meet;
            day.place = place;
            checkLine(athlete, day);
        }
        // A meet has two names that are translated separately, and a translation of one does not
        // cover the other.
        for (const char* name : {meet.meetName, meet.announcedName}) {
            if (hasJapanese(shownMeetName(name)))
                japanese << QString::fromUtf8(name);
        }
    }
    QVERIFY2(japanese.isEmpty(), qPrintable(japanese.join(QLatin1Char('\n'))));
}

void EnglishWindowTest::glossaryAndTranslationAgree()
{
    const QList<TsMessage> messages = readTranslation();
    const QList<std::pair<QString, QString>> terms = readGlossary();
    // If the glossary's heading or notation changed, no term would be read and the loop over the
    // terms would pass without comparing anything.
    QVERIFY(!terms.isEmpty());
    // Every term of the glossary is what the game shows for it: a message or
    // a meet always, a caption where the glossary's window shows it (the
    // chart may say a word in full that a crowded window shortens).
    for (const auto& [japanese, english] : terms) {
        QStringList shownAs;
        for (const TsMessage& message : messages) {
            // Vanished entries no longer belong to a text in the code. A source with a line break
            // can't be a glossary term, as terms are read from single lines.
            if (message.type == QLatin1String("vanished") || message.source.contains(QLatin1Char('\n')))
                continue;
            const std::optional<QString> shown = glossaryFor(message.source, message.translation, japanese);
            if (!shown)
                continue;
            // In these two contexts every match must equal the glossary. In the others a different
            // wording is only noted, and it is enough that one of the matches agrees.
            if (message.context == QLatin1String("Messages") || message.context == QLatin1String("Meets"))
                QCOMPARE(*shown, english);
            shownAs << *shown;
        }
        QVERIFY2(shownAs.contains(english), qPrintable(japanese + QStringLiteral(" is shown as: ") + shownAs.join(QStringLiteral(", "))));
    }
    // ...and every message and meet of the game is in the glossary.
    for (const TsMessage& message : messages) {
        if (message.context != QLatin1String("Messages") && message.context != QLatin1String("Meets"))
            continue;
        bool found = false;
        // Only the Japanese is looked for here. Whether the English agrees has been settled by the
        // loop above.
        for (const auto& term : terms)
            found = found || glossaryFor(message.source, message.translation, term.first).has_value();
        QVERIFY2(found, qPrintable(message.source + QStringLiteral(" is missing from the glossary")));
    }
}

void EnglishWindowTest::careerTexts_data()
{
    QTest::addColumn<int>("wins");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<bool>("allBoxes");
    QTest::addColumn<QString>("line1");
    QTest::addColumn<QString>("line2");
    // A null string equals the empty text of a label, so this stands for a message line that shows
    // nothing.
    const QString none;
    QTest::newRow("start") << 0 << 1 << 1 << 1 << false
                           << "Tick training items and advance the schedule. You can tick several."
                           << "Rest the pointer on an item to see its hint.";
    QTest::newRow("no meet yet") << 0 << 1 << 1 << 2 << false << "No meet scheduled" << none;
    QTest::newRow("a warning day") << 0 << 1 << 1 << 8 << true << "No meet scheduled" << "Fatigue is building up!!";
    QTest::newRow("the local meet ahead") << 0 << 1 << 7 << 19 << false << "Next meet on 7/20: Pekera's swimming meet"
                                          << none;
    // With no wins scripted the first race gives 2 + (0 + 0) % lastLane = 2, whatever the number
    // of lanes.
    QTest::newRow("a result") << 0 << 1 << 7 << 21 << false << "Pekera's swimming meet: place 2" << none;
    QTest::newRow("a win with selection") << 3 << 4 << 6 << 21 << false << "No meet scheduled"
                                          << "Selected for the national team";
    QTest::newRow("the Olympics ahead") << 3 << 4 << 8 << 1 << false << "Next meet on 8/15: Olympics" << none;
    QTest::newRow("the Pan-Pacific ahead") << 0 << 5 << 8 << 1 << false
                                           << "Next meet on 8/24: Pan-Pacific championship" << none;
}

void EnglishWindowTest::careerTexts()
{
    QFETCH(int, wins);
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(bool, allBoxes);
    QFETCH(QString, line1);
    QFETCH(QString, line2);
    plovant::SeededRandomSource random(kSeed);
    CareerSession session(random);
    TForm1 form(session);
    PlacesByScript places(wins);
    // The script must be in place before the first click, so that its count starts with the
    // career's first meet.
    form.session().setMeetRace(places);
    form.show();
    if (allBoxes) {
        for (QCheckBox* box : form.findChildren<QCheckBox*>())
            box->setChecked(true);
    }
    // Tuples compare by year first, then month, then day, so 2/1/1 counts as later than 1/7/21.
    // Asking for "at or past" ends the loop even if a click jumps over the date wanted; the
    // comparison after the loop then fails and shows the date reached.
    const auto reached = [&] {
        const plovant::Athlete& athlete = form.session().athlete();
        return std::tuple(athlete.year, athlete.month, athlete.day) >= std::tuple(year, month, day);
    };
    while (!reached())
        form.N1Click();
    QCOMPARE(std::tuple(form.session().athlete().year, form.session().athlete().month, form.session().athlete().day), std::tuple(year, month, day));
    QCOMPARE(labelText(form, "Labelmes1"), line1);
    QCOMPARE(labelText(form, "Labelmes2"), line2);
    // The box, the hint and the command are the ones default_language_test.cpp holds to their
    // Japanese texts.
    QCOMPARE(form.findChild<QCheckBox*>(QStringLiteral("CheckBox7"))->text(), QStringLiteral("Weight training"));
    QCOMPARE(form.findChild<QCheckBox*>(QStringLiteral("CheckBox1"))->toolTip(), QStringLiteral("Speed down, fatigue down"));
    QCOMPARE(form.menuBar()->actions().first()->text(), QStringLiteral("&Advance day"));
    const QStringList unfittedNow = unfittedTexts(form) + misplacedMessages(form);
    QVERIFY2(unfittedNow.isEmpty(), qPrintable(unfittedNow.join(QLatin1Char('\n'))));
}

void EnglishWindowTest::everyEpilogueFitsItsFrame_data()
{
    QTest::addColumn<int>("wins");
    // Both ends are included, from a career without a win to one with kMaxWins, so each number of
    // wins is played through to its own epilogue.
    for (int wins = 0; wins <= plovant::kMaxWins; ++wins)
        QTest::addRow("%d wins", wins) << wins;
}

void EnglishWindowTest::everyEpilogueFitsItsFrame()
{
    // A whole career, every text the main window shows on the way held to its place.
    QFETCH(int, wins);
    plovant::SeededRandomSource random(kSeed);
    CareerSession session(random);
    TForm1 form(session);
    PlacesByScript places(wins);
    form.session().setMeetRace(places);
    form.show();
    QStringList unfittedSeen = unfittedTexts(form);
    std::pair<std::string, std::string> shown;
    // menuEnabled turning false is the only way out of this loop; it marks the end of the career.
    while (form.session().athlete().menuEnabled) {
        form.N1Click();
        const std::pair messages(form.session().athlete().mes1, form.session().athlete().mes2);
        // The texts are measured again only when a message line has changed. A day that moves
        // nothing but the date is passed over, which spares the layout checks on most of a long
        // career.
        if (messages == shown)
            continue;
        shown = messages;
        unfittedSeen << unfittedTexts(form) << misplacedMessages(form);
    }
    // Confirms that the career had enough meets for the script; otherwise the epilogue below would
    // be the one for another number of wins.
    QCOMPARE(form.session().athlete().wins, wins);
    QCOMPARE(labelText(form, "Labelmes1"), QCoreApplication::translate("Messages", plovant::epilogueFor(wins)));
    QCOMPARE(labelText(form, "Labelmes2"), QStringLiteral("Game over"));
    // translate() gives back its source when there is no translation, so the comparison above
    // would hold for a Japanese text too. The English opening rules that out.
    QVERIFY(labelText(form, "Labelmes1").startsWith(QLatin1String("Afterwards... ")));
    unfittedSeen.removeDuplicates();
    QVERIFY2(unfittedSeen.isEmpty(), qPrintable(unfittedSeen.join(QLatin1Char('\n'))));
}

void EnglishWindowTest::raceWindowTextsFit_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("meetName");
    // The race window uses the short "Pan-Pacific", while the announcement in careerTexts_data()
    // says "Pan-Pacific championship".
    const std::pair<plovant::MeetKind, const char*> names[] = {
        {plovant::MeetKind::Local, "Pekera's swimming meet"}, {plovant::MeetKind::National, "National championship"},
        {plovant::MeetKind::Olympics, "Olympics"},           {plovant::MeetKind::World, "World championship"},
        {plovant::MeetKind::PanPacific, "Pan-Pacific"},
    };
    for (const auto& [kind, name] : names)
        QTest::newRow(name) << static_cast<int>(kind) << QString::fromUtf8(name);
}

void EnglishWindowTest::raceWindowTextsFit()
{
    QFETCH(int, kind);
    QFETCH(QString, meetName);
    const plovant::Meet& meet = plovant::meetOf(static_cast<plovant::MeetKind>(kind));
    plovant::SeededRandomSource random(kSeed);
    plovant::Athlete athlete;
    plovant::createAthlete(athlete, random);
    plovant::enterMeet(athlete, meet, meet.years[0]);
    // Set after the two calls above, so that neither can replace the short length.
    athlete.raceLength = 150000; // a few dozen ticks
    SharedRace shared;
    plovant::RaceState race;
    TForm2 window(shared, race, athlete, random, nullptr, 0);
    window.show();
    QCOMPARE(labelText(window, "Label2"), QStringLiteral("Stamina"));
    QCOMPARE(labelText(window, "Label3"), meetName);
    // The finish is checked on the very next line with no events processed in between, so this
    // call has to run the race to its end before it returns.
    window.setPace(RacePace::ToTheFinish);
    QVERIFY(window.finishShown());
    QCOMPARE(window.findChild<QAbstractButton*>(QStringLiteral("Button1"))->text(), QStringLiteral("End"));
    QStringList unfittedSeen;
    // The places are set directly, without a race for each, so one window shows every text from 1
    // to lastLane + 1.
    for (std::int32_t place = 1; place <= athlete.lastLane + 1; ++place) {
        window.showPlace(place);
        QCOMPARE(labelText(window, "Label1"), QStringLiteral("Place %1").arg(place));
        unfittedSeen << unfittedTexts(window);
    }
    unfittedSeen.removeDuplicates();
    QVERIFY2(unfittedSeen.isEmpty(), qPrintable(unfittedSeen.join(QLatin1Char('\n'))));
    window.done(0);
}

void EnglishWindowTest::recordWindowIsInEnglish()
{
    plovant::SeededRandomSource random(kSeed);
    CareerSession session(random);
    TForm1 form(session);
    PlacesByScript places(1);
    form.session().setMeetRace(places);
    // Playing on into the second year puts the first year's meets into the record. The script wins
    // the first of them, which is why row 0 reads "place 1, won".
    while (form.session().athlete().year < 2)
        form.N1Click();
    form.showRecordWindow();
    RecordWindow* record = form.recordWindow();
    QVERIFY(record != nullptr);
    QCOMPARE(record->windowTitle(), QStringLiteral("Growth record"));
    const auto* table = record->findChild<QTableWidget*>(QStringLiteral("meetTable"));
    QVERIFY(table != nullptr);
    QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("Meet"));
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("Pekera's swimming meet"));
    QCOMPARE(table->item(0, 2)->text(), QStringLiteral("place 1, won"));
    const QStringList unfittedNow = unfittedTexts(*record);
    QVERIFY2(unfittedNow.isEmpty(), qPrintable(unfittedNow.join(QLatin1Char('\n'))));
}

void EnglishWindowTest::theDateAndTheStatsReadAsEnglish()
{
    plovant::SeededRandomSource random(kSeed);
    CareerSession session(random);
    TForm1 form(session);
    PlacesByScript places(1);
    session.setMeetRace(places);
    form.show();
    // Year 10 and two-digit months and days: the row grows and stays in order.
    while (std::tuple(session.athlete().year, session.athlete().month, session.athlete().day) < std::tuple(10, 12, 28)
           && !session.career().over())
        form.N1Click();
    const plovant::Athlete& athlete = session.athlete();
    QStringList row;
    // Starting at -1 lets the first label begin at x = 0. Each later one must begin to the right
    // of the last pixel of the one before, which proves both the order and the absence of
    // overlaps.
    int right = -1;
    for (const char* name : {"Label1", "Labelyear", "dateComma", "Labelmonth", "dateSlash", "Labelday"}) {
        const QLabel* label = form.findChild<QLabel*>(QString::fromLatin1(name));
        QVERIFY2(label != nullptr, name);
        QVERIFY2(label->x() > right, name);
        right = label->geometry().right();
        row << label->text();
    }
    QCOMPARE(row, (QStringList{"Year", QString::number(athlete.year), ",", QString::number(athlete.month), "/",
                               QString::number(athlete.day)}));
    QVERIFY(right < form.findChild<QLabel*>(QStringLiteral("Labelren"))->x());
    // One word a stat, in every window and the chart.
    QCOMPARE(labelText(form, "Labeltired"), QStringLiteral("Fatigue"));
    QCOMPARE(labelText(form, "Labelstamina"), QStringLiteral("Stamina"));
    // right() is the last pixel column inside the label, x + width - 1. A caption at x = 8 may
    // thus be 40 wide (ending at 47) but not 41.
    for (const char* caption : {"Labelspeed", "Labelstamina", "Labeltecnic", "Labeltired"})
        QVERIFY2(form.findChild<QLabel*>(QString::fromLatin1(caption))->geometry().right() < 48, caption);
    for (const TsMessage& message : readTranslation()) {
        // The search minds capitals and looks at every context, so neither word may appear in any
        // window's translation.
        for (const char* word : {"Tired", "Stam."})
            QVERIFY2(!message.translation.contains(QLatin1String(word)), qPrintable(message.translation));
    }
}

// The English menu bar's item keeps A as its mnemonic: each press of Alt+A,
// as the desktop hands it to the window, is one day and lights nothing.
void EnglishWindowTest::altAIsTheEnglishMnemonicAndPlaysOneDay()
{
    plovant::SeededRandomSource random(kSeed);
    CareerSession session(random);
    TForm1 form(session);
    form.show();
    form.activateWindow();
    // Shortcuts reach only the active window, so a key sent too early would play no day.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* day = form.findChild<QAction*>(QStringLiteral("N1"));
    QCOMPARE(day->text(), QStringLiteral("&Advance day"));
    QCOMPARE(QKeySequence::mnemonic(day->text()), day->shortcut());
    auto* bar = form.findChild<QMenuBar*>(QStringLiteral("MainMenu1"));
    const std::size_t before = session.career().history().days().size();
    // Several presses show that the first leaves nothing behind that would catch the next. The
    // count must rise by exactly one each time: a key taken by both the mnemonic and the shortcut
    // would not give before + 1.
    for (std::size_t press = 1; press <= 3; ++press) {
        QTest::keyClick(form.windowHandle(), Qt::Key_A, Qt::AltModifier);
        QCOMPARE(session.career().history().days().size(), before + press);
        // A menu bar that had taken the key for itself would have an active item now.
        QCOMPARE(bar->activeAction(), nullptr);
    }
}

// Run by CTest on a screen of 1366 x 768: after a whole career every cell
// of the meets' table shows its text whole, without scrolling sideways.
void EnglishWindowTest::theRecordTablesColumnsFit()
{
    // On a smaller screen the window at its least size scrolls the table.
    if (QGuiApplication::primaryScreen()->availableGeometry().width() < 1366)
        QSKIP("for a screen of 1366 x 768 or more (CTest runs it on one)");
    plovant::SeededRandomSource random(kSeed);
    CareerSession session(random);
    TForm1 form(session);
    PlacesByScript places(13);
    session.setMeetRace(places);
    form.show();
    while (!session.career().over())
        form.N1Click();
    form.showRecordWindow();
    RecordWindow* record = form.recordWindow();
    QVERIFY(QTest::qWaitForWindowExposed(record));
    auto* table = record->findChild<QTableWidget*>(QStringLiteral("meetTable"));
    QVERIFY(table != nullptr);
    QCOMPARE(table->rowCount(), static_cast<int>(session.career().history().meets().size()));
    // Columns may settle only after some events have been processed, so the check is repeated for
    // a while. A maximum of 0 means there is nothing to scroll to.
    QTRY_COMPARE(table->horizontalScrollBar()->maximum(), 0);
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column) {
            const QTableWidgetItem* item = table->item(row, column);
            // Every cell must have an item, as it is used unchecked. The text has to be narrower
            // than its cell, not just equal: 80 pixels of text need a cell of at least 81.
            const int wide = QFontMetrics(table->font()).horizontalAdvance(item->text());
            QVERIFY2(wide < table->visualItemRect(item).width(), qPrintable(item->text()));
        }
    }
}

QTEST_MAIN(EnglishWindowTest)
#include "english_window_test.moc"
