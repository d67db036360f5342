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

// The tests of one folder share one program, the folder's test runner: each
// test registers its entry under its name, and the runner's first argument
// picks the one to run (tests/support/TestRunnerMain.cpp).
using TestEntry = int (*)(int argc, char *argv[]);
bool registerTest(const char *name, TestEntry entry);
TestEntry registeredTest(const char *name);
QStringList registeredTestNames();

} // namespace PendrelTest

// The entry point of a test, written `PENDREL_TEST_ENTRY(int argc, char *argv[])
// { ... }`: main() in a program of its own, or the entry a runner calls by the
// name the build gives the test (PENDREL_TEST_NAME).
#ifdef PENDREL_TEST_NAME
#define PENDREL_TEST_ENTRY                                                                         \
    static int pendrelTestEntry(int argc, char *argv[]);                                           \
    [[maybe_unused]] static const bool pendrelTestRegistered                                       \
        = PendrelTest::registerTest(PENDREL_TEST_NAME, &pendrelTestEntry);                         \
    static int pendrelTestEntry
#else
#define PENDREL_TEST_ENTRY int main
#endif

// Like QTEST_MAIN, with the hermetic environment above.
#define PENDREL_TEST_MAIN(TestObject)                                                              \
    PENDREL_TEST_ENTRY(int argc, char *argv[])                                                     \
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
    PENDREL_TEST_ENTRY(int argc, char *argv[])                                                     \
    {                                                                                              \
        PendrelTest::prepareEnvironment();                                                         \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
