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
// test registers its entry under its name, the name of its source file without
// folder and extension, and the runner's first argument picks the one to run
// (tests/support/TestRunnerMain.cpp).
using TestEntry = int (*)(int argc, char *argv[]);
bool registerTest(const char *sourceFile, TestEntry entry);
TestEntry registeredTest(const char *name);
QStringList registeredTestNames();

} // namespace PendrelTest

// The entry point of a test, written `PENDREL_TEST_ENTRY(int argc, char *argv[])
// { ... }`: the entry its runner calls by the test's name. The entry's names
// are numbered so that several tests can share one translation unit (the
// runners' batched builds).
#define PENDREL_TEST_ENTRY PENDREL_TEST_ENTRY_NUMBERED(__COUNTER__)
#define PENDREL_TEST_ENTRY_NUMBERED(n) PENDREL_TEST_ENTRY_NAMED(n)
#define PENDREL_TEST_ENTRY_NAMED(n)                                                                          \
    static int pendrelTestEntry##n(int argc, char *argv[]);                                                  \
    [[maybe_unused]] static const bool pendrelTestRegistered##n                                              \
        = PendrelTest::registerTest(__FILE__, &pendrelTestEntry##n);                                         \
    static int pendrelTestEntry##n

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
