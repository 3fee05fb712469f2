#include "career_chart.h"

#include "growth_chart.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QString>

#include <fstream>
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

// The chart needs fonts, which need a QGuiApplication; without a display the
// offscreen platform does.
std::unique_ptr<QGuiApplication> ensureGuiApplication()
{
    if (QGuiApplication::instance() != nullptr)
        return nullptr;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "plovant-sim";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

bool writeBytes(const std::string& path, const QByteArray& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.constData(), bytes.size());
    file.close();
    return static_cast<bool>(file);
}

} // namespace

bool drawCareerChart(const CareerRecord& career, const std::string& title, const std::string& path, ChartFormat format,
                     std::string& error)
{
    const QtNotesDropped quiet;
    const std::unique_ptr<QGuiApplication> app = ensureGuiApplication();
    const QString shownTitle = QString::fromUtf8(title.c_str());
    const QByteArray bytes = format == ChartFormat::Svg ? growthChartSvg(career.history, shownTitle)
                                                        : growthChartPng(career.history, shownTitle);
    if (bytes.isEmpty() || !writeBytes(path, bytes)) {
        error = "cannot write the chart to " + path;
        return false;
    }
    return true;
}

} // namespace plovant::sim
