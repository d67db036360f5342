#include "AdapterTestServer.h"
#include "CMainStatus.h"
#include "CPlayerStatus.h"
#include "CSimCannedBody.h"
#include "CWebServiceProxy.h"
#include "PendrelTestMain.h"
#include "TestLog.h"

#include <QRegularExpression>

// The adapter's failed requests in the log an installer reads: a warning
// for each failure, with the request, its result and the reason, but one
// line for a burst of the same failure (a poll that keeps failing) and one
// more with the count when the burst ends.

namespace {

// The warnings logged since `before` characters of the log.
QStringList warningsSince(qsizetype before)
{
    const QStringList lines = PendrelTest::readLogFiles().mid(before).split(QLatin1Char('\n'));
    return lines.filter(QStringLiteral(" WARN "));
}

} // namespace

class TestServerFailureLog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        PendrelTest::startTestLog();
        AdapterTestServer::writeMonitorPasswordFile();
    }

    void burstIsOneLineAndItsCount()
    {
        AdapterTestServer env;
        QVERIFY2(env.server.started(), env.server.error().c_str());
        auto adapter = env.adapter();
        QVERIFY(adapter->isLoggedIn());
        const qsizetype before = PendrelTest::readLogFiles().size();

        // The server drops every request: the polls keep failing alike.
        QVERIFY(env.sim.faults().addForAny(CSimFault::closeBeforeAnswer(), 0));
        CMainStatus mainStatus;
        CPlayerStatus playerStatus;
        for (int poll = 0; poll < 3; ++poll) {
            QCOMPARE(adapter->getMainStatus(&mainStatus), 1);
            QCOMPARE(adapter->getPlayerStatus(&playerStatus), 1);
        }
        QStringList warnings = warningsSince(before);
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains(QStringLiteral("CWebServiceProxy::getMainStatus() failed - result 1, ")),
                 qPrintable(warnings.first()));

        env.sim.faults().clear();
        QCOMPARE(adapter->getMainStatus(&mainStatus), 0);
        QCOMPARE(adapter->getMainStatus(&mainStatus), 0);
        warnings = warningsSince(before);
        QCOMPARE(warnings.size(), 2);
        QVERIFY2(warnings.last().contains(QStringLiteral("CWebServiceProxy: the same failure 6 times in a row, the "
                                                         "last in CWebServiceProxy::getPlayerStatus()")),
                 qPrintable(warnings.last()));
    }

    // Another failure ends the burst and has its own line; a lone failure
    // has no count.
    void eachKindOfFailureHasItsLine()
    {
        AdapterTestServer env;
        QVERIFY2(env.server.started(), env.server.error().c_str());
        auto adapter = env.adapter();
        QVERIFY(adapter->isLoggedIn());
        const qsizetype before = PendrelTest::readLogFiles().size();

        QVERIFY(env.sim.faults().add("GetMainStatus", CSimFault::rawBody(CSimCannedBody::malformedXml("GetMainStatus")), 2));
        QVERIFY(env.sim.faults().add("GetMainStatus", CSimFault::httpStatusOnly(404)));
        CMainStatus status;
        for (int poll = 0; poll < 3; ++poll)
            QCOMPARE(adapter->getMainStatus(&status), 1);
        const int last = adapter->getMainStatus(&status);
        QVERIFY2(last == 0, qPrintable(PendrelTest::readLogFiles().mid(before)));

        const QStringList warnings = warningsSince(before);
        QCOMPARE(warnings.size(), 3);
        QVERIFY2(warnings.at(0).contains(QStringLiteral("the answer is not well-formed XML")), qPrintable(warnings.at(0)));
        QVERIFY2(warnings.at(1).contains(QStringLiteral("the same failure 2 times in a row")), qPrintable(warnings.at(1)));
        QVERIFY2(warnings.at(2).contains(QStringLiteral("(gSOAP status 404)")), qPrintable(warnings.at(2)));
    }
};

PENDREL_TEST_MAIN(TestServerFailureLog)
#include "tst_serverfailurelog.moc"
