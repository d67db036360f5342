#pragma once

#include "PendrelTestMain.h"

class QApplication;

namespace PendrelTest {

// The family every GUI test draws with; the test main makes it the
// application font so that text widths and grabs agree on every machine.
extern const char *const kGuiTestFontFamily;

// Gives the application the look every GUI test expects: the Fusion style and
// one fixed font (DejaVu Sans, 10 pt at 96 dpi). Fails the run when the font
// is missing, since every measured width would then differ.
void prepareGuiApplication(QApplication &app);

} // namespace PendrelTest

// Like PENDREL_TEST_MAIN, for tests that lay out, measure or grab widgets.
#define PENDREL_GUI_TEST_MAIN(TestObject)                                                          \
    PENDREL_TEST_ENTRY(int argc, char *argv[])                                                     \
    {                                                                                              \
        PendrelTest::prepareEnvironment();                                                         \
        QApplication app(argc, argv);                                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        PendrelTest::prepareGuiApplication(app);                                                   \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
