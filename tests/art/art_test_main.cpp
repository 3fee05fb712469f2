#include <QGuiApplication>

#include <gtest/gtest.h>

// The icon is handed out as a QIcon, whose pixmaps need a GUI application;
// the tests never open a window, so the offscreen platform will do.
int main(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
