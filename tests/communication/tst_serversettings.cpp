#include "AdapterTestServer.h"
#include "CCertificateInformation.h"
#include "CSimCannedBody.h"
#include "CTestSettingsStatus.h"
#include "CWebServiceProxy.h"
#include "PendrelTestMain.h"
#include "SimSystemChange.h"
#include "TestLog.h"

// The settings and certificate operations against the simulator: the
// certificate-download flag read from the "SmsSettings" document, the
// settings documents, their test and factory restores, and the
// certificates, which are handed out only on success.

namespace {

const int UnknownId = int(CSimResultCodes::value(SimResult::UnknownId));
const int InvalidArgument = int(CSimResultCodes::value(SimResult::InvalidArgument));

QString webPendrel(const QString &attributes)
{
    return QStringLiteral("<SmsSettings><OpenSettings><WebPendrel %1/></OpenSettings></SmsSettings>")
        .arg(attributes);
}

void setOpenSettings(AdapterTestServer &env, const QString &document)
{
    changeSystem(env, [&](CSimSystem &system) {
        system.settings.documents[CSimSettings::OpenSettingsPart] = document.toStdString();
    });
}

} // namespace

class TestServerSettings : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        PendrelTest::startTestLog();
        AdapterTestServer::writeMonitorPasswordFile();
    }

    // The flag as the document gives it; a document that cannot be read
    // returns 1 and leaves the flag as it was (never enabling the download).
    void certificateDownloadFlag_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("flagBefore");
        QTest::addColumn<bool>("flagAfter");
        const QString t = QStringLiteral("IsDownloadCertificateEnabled=\"true\"");
        const QString f = QStringLiteral("IsDownloadCertificateEnabled=\"false\"");
        QTest::newRow("true") << webPendrel(t) << 0 << false << true;
        QTest::newRow("false") << webPendrel(f) << 0 << true << false;
        QTest::newRow("TRUE in capitals")
            << webPendrel(QStringLiteral("IsDownloadCertificateEnabled=\"TRUE\"")) << 0 << true << false;
        QTest::newRow("attribute missing") << webPendrel(QString()) << 0 << true << false;
        QTest::newRow("no WebPendrel")
            << QStringLiteral("<SmsSettings><OpenSettings/></SmsSettings>") << 0 << false << true;
        QTest::newRow("later element wins")
            << QStringLiteral("<SmsSettings><OpenSettings><WebPendrel %1/><WebPendrel %2/></OpenSettings>"
                              "</SmsSettings>")
                   .arg(t, f)
            << 0 << true << false;
        QTest::newRow("another root")
            << QStringLiteral("<Settings><OpenSettings><WebPendrel %1/></OpenSettings>"
                              "</Settings>")
                   .arg(t)
            << 1 << false << false;
        QTest::newRow("malformed")
            << QStringLiteral("<SmsSettings><OpenSettings><WebPendrel %1/></SmsSettings>").arg(t) << 1
            << false << false;
        QTest::newRow("empty") << QString() << 1 << false << false;
        QTest::newRow("entity declaration") << QStringLiteral(
            "<!DOCTYPE SmsSettings [<!ENTITY on \"true\">]><SmsSettings><OpenSettings>"
            "<WebPendrel IsDownloadCertificateEnabled=\"&on;\"/></OpenSettings></SmsSettings>")
                                            << 1 << false << false;
    }

    void certificateDownloadFlag()
    {
        QFETCH(QString, document);
        QFETCH(int, expected);
        QFETCH(bool, flagBefore);
        QFETCH(bool, flagAfter);
        AdapterTestServer env;
        auto adapter = env.adapter();
        setOpenSettings(env, document);

        bool flag = flagBefore;
        QCOMPARE(adapter->isDownloadCertificateEnabled(flag), expected);
        QCOMPARE(flag, flagAfter);
        const auto requests = env.sim.requestLog().entriesFor("GetSettings");
        QCOMPARE(requests.size(), std::size_t(1));
        QVERIFY(
            requests[0].body.find("<ns1:settingsPart>OpenSettings</ns1:settingsPart>") != std::string::npos);
    }

    // A refusal or a failed request leaves the flag alone.
    void certificateDownloadFlagOnFailures()
    {
        AdapterTestServer env;
        auto adapter = env.adapter();
        env.sim.faults().add("GetSettings", CSimFault::result(10620));
        env.sim.faults().add("GetSettings", CSimFault::httpStatusOnly(500));
        bool flag = false;
        QCOMPARE(adapter->isDownloadCertificateEnabled(flag), 10620);
        QCOMPARE(adapter->isDownloadCertificateEnabled(flag), 1);
        QVERIFY(!flag);
        QVERIFY(PendrelTest::readLogFiles().contains(
            QStringLiteral("CWebServiceProxy::getSettings() sms error 10620")));
        QVERIFY(PendrelTest::readLogFiles().contains(
            QStringLiteral("CWebServiceProxy::getSettings() Soap error")));
    }

    void settingsDocuments()
    {
        OperatorSession session;
        QVERIFY(session.open(QStringLiteral("bob"), SimTestServer::BobPassword));
        AdapterTestServer &env = *session.env;
        CWebServiceProxy *adapter = session.adapter.get();

        QString document = QStringLiteral("before");
        QCOMPARE(adapter->getSettings(QStringLiteral("Network"), document), 0);
        QVERIFY(document.contains(QStringLiteral("<Interface Address=\"192.168.1.10\"/>")));
        document = QStringLiteral("before");
        QCOMPARE(adapter->getSettings(QStringLiteral("Nowhere"), document), UnknownId);
        QCOMPARE(document, QStringLiteral("before"));

        // An update carries its text as UTF-8 and may switch the download off.
        QCOMPARE(adapter->updateSettings(webPendrel(QStringLiteral("IsDownloadCertificateEnabled=\"false\" "
                                                                   "Name=\"Salle \u00e9t\u00e9 \u2605\""))),
            0);
        QVERIFY(env.sim.requestLog().entriesFor("UpdateSettings")[0].body.find("\u00e9t\u00e9 \u2605")
            != std::string::npos);
        bool flag = true;
        QCOMPARE(adapter->isDownloadCertificateEnabled(flag), 0);
        QVERIFY(!flag);
        QCOMPARE(adapter->updateSettings(QStringLiteral("<SmsSettings>")), InvalidArgument);

        QCOMPARE(adapter->restorePartialFactorySettings(QStringLiteral("OpenSettings")), 0);
        QCOMPARE(adapter->isDownloadCertificateEnabled(flag), 0);
        QVERIFY(flag);
        QCOMPARE(adapter->restorePartialFactorySettings(QStringLiteral("Nowhere")), UnknownId);
        QVERIFY(PendrelTest::readLogFiles().contains(
            QStringLiteral("CWebServiceProxy::restorePartialFactorySettings() sms error %1")
                .arg(UnknownId)));
        QCOMPARE(adapter->restoreFactorySettings(), 0);
        QCOMPARE(adapter->restoreFactoryWebApp(), 0);
        QCOMPARE(env.sim.state().access(
                     [](const CSimStateData &data) { return data.system.settings.webAppRestores(); }),
            1);
    }

    // The definition and a settings test travel as Latin-1: a character
    // outside it becomes "?".
    void definitionAndTestTravelAsLatin1()
    {
        OperatorSession session;
        QVERIFY(session.open(QStringLiteral("bob"), SimTestServer::BobPassword));
        AdapterTestServer &env = *session.env;
        CWebServiceProxy *adapter = session.adapter.get();

        QCOMPARE(
            adapter->uploadSettingsDefinition(QStringLiteral("<Definition>caf\u00e9 \u2605</Definition>")),
            0);
        QString definition;
        QCOMPARE(adapter->getSettingsDefinition(definition), 0);
        QCOMPARE(definition, QStringLiteral("<Definition>caf\u00e9 ?</Definition>"));
        QCOMPARE(adapter->uploadSettingsDefinition(QString()), InvalidArgument);

        QCOMPARE(adapter->testSettings(QStringLiteral("<SmsSettings/>")), 0);
        CTestSettingsStatus status;
        QCOMPARE(adapter->getTestSettingsStatus(&status), 0);
        QCOMPARE(status.getState(), TestSettingsState::Running);
        env.sim.clock().advance(5000);
        QCOMPARE(adapter->getTestSettingsStatus(&status), 0);
        QCOMPARE(status.getState(), TestSettingsState::Successful);
        QCOMPARE(status.getTextOutput(), QStringLiteral("The settings are valid"));
        QCOMPARE(adapter->testSettings(QStringLiteral("<SmsSettings>")), 0);
        env.sim.clock().advance(5000);
        QCOMPARE(adapter->getTestSettingsStatus(&status), 0);
        QCOMPARE(status.getState(), TestSettingsState::Error);
    }

    void certificates()
    {
        AdapterTestServer env;
        auto adapter = env.adapter();

        CCertificateInformation list;
        QCOMPARE(adapter->getCertificateList(&list), 0);
        QCOMPARE(list.getCertificateList()->size(), 2);
        QCOMPARE(list.getCertificateList()->at(1).getKind(), QStringLiteral("immersive_sound_renderer"));
        QCOMPARE(adapter->getCertificateList(nullptr), 1);

        for (const QString &kind : {QStringLiteral("zolt_id"), QStringLiteral("immersive_sound_renderer")}) {
            QString pem;
            QCOMPARE(adapter->getCertificate(kind, pem), 0);
            QVERIFY(pem.startsWith(QStringLiteral("-----BEGIN CERTIFICATE-----\n")));
            QVERIFY(pem.endsWith(QStringLiteral("-----END CERTIFICATE-----\n")));
        }
        QString pem = QStringLiteral("before");
        QCOMPARE(adapter->getCertificate(QStringLiteral("projector"), pem), UnknownId);
        QCOMPARE(pem, QStringLiteral("before"));
    }

    // A refusal hands out nothing, even with a certificate in the answer.
    void refusedCertificateHandsOutNothing_data()
    {
        QTest::addColumn<QString>("certificate");
        QTest::newRow("empty certificate") << QString();
        QTest::newRow("a certificate after all") << QStringLiteral("-----BEGIN CERTIFICATE-----");
    }

    void refusedCertificateHandsOutNothing()
    {
        QFETCH(QString, certificate);
        AdapterTestServer env;
        auto adapter = env.adapter();
        env.sim.faults().add("GetCertificate",
            CSimFault::rawBody(CSimCannedBody::response("GetCertificate",
                CSimCannedBody::resultElement("GetCertificate", 3)
                    + CSimCannedBody::element("certificate", certificate.toStdString()))));
        QString pem = QStringLiteral("before");
        QCOMPARE(adapter->getCertificate(QStringLiteral("zolt_id"), pem), 3);
        QCOMPARE(pem, QStringLiteral("before"));
    }
};

PENDREL_TEST_MAIN(TestServerSettings)
#include "tst_serversettings.moc"
