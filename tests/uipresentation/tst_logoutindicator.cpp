// The logout box centred over the main window, and the update box's look.
#include "CApplication.h"
#include "CLogoutIndicator.h"
#include "CUpdateStatusDialog.h"
#include "GrabSaver.h"
#include "GuiTestMain.h"

#include <QFile>
#include <QLabel>
#include <QScopeGuard>

// Covers the placement arithmetic by itself first, then the real window in English, and last its
// texts in ten languages. The windows are really shown, because label sizes are settled once the
// layout has run.
class TestLogoutIndicator : public QObject
{
    Q_OBJECT
private slots:
    void centredOnTheWindow_data()
    {
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QRect>("expected");
        // The box is 250 x 60, so its left edge is (800 - 250) / 2 = 275 and its top edge is (600
        // - 60) / 2 = 270.
        QTest::newRow("800 x 600 at 0,0") << QRect(0, 0, 800, 600) << QRect(275, 270, 250, 60);
        // The window's own position is added: 275 + 100 = 375 and 270 + 50 = 320.
        QTest::newRow("moved") << QRect(100, 50, 800, 600) << QRect(375, 320, 250, 60);
        // The halves are rounded down: 551 / 2 gives 275 and 541 / 2 gives 270.
        QTest::newRow("odd size") << QRect(0, 0, 801, 601) << QRect(275, 270, 250, 60);
    }
    void centredOnTheWindow()
    {
        QFETCH(QRect, window);
        QFETCH(QRect, expected);
        QCOMPARE(CLogoutIndicator::placement(window), expected);
    }

    void aSeparateFramelessWindowThatDoesNotBlock()
    {
        QWidget window;
        window.setGeometry(0, 0, 800, 600);
        // The real style sheet is applied, as its fonts and margins can change sizes. Checking
        // open() keeps a missing resource from passing as an empty style.
        QFile style(QStringLiteral(":/qss/basicwidgetstyle"));
        QVERIFY(style.open(QIODevice::ReadOnly));
        window.setStyleSheet(QString::fromUtf8(style.readAll()));
        CLogoutIndicator indicator(&window);
        QCOMPARE(indicator.objectName(), QStringLiteral("m_logoutIndicator"));
        // The indicator has a parent and is still a window of its own, which lets it be placed in
        // the same coordinates as the main window's geometry.
        QVERIFY(indicator.isWindow());
        QVERIFY(indicator.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(indicator.windowModality(), Qt::NonModal);
        QVERIFY(!indicator.isVisible());
        auto *message = indicator.findChild<QLabel *>(QStringLiteral("m_logoutMessage"));
        QCOMPARE(message->text(), QStringLiteral("Please wait, logout in progress"));
        QCOMPARE(message->alignment(), Qt::AlignCenter);

        window.show();
        indicator.setGeometry(CLogoutIndicator::placement(window.geometry()));
        indicator.show();
        QVERIFY(QTest::qWaitForWindowExposed(&indicator));
        // Compared again after the window is exposed, to show that neither the layout nor the
        // platform moved or resized it.
        QCOMPARE(indicator.geometry(), CLogoutIndicator::placement(window.geometry()));
        QCOMPARE(indicator.geometry().center(), window.geometry().center());
        PendrelTest::saveGrab(&indicator, QStringLiteral("logout_indicator"));

        CUpdateStatusDialog update(&window);
        QCOMPARE(update.size(), QSize(350, 200));
        // The update box blocks the whole application while it is open, unlike the indicator.
        QCOMPARE(update.windowModality(), Qt::ApplicationModal);
        update.show();
        PendrelTest::saveGrab(&update, QStringLiteral("update_dialog"));
    }

    // Each of its words in each language, whole in the indicator shown over
    // an 800 x 600 window: words that wrap into more lines than its height
    // holds make it higher, still centred on the window.
    void itsWordsFitInEachLanguage_data()
    {
        // The number picks the text: 0 for logout, 1 for closing, 2 for waiting on schedule
        // changes and 3 for files still being written.
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("words");
        for (const char *language : {"en", "de", "fr", "es", "pt", "ru", "cz", "jp", "kr", "cn"}) {
            QTest::addRow("%s, logout", language) << QString::fromLatin1(language) << 0;
            QTest::addRow("%s, closing", language) << QString::fromLatin1(language) << 1;
            QTest::addRow("%s, schedule changes", language) << QString::fromLatin1(language) << 2;
            QTest::addRow("%s, closing with files", language) << QString::fromLatin1(language) << 3;
        }
    }
    void itsWordsFitInEachLanguage()
    {
        QFETCH(QString, language);
        QFETCH(int, words);
        // Runs on a failed check too, so the next row or test does not start in a foreign
        // language.
        const auto english = qScopeGuard([] { CApplication::loadLanguageSettings(QStringLiteral("en")); });
        // The function returns the language it loaded, so a fallback to another one fails here
        // instead of testing the wrong words.
        QCOMPARE(CApplication::loadLanguageSettings(language), language);
        QWidget window;
        window.setGeometry(0, 0, 800, 600);
        QFile style(QStringLiteral(":/qss/basicwidgetstyle"));
        QVERIFY(style.open(QIODevice::ReadOnly));
        window.setStyleSheet(QString::fromUtf8(style.readAll()));
        window.show();
        CLogoutIndicator indicator(&window);
        if (words == 3)
            indicator.setWritingFiles();
        else if (words == 2)
            indicator.setWaitingForSchedule();
        else
            indicator.setClosing(words == 1);
        // Called after the text is set, since the height depends on it. The fixed 250 x 60
        // placement would not do for texts with more lines.
        indicator.showOver(window.geometry());
        QVERIFY(QTest::qWaitForWindowExposed(&indicator));
        PendrelTest::saveGrab(&indicator, QStringLiteral("logout_indicator_%1_%2").arg(language).arg(words));
        auto *message = indicator.findChild<QLabel *>(QStringLiteral("m_logoutMessage"));
        // For a wrapping label, heightForWidth gives the height its text needs at the present
        // width. More than the label's own height would mean cut-off lines.
        QVERIFY2(message->heightForWidth(message->width()) <= message->height(),
            qPrintable(QStringLiteral("\"%1\" needs %2 px, has %3 px")
                           .arg(message->text())
                           .arg(message->heightForWidth(message->width()))
                           .arg(message->height())));
        QCOMPARE(indicator.width(), CLogoutIndicator::Width);
        QVERIFY(indicator.height() >= CLogoutIndicator::Height);
        QCOMPARE(indicator.geometry().center(), window.geometry().center());
    }
};

PENDREL_GUI_TEST_MAIN(TestLogoutIndicator)
#include "tst_logoutindicator.moc"
