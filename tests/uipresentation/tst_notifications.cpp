// Notification pop-ups over an active main window: result codes turned into
// texts, the reused pop-up without a button, the re-login pop-ups, placement
// above the bottom bar, and what happens while another window is active.
#include "CApplication.h"
#include "CBottomWidget.h"
#include "CCacheData.h"
#include "CCredentialManager.h"
#include "CErrorMessageMap.h"
#include "CErrorMessageMapManager.h"
#include "CMainWindow.h"
#include "CNotificationManager.h"
#include "CNotificationWidget.h"
#include "CRefusedRequests.h"
#include "CapturedWarnings.h"
#include "GrabSaver.h"
#include "GuiTestMain.h"
#include "TestLog.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>

namespace {

CNotificationManager *manager()
{
    return CNotificationManager::instance();
}

CNotificationWidget *persistent()
{
    return manager()->persistentNotification();
}

// Where a pop-up of that size belongs: 2 pixels inside the window's right
// edge and 2 pixels above the bottom bar.
QPoint expectedCorner(const QSize &size)
{
    const QRect window = CMainWindow::getInstance()->geometry();
    const int bottomBar = CMainWindow::getInstance()->getBottomWidget()->height();
    return QPoint(window.x() + window.width() - size.width() - 2,
                  window.y() + window.height() - size.height() - bottomBar - 2);
}


} // namespace

class TestNotifications : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        PendrelTest::startTestLog();
        CApplication::setApplicationPath(qEnvironmentVariable("PENDREL_APP_DIR"));
        CCredentialManager::getInstance()->reset();
        CApplication::m_cache = new CCacheData;

        // Without a main window nothing is shown and none is made; the
        // window made later is taken at the next notification.
        manager()->showNotification(QStringLiteral("t"), QStringLiteral("x"), false, ErrorSeverityLevel::Error);
        manager()->showNotification(QStringLiteral("t"), QStringLiteral("x"), true, ErrorSeverityLevel::Error);
        manager()->showNotificationForErrorCode(10507);
        QVERIFY(!CMainWindow::existingInstance());
        QVERIFY(!CNotificationManager::instance()->currentNotification());
        showMainWindow();
        QCOMPARE(persistent()->parentWidget(), CMainWindow::getInstance());
    }
    void cleanupTestCase()
    {
        delete CNotificationManager::instance();
        CMainWindow::destroyInstance();
        delete CApplication::m_cache;
        CApplication::m_cache = nullptr;
    }
    void init()
    {
        manager()->slotHide();
        CMainWindow::getInstance()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(CMainWindow::getInstance()));
    }

    void aResultCodeBecomesTitleAndText_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("three parts") << 10507 << "zolt " << "invalid user login - login denied";
        QTest::newRow("two parts") << 10900 << "player " << "command rejected";
        QTest::newRow("no dash: all title") << 0 << "no error" << "";
        // A code without a text still says what failed.
        QTest::newRow("unknown code, no refusal known") << 10510 << "Error 10510" << "request refused by the server";
        QTest::newRow("server text is not markup") << 10800 << "<img src=/x.png> " << "<b>bold</b>";
    }
    void aResultCodeBecomesTitleAndText()
    {
        QFETCH(int, code);
        QFETCH(QString, title);
        QFETCH(QString, text);
        CErrorMessageMap serverMap;
        CErrorInfo serverOnly;
        serverOnly.setErrorNumericalValue(10800);
        serverOnly.setErrorDescription(QStringLiteral("<img src=/x.png> - <b>bold</b>"));
        serverOnly.setErrorSeverityLevel(ErrorSeverityLevel::Critical);
        serverMap.addErrorInfo(serverOnly);
        CErrorMessageMapManager::instance()->notifyGetErrorMessageMap(0, &serverMap);
        QCoreApplication::processEvents();
        CRefusedRequests::clear();

        manager()->showNotificationForErrorCode(code);
        QVERIFY(persistent()->isVisible());
        QCOMPARE(persistent()->title(), title);
        QCOMPARE(persistent()->text(), text);
        // Always a warning, whatever the code's own severity.
        QCOMPARE(persistent()->iconPath(), QStringLiteral(":/images/iconWarning"));
        for (QLabel *label : persistent()->findChildren<QLabel *>()) {
            if (label->pixmap().isNull())
                QCOMPARE(label->textFormat(), Qt::PlainText);
        }
        if (code == 10800)
            PendrelTest::saveGrab(persistent(), QStringLiteral("notification_plain"));
    }

    // A refusal whose code neither map holds names the code and the refused
    // operation, and is logged once however many pages show it; every
    // refusal is a warning of its own.
    void anUnknownRefusalNamesItsOperationAndIsLoggedOnce()
    {
        CErrorMessageMapManager::instance()->notifyGetErrorMessageMap(0, nullptr);
        QCoreApplication::processEvents();
        CRefusedRequests::clear();
        PendrelTest::CapturedWarnings warnings;

        CRefusedRequests::note(1003, QStringLiteral("GetKdmList"));
        CRefusedRequests::note(10900, QStringLiteral("Play"));
        for (int page = 0; page < 3; ++page) {
            manager()->showNotificationForErrorCode(1003);
            QVERIFY(persistent()->isVisible());
            QCOMPARE(persistent()->title(), QStringLiteral("Error 1003"));
            QCOMPARE(persistent()->text(), QStringLiteral("request GetKdmList refused by the server"));
        }
        // The platform's own warnings (no keyboard grab offscreen) aside.
        const auto refusals = [&warnings] { return warnings.take().filter(QStringLiteral("refused")); };
        QStringList logged = refusals();
        QCOMPARE(logged.size(), 1);
        QVERIFY2(logged.first().contains(QStringLiteral("GetKdmList")) && logged.first().contains(QStringLiteral("1003")),
                 qPrintable(logged.first()));
        PendrelTest::saveGrab(persistent(), QStringLiteral("notification_unknown_code"));

        // A code with a text is no such warning.
        manager()->showNotificationForErrorCode(10900);
        QCOMPARE(refusals(), QStringList());

        // The next refusal with the same code is told again, with its own
        // operation.
        CRefusedRequests::note(1003, QStringLiteral("GetCplList"));
        manager()->showNotificationForErrorCode(1003);
        QCOMPARE(persistent()->text(), QStringLiteral("request GetCplList refused by the server"));
        logged = refusals();
        QCOMPARE(logged.size(), 1);
        QVERIFY2(logged.first().contains(QStringLiteral("GetCplList")), qPrintable(logged.first()));
    }

    // Polling answers with 1 (no connection) show nothing: the main window
    // tells the lost server once.
    void noConnectionShowsNothing()
    {
        manager()->showNotificationForErrorCode(1);
        QVERIFY(!persistent()->isVisible());
    }

    // A request of the operator whose connection dropped is told as a
    // refusal is; its refusals read as before.
    void aDroppedRequestOfTheOperatorIsShown()
    {
        manager()->showRequestFailure(1);
        QVERIFY(persistent()->isVisible());
        QCOMPARE(persistent()->title(), QStringLiteral("No answer from the server"));
        QCOMPARE(persistent()->text(),
                 QStringLiteral("The connection dropped: the request may not have been carried out."));
        QCOMPARE(persistent()->iconPath(), QStringLiteral(":/images/iconError"));
        PendrelTest::saveGrab(persistent(), QStringLiteral("notification_dropped_request"));

        manager()->slotHide();
        manager()->showRequestFailure(10507);
        QVERIFY(persistent()->isVisible());
        QCOMPARE(persistent()->title(), QStringLiteral("zolt "));
    }

    // Without a window manager the main window is never activated again
    // after a question: another window keeps the activation here. A
    // notification is shown at once, and one held back by a modal
    // question as soon as the question is gone.
    void aNotificationNeedsNoActivationOfTheWindow()
    {
        QWidget other;
        other.setGeometry(20, 20, 100, 60);
        other.show();
        other.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &other);

        manager()->showNotificationForErrorCode(10507);
        QVERIFY(persistent()->isVisible());
        manager()->slotHide();

        QDialog question(CMainWindow::getInstance());
        question.setWindowModality(Qt::ApplicationModal);
        question.open();
        QVERIFY(QTest::qWaitForWindowExposed(&question));
        manager()->showRequestFailure(1);
        QVERIFY(!persistent()->isVisible());
        question.close();
        other.activateWindow();
        QTRY_VERIFY(persistent()->isVisible());
        QCOMPARE(persistent()->title(), QStringLiteral("No answer from the server"));
        QVERIFY(QApplication::activeWindow() != CMainWindow::getInstance());
    }

    void thePersistentIconFollowsTheSeverity_data()
    {
        QTest::addColumn<int>("severity");
        QTest::addColumn<QString>("icon");
        QTest::newRow("success") << 0 << ":/images/okGreen";
        QTest::newRow("warning") << 1 << ":/images/iconWarning";
        QTest::newRow("error") << 2 << ":/images/iconError";
        QTest::newRow("maintenance") << 3 << ":/images/iconError";
        QTest::newRow("critical") << 4 << ":/images/iconError";
    }
    void thePersistentIconFollowsTheSeverity()
    {
        QFETCH(int, severity);
        QFETCH(QString, icon);
        manager()->showNotification(QStringLiteral("storage "), QStringLiteral("the RAID is degraded"), false,
                                    static_cast<ErrorSeverityLevel>(severity));
        QCOMPARE(persistent()->iconPath(), icon);
        QCOMPARE(persistent()->pos(), expectedCorner(persistent()->size()));
        QCOMPARE(persistent()->size(), QSize(320, 100));
    }

    void aNotificationDuringAModalQuestionAppearsAfterIt()
    {
        QDialog question(CMainWindow::getInstance());
        question.setWindowModality(Qt::ApplicationModal);
        question.open();
        QVERIFY(QTest::qWaitForWindowExposed(&question));
        question.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(&question));

        manager()->showNotificationForErrorCode(10507);
        QVERIFY(!persistent()->isVisible());
        QCOMPARE(persistent()->title(), QStringLiteral("zolt "));

        // Shown once the question is gone, whether or not the main window
        // is activated again.
        question.close();
        QTRY_VERIFY(persistent()->isVisible());
    }

    // Last of the pop-up tests: the pop-ups with a button change the size
    // that later notifications take.
    void reloginPopupsStackAndEachPressAsksOnce()
    {
        QSignalSpy relogin(manager(), &CNotificationManager::signalShowLoginWidget);
        manager()->showNotificationForErrorCode(10507);
        manager()->showNotification(QObject::tr("Connection failure"), QStringLiteral("Server has been disconnected."),
                                    true, ErrorSeverityLevel::Success);
        QPointer<CNotificationWidget> first = manager()->currentNotification();
        QVERIFY(first);
        QVERIFY(!persistent()->isVisible());
        manager()->showNotification(QStringLiteral("Session TimeOut"), QStringLiteral("User role has been changed."),
                                    true, ErrorSeverityLevel::Error);
        QPointer<CNotificationWidget> second = manager()->currentNotification();
        QVERIFY(second && second != first);

        QCOMPARE(first->button()->text(), QStringLiteral("Re-connect"));
        QCOMPARE(second->button()->text(), QStringLiteral("Re-login"));
        // The severity is not used: the error icon.
        QCOMPARE(first->iconPath(), QStringLiteral(":/images/iconError"));
        QCOMPARE(first->pos(), second->pos());
        QCOMPARE(second->pos(), expectedCorner(second->size()));
        QVERIFY(first->isVisible() && second->isVisible());
        PendrelTest::saveGrab(second, QStringLiteral("notification_relogin"));

        // The newest follows the window; the older stays.
        const QPoint firstPlace = first->pos();
        CMainWindow::getInstance()->move(CMainWindow::getInstance()->pos() + QPoint(-30, -20));
        manager()->updateNotificationWindow();
        QCOMPARE(second->geometry().right(), CMainWindow::getInstance()->geometry().right() - 2);
        QCOMPARE(second->pos(), expectedCorner(second->size()));
        QCOMPARE(first->pos(), firstPlace);

        // A later notification without a button takes the size of the
        // pop-up with a button.
        manager()->showNotificationForErrorCode(10900);
        QCOMPARE(persistent()->size(), second->size());

        QTest::mouseClick(first->button(), Qt::LeftButton);
        QCOMPARE(relogin.count(), 1);
        QTest::mouseClick(second->button(), Qt::LeftButton);
        QCOMPARE(relogin.count(), 2);
        QTRY_VERIFY(!first && !second);
        QVERIFY(!manager()->currentNotification());
    }

    // A text longer than the usual pop-up holds makes it taller, up to half
    // the window, never cut; it stays in its corner. With a button or
    // without, in a Latin font and a CJK one (the glyphs stand higher).
    void aLongTextIsShownWhole_data()
    {
        QTest::addColumn<bool>("withButton");
        QTest::addColumn<QString>("font");
        QTest::addColumn<int>("sentences");
        for (const bool withButton : {false, true}) {
            for (const char *font : {"", "hanwang"}) {
                for (const int sentences : {1, 2, 4}) {
                    QTest::addRow("%s, %s, %d sentences", withButton ? "button" : "no button",
                        *font ? font : "default font", sentences)
                        << withButton << QString::fromLatin1(font) << sentences;
                }
            }
        }
    }
    void aLongTextIsShownWhole()
    {
        QFETCH(bool, withButton);
        QFETCH(QString, font);
        QFETCH(int, sentences);
        const QFont before = QApplication::font();
        if (!font.isEmpty())
            QApplication::setFont(QFont(font, before.pointSize()));
        const QString sentence = font.isEmpty()
            ? QStringLiteral("The show kept at an earlier session cannot be opened, and its file is left as it is. ")
            : QStringLiteral("以前のセッションで保持されたショーは開けません。ファイルはそのまま残ります。");
        const QString text = sentence.repeated(sentences).trimmed();
        manager()->showNotification(QStringLiteral("Unsaved show"), text, withButton, ErrorSeverityLevel::Warning);
        QPointer<CNotificationWidget> notice = withButton ? manager()->currentNotification() : persistent();
        QVERIFY(notice);
        QTRY_VERIFY(notice->isVisible());
        QLabel *label = nullptr;
        for (QLabel *candidate : notice->findChildren<QLabel *>())
            if (candidate->text() == text)
                label = candidate;
        QVERIFY(label);
        const int window = CMainWindow::getInstance()->height();
        QVERIFY2(label->height() >= label->heightForWidth(label->width()),
            qPrintable(QStringLiteral("%1 px high for %2 px of text").arg(label->height()).arg(label->heightForWidth(label->width()))));
        QVERIFY(notice->height() >= 100);
        QVERIFY(notice->height() <= qMax(100, window / 2));
        if (sentences == 1)
            QCOMPARE(notice->size(), QSize(320, 100));
        QCOMPARE(notice->pos(), expectedCorner(notice->size()));
        PendrelTest::saveGrab(notice, QStringLiteral("notification_long_%1_%2_%3")
                                          .arg(withButton).arg(font.isEmpty() ? QStringLiteral("latin") : font).arg(sentences));
        QApplication::setFont(before);
        if (withButton)
            QTest::mouseClick(notice->button(), Qt::LeftButton);
        QTRY_VERIFY(!withButton || !notice);
    }


private:
    static void showMainWindow()
    {
        CMainWindow *window = CMainWindow::getInstance();
        window->setupUI(QStringLiteral(":/qss/basicwidgetstyle"));
        window->move(0, 0);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }
};

PENDREL_GUI_TEST_MAIN(TestNotifications)
#include "tst_notifications.moc"
