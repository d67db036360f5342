#pragma once

#include <QApplication>
#include <QTest>

namespace PendrelTest {

// Makes the process hermetic before any Qt object exists: offscreen platform,
// UTC, and a fresh temporary directory that becomes HOME, XDG_CONFIG_HOME,
// PENDREL_APP_DIR and the working directory. Returns that directory.
QString prepareEnvironment();

// The temporary directory made by prepareEnvironment().
QString sandboxDirectory();

} // namespace PendrelTest

// Like QTEST_MAIN, with the hermetic environment above.
#define PENDREL_TEST_MAIN(TestObject)                                                              \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        PendrelTest::prepareEnvironment();                                                         \
        QApplication app(argc, argv);                                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }

// Like PENDREL_TEST_MAIN, without a Qt application object: for tests whose
// code under test builds its own (the start routine).
#define PENDREL_TEST_APPLESS_MAIN(TestObject)                                                      \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        PendrelTest::prepareEnvironment();                                                         \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
