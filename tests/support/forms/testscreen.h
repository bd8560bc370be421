#pragma once

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

namespace TestSupport {

// Puts the tests on an offscreen screen of that size, named "Small"; the
// platform's own is 800 x 600, smaller than any the program is made for,
// where windows open at the room that screen leaves. Called before the
// application is made; folder keeps the screen's description and outlives
// the application.
inline bool useOffscreenScreen(const QTemporaryDir &folder, const QSize &size)
{
    QFile config(folder.filePath(QStringLiteral("screens.json")));
    if (!folder.isValid() || size.isEmpty() || !config.open(QIODevice::WriteOnly))
        return false;
    const QByteArray json = QStringLiteral(R"({"screens": [{"name": "Small", "x": 0, "y": 0, "width": %1,)"
                                           R"( "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                                .arg(size.width())
                                .arg(size.height())
                                .toUtf8();
    if (config.write(json) != json.size())
        return false;
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config.fileName()));
    return true;
}

} // namespace TestSupport

// QTEST_MAIN for a window test that runs on an offscreen screen of that size.
#define PURVEXA_TEST_MAIN_ON_SCREEN(TestObject, screenSize)                                                        \
    int main(int argc, char **argv)                                                                                \
    {                                                                                                              \
        QTemporaryDir screens;                                                                                     \
        if (!TestSupport::useOffscreenScreen(screens, screenSize))                                                 \
            return 1;                                                                                              \
        QApplication app(argc, argv);                                                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                   \
        TestObject test;                                                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                 \
        return QTest::qExec(&test, argc, argv);                                                                    \
    }
