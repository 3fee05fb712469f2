#include "career_chart.h"

#include "growth_chart.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QString>

#include <memory>

namespace plovant::sim {

namespace {

// Qt's start-up notes (a missing runtime directory and the like) say nothing
// about the chart; only the sim's own one-line messages belong on stderr.
void dropQtNotes(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        qt_message_output(type, context, message);
}

class QtNotesDropped {
public:
    QtNotesDropped() : previous_(qInstallMessageHandler(dropQtNotes)) {}
    ~QtNotesDropped() { qInstallMessageHandler(previous_); }
    QtNotesDropped(const QtNotesDropped&) = delete;
    QtNotesDropped& operator=(const QtNotesDropped&) = delete;

private:
    QtMessageHandler previous_;
};

// The chart needs fonts, which need a QGuiApplication, which needs a
// platform. The offscreen one needs no display; any other named in
// QT_QPA_PLATFORM (xcb without a DISPLAY, say) would end the program as the
// application starts, after the whole career was played.
std::unique_ptr<QGuiApplication> ensureGuiApplication()
{
    if (QGuiApplication::instance() != nullptr)
        return nullptr;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "plovant-sim";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace

std::string careerChartBytes(const CareerRecord& career, const std::string& title, ChartFormat format)
{
    const QtNotesDropped quiet;
    const std::unique_ptr<QGuiApplication> app = ensureGuiApplication();
    const QString shownTitle = QString::fromUtf8(title.c_str());
    const QByteArray bytes = format == ChartFormat::Svg ? growthChartSvg(career.history, shownTitle)
                                                        : growthChartPng(career.history, shownTitle);
    return bytes.toStdString();
}

} // namespace plovant::sim
