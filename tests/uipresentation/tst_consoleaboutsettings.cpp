// The about and settings pages in the whole console against the simulator:
// the product rows, the certificate rows and their rights, certificates
// saved onto a temporary storage root, the language question and the
// ingest options in the settings file, and what is told when that file
// cannot be written; and the log calendar dialog.
#include "CAboutWidget.h"
#include "CApplication.h"
#include "CCentralWidget.h"
#include "CCustomComboBox.h"
#include "CCustomFileDialog.h"
#include "CLogCalendar.h"
#include "CMainWindow.h"
#include "CNotificationManager.h"
#include "CNotificationWidget.h"
#include "CSettingsSaveNotice.h"
#include "CSettingsStore.h"
#include "CSettingsWidget.h"
#include "CSimulator.h"
#include "CUtil.h"
#include "ConsoleHarness.h"
#include "FileDialogAnswerer.h"
#include "DialogTexts.h"
#include "GrabSaver.h"
#include "GuiTestMain.h"
#include "OddFiles.h"
#include "PageIndexes.h"
#include "SettingsFile.h"
#include "SettingsPageLanguages.h"
#include "TestLog.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>

#include <functional>
#include <unistd.h>

using namespace PendrelTest;

namespace {

// The CJK font files this process has mapped.
QStringList mappedCjkFontFiles()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    QStringList files;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const int path = line.indexOf('/');
        const QString file = path < 0 ? QString() : QString::fromUtf8(line.mid(path));
        if (file.contains(QLatin1String("CJK"), Qt::CaseInsensitive) && !files.contains(file))
            files << file;
    }
    return files;
}

} // namespace
using namespace smsConstants;

namespace {

const char *const Pem = "-----BEGIN CERTIFICATE-----\r\nMIIBzolt+/=\n-----END CERTIFICATE-----\n";

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString valueOf(int row)
{
    const QList<QLabel *> values = CAboutWidget::instance()->findChildren<QLabel *>(QStringLiteral("lblAttributeValue"));
    return row < values.size() ? values.at(row)->text() : QStringLiteral("<no label>");
}

QPushButton *certificateButton(int which)
{
    const QList<QPushButton *> buttons
        = CAboutWidget::instance()->findChildren<QPushButton *>(QStringLiteral("m_retrieveCertificated"));
    return which < buttons.size() ? buttons.at(which) : nullptr;
}

// The texts of the notification shown last, error or warning.
QStringList shownNotification()
{
    for (CNotificationWidget *notification : {CNotificationManager::instance()->persistentNotification(),
                                              CNotificationManager::instance()->currentNotification()}) {
        if (notification && QTest::qWaitFor([&] { return notification->isVisible(); }, 2000)) {
            QStringList texts;
            for (const QString &text : dialogTexts(notification))
                texts.append(text.trimmed());
            return texts;
        }
    }
    return {};
}

// The notifications shown while it lives, as title and text.
class CNotificationNotice
{
public:
    CNotificationNotice()
    {
        CNotificationManager::instance()->slotHide();
    }
    // The texts of the notification shown since the last call, and hides
    // it; waits up to waitMs for one (a notification comes once the main
    // window is active again), none when none came.
    QStringList taken(int waitMs = 2000)
    {
        CNotificationWidget *notification = CNotificationManager::instance()->persistentNotification();
        QCoreApplication::processEvents();
        if (!notification || !QTest::qWaitFor([&] { return notification->isVisible(); }, waitMs))
            return {};
        QStringList texts;
        for (const QString &text : dialogTexts(notification))
            texts.append(text.trimmed());
        CNotificationManager::instance()->slotHide();
        return texts;
    }
};

} // namespace

class TestConsoleAboutSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { startTestLog(); }
    void init()
    {
        writeSettingsFile({});
        CApplication::loadLanguageSettings(QStringLiteral("en"));
    }
    void cleanup()
    {
        m_console.reset();
        qunsetenv("PENDREL_STORAGE_ROOT");
        CApplication::setRestartValue(false);
        CApplication::loadLanguageSettings(QStringLiteral("en"));
    }

    // First, before any page shows a CJK text: the Settings page is made at
    // start, but its language names, each in its own script, load their
    // fonts (some megabytes for the CJK ones) only when it is shown.
    void languageNamesLoadTheirFontsWhenShown()
    {
        QVERIFY(start());
        QVERIFY(login("admin", ConsoleHarness::AdminPassword));
        QVERIFY2(mappedCjkFontFiles().isEmpty(), qPrintable(mappedCjkFontFiles().join(QLatin1Char(' '))));
        QVERIFY(showSettings());
        // Where the machine has such a font, the names shown use it.
        if (!QFontDatabase::families().filter(QStringLiteral("CJK")).isEmpty())
            QTRY_VERIFY(!mappedCjkFontFiles().isEmpty());
    }

    void productAndCertificateRowsFollowTheServer()
    {
        QVERIFY(start());
        QVERIFY(login("admin", ConsoleHarness::AdminPassword));
        QVERIFY(showAbout());
        QTRY_COMPARE(valueOf(6), QStringLiteral("SIM-TEST-1"));
        const CSimProductInformation product = m_console->sim().state().access([](CSimStateData &data) { return data.product; });
        QCOMPARE(valueOf(0), QStringLiteral("1.8.0"));
        QCOMPARE(valueOf(1), QStringLiteral("2017-10-23"));
        QCOMPARE(valueOf(2), QString::fromStdString(product.copyright));
        QCOMPARE(valueOf(3), QString::fromStdString(product.hostname));
        QCOMPARE(valueOf(4), QString::fromStdString(product.model));
        QCOMPARE(valueOf(5), QString::fromStdString(product.productName));
        QCOMPARE(valueOf(7), QString::fromStdString(product.version));
        QTRY_VERIFY(!certificateButton(0)->isHidden());
        QVERIFY(certificateButton(0)->isEnabled());
        QVERIFY(certificateButton(1)->isHidden());
        grabWindow(QStringLiteral("about-page"));

        // The immersive row follows the main status.
        m_console->sim().state().access([](CSimStateData &data) { data.mainStatus.isImmersiveSoundConfigured = true; });
        QVERIFY(refresh());
        QVERIFY(!certificateButton(1)->isHidden());
        QVERIFY(certificateButton(1)->isEnabled());
        grabWindow(QStringLiteral("about-page-immersive"));

        // Download disabled by the server: the media server row goes at
        // the next showing; the immersive row stays.
        m_console->sim().state().access(
            [](CSimStateData &data) { data.system.settings.setDownloadCertificateEnabled(false); });
        QVERIFY(m_console->click(QStringLiteral("m_btnShowCallerWidget")));
        QVERIFY(showAbout());
        QTRY_VERIFY(certificateButton(0)->isHidden());
        QVERIFY(!certificateButton(1)->isHidden());

        for (const char *language : {"de", "jp"}) {
            switchLanguage(QLatin1String(language));
            grabWindow(QStringLiteral("about-page-") + QLatin1String(language));
        }
    }

    void certificateSavedAsReceived()
    {
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkdir(QStringLiteral("usb")));
        qputenv("PENDREL_STORAGE_ROOT", root.path().toUtf8());
        const QString folder = root.path() + QStringLiteral("/usb");
        QVERIFY(start());
        setPem("zolt_id", Pem);
        QVERIFY(login("admin", ConsoleHarness::AdminPassword));
        QVERIFY(showAbout());
        QTRY_COMPARE(valueOf(6), QStringLiteral("SIM-TEST-1"));

        QString proposed;
        QVERIFY(saveCertificate(folder, QString(), "Save", [&](QWidget *dialog) { proposed = FileDialogAnswerer::fileNameEdit(dialog)->text(); }));
        QCOMPARE(proposed, QStringLiteral("Vorna_zolt_id_SIM-TEST-1.pem"));
        QCOMPARE(fileBytes(folder + QLatin1Char('/') + proposed), QByteArray(Pem));

        const struct
        {
            const char *typed;
            const char *written;
        } names[] = {{"plain", "plain.pem"}, {"upper.PEM", "upper.PEM.pem"}, {"kept.pem", "kept.pem"}};
        for (const auto &name : names) {
            QVERIFY(saveCertificate(folder, QLatin1String(name.typed), "Save"));
            QCOMPARE(fileBytes(folder + QLatin1Char('/') + QLatin1String(name.written)), QByteArray(Pem));
        }
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 4);

        // "x" names the existing "x.pem": one question, then the choice.
        QFile old(folder + QStringLiteral("/x.pem"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        QStringList question;
        QVERIFY(saveCertificate(folder, QStringLiteral("x"), "Save", {}, "No", &question));
        QVERIFY2(question.join(' ').contains(QLatin1String("x.pem")), qPrintable(question.join('|')));
        QCOMPARE(fileBytes(old.fileName()), QByteArray("old"));
        QVERIFY(saveCertificate(folder, QStringLiteral("x"), "Save", {}, "Yes"));
        QCOMPARE(fileBytes(old.fileName()), QByteArray(Pem));

        // The immersive renderer's certificate under its kind.
        setPem("immersive_sound_renderer", "immersive pem\n");
        m_console->sim().state().access([](CSimStateData &data) { data.mainStatus.isImmersiveSoundConfigured = true; });
        QVERIFY(refresh());
        QVERIFY(saveCertificate(folder, QString(), "Save", [&](QWidget *dialog) { proposed = FileDialogAnswerer::fileNameEdit(dialog)->text(); }, nullptr, nullptr, 1));
        QCOMPARE(proposed, QStringLiteral("Vorna_immersive_sound_renderer_SIM-TEST-1.pem"));
        QCOMPARE(fileBytes(folder + QLatin1Char('/') + proposed), QByteArray("immersive pem\n"));

        QVERIFY(isAbsentFromLog(QStringLiteral("MIIB")));
    }

    void serialNumberIsCleanedInTheProposedName_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("proposed");
        QTest::newRow("empty") << QString() << QStringLiteral("Vorna_zolt_id_.pem");
        QTest::newRow("path") << QStringLiteral("../x/1") << QStringLiteral("Vorna_zolt_id____x_1.pem");
    }
    void serialNumberIsCleanedInTheProposedName()
    {
        QFETCH(QString, serial);
        QFETCH(QString, proposed);
        QTemporaryDir root;
        qputenv("PENDREL_STORAGE_ROOT", root.path().toUtf8());
        QVERIFY(start());
        m_console->sim().state().access([&](CSimStateData &data) { data.product.serialNumber = serial.toStdString(); });
        QVERIFY(login("admin", ConsoleHarness::AdminPassword));
        QVERIFY(showAbout());
        QVERIFY(m_console->waitForRequest("GetProductInformation"));
        QTRY_COMPARE(valueOf(6), serial);
        QString shown;
        QVERIFY(saveCertificate(root.path(), QString(), "Save", [&](QWidget *dialog) { shown = FileDialogAnswerer::fileNameEdit(dialog)->text(); }));
        QCOMPARE(shown, proposed);
        const QStringList written = QDir(root.path()).entryList(QDir::Files);
        QCOMPARE(written, QStringList{proposed});
    }

    // A refusal, an empty certificate and a folder that cannot be written
    // each tell the operator and write nothing.
    void nothingSavedIsTold()
    {
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkdir(QStringLiteral("usb")));
        const QString folder = root.path() + QStringLiteral("/usb");
        qputenv("PENDREL_STORAGE_ROOT", root.path().toUtf8());
        QVERIFY(start());
        QVERIFY(login("admin", ConsoleHarness::AdminPassword));
        QVERIFY(showAbout());
        QTRY_VERIFY(!certificateButton(0)->isHidden());

        QVERIFY(m_console->sim().faults().add("GetCertificate", CSimFault::result(10531)));
        QVERIFY(noDialogAfterPress(QStringLiteral("certificate not found - cannot export certificate")));
        CNotificationManager::instance()->slotHide();

        setPem("zolt_id", "");
        QVERIFY(noDialogAfterPress(QStringLiteral("empty certificate received - certificate not saved")));
        CNotificationManager::instance()->slotHide();
        QVERIFY(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());

        setPem("zolt_id", Pem);
        QVERIFY(saveCertificate(folder, QString(300, QLatin1Char('n')), "Save"));
        QVERIFY(shownNotification().contains(QStringLiteral("file could not be written - certificate not saved")));
        CNotificationManager::instance()->slotHide();
        QVERIFY(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
        if (::geteuid() == 0)
            QSKIP("the super-user writes into read-only folders");
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        QVERIFY(saveCertificate(folder, QStringLiteral("r"), "Save"));
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(shownNotification().contains(QStringLiteral("file could not be written - certificate not saved")));
        QVERIFY(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    }

    // Without the right the button stays disabled; after a logout both
    // stay disabled until the next user's rights enable them.
    void buttonsFollowTheUsersRights()
    {
        QVERIFY(start());
        m_console->sim().state().access([](CSimStateData &data) { data.mainStatus.isImmersiveSoundConfigured = true; });
        QVERIFY(login("projectionist", ConsoleHarness::ProjectionistPassword));
        QVERIFY(showAbout());
        QTRY_VERIFY(!certificateButton(0)->isHidden());
        QVERIFY(!certificateButton(1)->isHidden());
        QVERIFY(!certificateButton(0)->isEnabled());
        QVERIFY(!certificateButton(1)->isEnabled());
        QVERIFY(m_console->click(QStringLiteral("m_btnShowCallerWidget")));
        QVERIFY(logout());

        QVERIFY(login("admin", ConsoleHarness::AdminPassword));
        QVERIFY(certificateButton(1)->isEnabled());
        QVERIFY(showAbout());
        QVERIFY(certificateButton(0)->isEnabled());
        QVERIFY(m_console->click(QStringLiteral("m_btnShowCallerWidget")));
        QVERIFY(logout());
        QVERIFY(!certificateButton(0)->isEnabled());
        QVERIFY(!certificateButton(1)->isEnabled());
    }

    void languageQuestion()
    {
        QVERIFY(start());
        QVERIFY(login("admin", ConsoleHarness::AdminPassword));
        QVERIFY(showSettings());
        const SettingsContent before = readSettingsFile();
        QCOMPARE(checkedLanguage(), QStringLiteral("English"));
        // Each language under its own name, in the order of the English ones.
        QStringList names;
        for (QRadioButton *button : CSettingsWidget::instance()->findChildren<QRadioButton *>())
            names.append(button->text());
        QCOMPARE(names,
            QString::fromUtf8("\u4e2d\u6587 \u010ce\u0161tina English Fran\u00e7ais Deutsch \u65e5\u672c\u8a9e "
                              "\ud55c\uad6d\uc5b4 Portugu\u00eas \u0420\u0443\u0441\u0441\u043a\u0438\u0439 Espa\u00f1ol")
                .split(QLatin1Char(' ')));

        // The language in use asks nothing.
        {
            ModalAnswerer none{QStringLiteral("Cancel")};
            languageButton(QStringLiteral("English"))->click();
            QCoreApplication::processEvents();
            QVERIFY(!none.answered());
        }
        // "Cancel" brings the selection back and writes nothing.
        {
            ModalAnswerer cancel{QStringLiteral("Cancel")};
            languageButton(QStringLiteral("Deutsch"))->click();
            QVERIFY(cancel.answered());
            QCOMPARE(cancel.title(), QStringLiteral("Restart to change language"));
            QCOMPARE(cancel.buttons(), (QStringList{QStringLiteral("Yes"), QStringLiteral("Cancel")}));
            QCOMPARE(checkedLanguage(), QStringLiteral("English"));
            QCOMPARE(readSettingsFile(), before);
            QVERIFY(!CApplication::getRestartValue());
        }
        // "Yes" saves the code and asks for the restart.
        QObject::disconnect(CSettingsWidget::instance(), &CSettingsWidget::restart, nullptr, nullptr);
        QSignalSpy restart(CSettingsWidget::instance(), &CSettingsWidget::restart);
        for (const char *name : {"Deutsch", "\u0420\u0443\u0441\u0441\u043a\u0438\u0439"}) {
            ModalAnswerer yes{QStringLiteral("Yes")};
            languageButton(QString::fromUtf8(name))->click();
            QVERIFY(yes.answered());
        }
        QCOMPARE(restart.count(), 2);
        QVERIFY(CApplication::getRestartValue());
        QCOMPARE(readSettingsFile().value(QLatin1String(CUtil::LanguageKey)), QStringLiteral("ru"));
    }

    void ingestOptionsWrittenAtOnce()
    {
        QVERIFY(start());
        // Building the page wrote the defaults, untranslated.
        SettingsContent settings = readSettingsFile();
        QCOMPARE(settings.value(QStringLiteral("Ingest-ParsingOption/MaximumFolderDepth")), QStringLiteral("10"));
        QCOMPARE(settings.value(QStringLiteral("Ingest-ParsingOption/AreMxfFilesParsed")), QStringLiteral("False"));
        QCOMPARE(settings.value(QStringLiteral("Ingest-ParsingOption/AreAssetmapSubFoldersParsed")),
                 QStringLiteral("False"));
        QVERIFY(login("admin", ConsoleHarness::AdminPassword));

        switchLanguage(QStringLiteral("de"));
        QVERIFY(showSettings());
        auto *depth = CSettingsWidget::instance()->findChild<QSpinBox *>(QStringLiteral("m_folderDepth"));
        auto *mxf = CSettingsWidget::instance()->findChild<QComboBox *>(QStringLiteral("m_mxfFilesParsed"));
        auto *assetmap = CSettingsWidget::instance()->findChild<QComboBox *>(QStringLiteral("m_assetmapSubfoldersParsed"));
        QCOMPARE(depth->value(), 10);
        const QString germanTrue = QCoreApplication::translate("QObject", "True");
        const QString germanFalse = QCoreApplication::translate("QObject", "False");
        QVERIFY(germanTrue != QLatin1String("True"));
        QCOMPARE(mxf->currentText(), germanFalse);
        QCOMPARE(assetmap->currentText(), germanFalse);
        grabWindow(QStringLiteral("settings-page-de"));

        depth->setValue(15);
        mxf->setCurrentIndex(mxf->findText(germanTrue));
        settings = readSettingsFile();
        QCOMPARE(settings.value(QStringLiteral("Ingest-ParsingOption/MaximumFolderDepth")), QStringLiteral("15"));
        QCOMPARE(settings.value(QStringLiteral("Ingest-ParsingOption/AreMxfFilesParsed")), QStringLiteral("True"));
        QCOMPARE(settings.value(QStringLiteral("Ingest-ParsingOption/AreAssetmapSubFoldersParsed")),
                 QStringLiteral("False"));
        depth->setValue(16);
        QCOMPARE(depth->value(), 15);
        depth->setValue(-1);
        QCOMPARE(depth->value(), 0);

        for (const char *language : {"en", "jp"}) {
            switchLanguage(QLatin1String(language));
            grabWindow(QStringLiteral("settings-page-") + QLatin1String(language));
        }
    }

    // A settings file the console cannot write (here a directory in its
    // place): a setting the operator chose and that is lost is told once per
    // kind of setting, not at every change; a language that could not be
    // saved does not restart the console, which would come back in the old
    // language.
    void unsavedSettingsAreTold()
    {
        QVERIFY(start());
        QVERIFY(login("admin", ConsoleHarness::AdminPassword));
        QVERIFY(showSettings());
        QVERIFY(PendrelTest::makeOddFile(PendrelTest::OddFile::Directory, CSettingsStore::filePath()));
        const auto removeOdd = qScopeGuard([] { PendrelTest::removeOddFile(CSettingsStore::filePath()); });
        m_console->window()->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), m_console->window());
        CNotificationNotice notice;

        auto *depth = CSettingsWidget::instance()->findChild<QSpinBox *>(QStringLiteral("m_folderDepth"));
        depth->setValue(12);
        QCOMPARE(notice.taken(), QStringList({"settings", "settings file could not be written - ingest settings not kept"}));
        depth->setValue(13);
        auto *mxf = CSettingsWidget::instance()->findChild<QComboBox *>(QStringLiteral("m_mxfFilesParsed"));
        mxf->setCurrentIndex(1 - mxf->currentIndex());
        // Shown at once while the main window is active.
        QCOMPARE(notice.taken(0), QStringList());

        QObject::disconnect(CSettingsWidget::instance(), &CSettingsWidget::restart, nullptr, nullptr);
        QSignalSpy restart(CSettingsWidget::instance(), &CSettingsWidget::restart);
        {
            ModalAnswerer yes{QStringLiteral("Yes")};
            languageButton(QStringLiteral("Deutsch"))->click();
            QVERIFY(yes.answered());
        }
        // The notice shows once the question has closed, whether or not the
        // main window is activated again.
        QCOMPARE(notice.taken(), QStringList({"settings", "settings file could not be written - language not changed"}));
        QCOMPARE(restart.count(), 0);
        QVERIFY(!CApplication::getRestartValue());
        QCOMPARE(checkedLanguage(), QStringLiteral("English"));

        // How the notice reads in every language, on the page where it comes.
        for (const char *language : {"en", "de", "es", "fr", "jp", "kr", "pt", "cn", "cz", "ru"}) {
            switchLanguage(QLatin1String(language));
            for (const auto setting : {CSettingsSaveNotice::Setting::Language, CSettingsSaveNotice::Setting::IngestSettings}) {
                CNotificationManager::instance()->showDescription(CSettingsSaveNotice::text(setting),
                                                                  ErrorSeverityLevel::Error);
                CNotificationWidget *shown = CNotificationManager::instance()->persistentNotification();
                QTRY_VERIFY(shown->isVisible());
                saveGrab(shown, QStringLiteral("settings-not-kept-%1-%2").arg(QLatin1String(language)).arg(int(setting)));
                CNotificationManager::instance()->slotHide();
            }
        }
    }

    void logCalendarEndsWithZero()
    {
        for (const bool ok : {true, false}) {
            CLogCalendar calendar;
            QSignalSpy chosen(&calendar, &CLogCalendar::signalCalendarOkBtnClicked);
            ModalAnswerer answer{ok ? QStringLiteral("Ok") : QStringLiteral("Cancel")};
            QCOMPARE(calendar.exec(), 0);
            QVERIFY(answer.pressed());
            QCOMPARE(chosen.count(), ok ? 1 : 0);
            if (ok)
                QCOMPARE(chosen.first().first().toDate(), QDate::currentDate());
        }
    }

private:
    // The language as the console switches it at the logout after the
    // setting changed: the top bar, the about and the settings page take
    // the new texts.
    void switchLanguage(const QString &language)
    {
        CApplication::loadLanguageSettings(language);
        emit m_console->pages()->signalApplicationLanguageSettingsChanged();
        CSettingsWidget::instance()->setWidgetText();
        CAboutWidget::instance()->setWidgetText();
    }

    // The window once the layouts have taken the new texts.
    void grabWindow(const QString &name)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        saveGrab(m_console->window(), name);
    }

    bool start()
    {
        m_console = std::make_unique<ConsoleHarness>();
        if (!m_console->started())
            qWarning() << m_console->error();
        return m_console->started();
    }

    // Logged in, with the Scheduler page made (in the turn after the player
    // page's) and so the setting it writes written.
    bool login(const char *user, const char *password)
    {
        return m_console->login(QLatin1String(user), QLatin1String(password)) && m_console->waitForStatusAnswered()
            && QTest::qWaitFor([this] { return !m_console->pages()->isPagePending(smsConstants::scheduler_widget_index); },
                               ConsoleHarness::WaitMs);
    }

    bool logout()
    {
        const std::size_t before = m_console->requestCount("Logout");
        return m_console->triggerMenuEntry(QStringLiteral("contextMenuActionLogout"))
            && m_console->waitForRequest("Logout", before + 1) && m_console->waitForPage(login_widget_index);
    }

    bool showAbout()
    {
        return m_console->triggerMenuEntry(QStringLiteral("contextMenuActionAbout"))
            && m_console->waitForPage(about_widget_index);
    }

    bool showSettings()
    {
        return m_console->triggerMenuEntry(QStringLiteral("contextMenuActionSettings"))
            && m_console->waitForPage(settings_widget_index);
    }

    bool refresh()
    {
        if (!m_console->waitForStatusAnswered())
            return false;
        const std::size_t before = m_console->requestCount("GetMainStatus");
        return m_console->pollTick() && m_console->waitForRequest("GetMainStatus", before + 1)
            && m_console->waitForStatusAnswered();
    }

    void setPem(const char *kind, const char *pem)
    {
        m_console->sim().state().access([&](CSimStateData &data) {
            for (CSimCertificate &certificate : data.system.certificates.certificates) {
                if (certificate.kind == kind)
                    certificate.pem = pem;
            }
        });
    }

    // Presses the certificate button (0 media server, 1 immersive), answers
    // the file dialog (in `folder`, with the typed name unless empty) with
    // `button`, and, when `reply` is given, the question that follows.
    bool saveCertificate(const QString &folder, const QString &typed, const char *button,
                         const std::function<void(QWidget *)> &look = {}, const char *reply = nullptr,
                         QStringList *question = nullptr, int which = 0)
    {
        QPushButton *retrieve = certificateButton(which);
        if (!retrieve || !QTest::qWaitFor([&] { return retrieve->isEnabled() && !retrieve->isHidden(); }, 10000))
            return false;
        FileDialogAnswerer dialog(folder, typed, button, look, reply);
        const std::size_t before = m_console->requestCount("GetCertificate");
        retrieve->click();
        return m_console->waitForRequest("GetCertificate", before + 1)
               && dialog.answered(QStringLiteral("Save certificate"), question);
    }

    // Presses the media server button; true when the notice with `text`
    // came and no file dialog opened.
    bool noDialogAfterPress(const QString &text)
    {
        ModalAnswerer dialog{QStringLiteral("Cancel")};
        const std::size_t before = m_console->requestCount("GetCertificate");
        certificateButton(0)->click();
        if (!m_console->waitForRequest("GetCertificate", before + 1))
            return false;
        m_console->window()->activateWindow();
        const QStringList texts = shownNotification();
        if (!texts.contains(text))
            qWarning() << texts;
        return texts.contains(text) && !dialog.answered();
    }

    std::unique_ptr<ConsoleHarness> m_console;
};

PENDREL_GUI_TEST_MAIN(TestConsoleAboutSettings)
#include "tst_consoleaboutsettings.moc"
