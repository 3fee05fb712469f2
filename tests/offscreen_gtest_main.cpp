// GoogleTest executables that draw (the growth chart; plovant-sim's --chart,
// run in the test process too) need fonts, which need the application object
// that plovant-sim's main() makes for a chart, on the same offscreen platform.

#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    testing::InitGoogleTest(&argc, argv);
    char platformOption[] = "-platform";
    char platformName[] = "offscreen";
    char* qtArgv[] = {argv[0], platformOption, platformName, nullptr};
    int qtArgc = 3;
    const QGuiApplication app(qtArgc, qtArgv);
    return RUN_ALL_TESTS();
}
