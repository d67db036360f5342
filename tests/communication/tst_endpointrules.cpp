/*
 * Checks, without a server, how endpoint URLs are built and judged, how versions are compared and
 * how a proxy without a connection answers. Three tables drive static functions of CServerEndpoint
 * and CWebServiceProxy, so their rows share no state. The two URL tests are linked: what
 * buildUrl() makes must also pass isValidUrl(). The last test is the one that creates a proxy
 * object, and it expects failure codes from its calls.
 */
#include "CServerEndpoint.h"
#include "CWebServiceProxy.h"
#include "PendrelTestMain.h"

// The endpoint is built only from a valid host and port, TLS follows the
// URL's scheme, and version numbers compare part by part.

class TestEndpointRules : public QObject
{
    Q_OBJECT
private slots:
    void hostAndPort_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        // An empty url stands for a refusal, for which the test also expects a reason.
        QTest::addColumn<QString>("url");
        QTest::newRow("name") << QStringLiteral("sms.local") << 43758 << QStringLiteral("https://sms.local:43758");
        // Ports 1 and 65535 are the two ends of the accepted range; the rows for 0 and 65536 lie
        // just outside it.
        QTest::newRow("IPv4") << QStringLiteral("10.0.0.7") << 1 << QStringLiteral("https://10.0.0.7:1");
        QTest::newRow("IPv6 in brackets") << QStringLiteral("[fe80::1]") << 65535
                                          << QStringLiteral("https://[fe80::1]:65535");
        // Without brackets the colons of the address could not be told from the one before the
        // port.
        QTest::newRow("IPv6 without brackets") << QStringLiteral("fe80::1") << 443 << QString();
        QTest::newRow("bracketed non-address") << QStringLiteral("[evil.host]") << 443 << QString();
        QTest::newRow("empty host") << QString() << 443 << QString();
        QTest::newRow("path") << QStringLiteral("host/x") << 443 << QString();
        QTest::newRow("query") << QStringLiteral("host?x") << 443 << QString();
        QTest::newRow("fragment") << QStringLiteral("host#x") << 443 << QString();
        QTest::newRow("user") << QStringLiteral("me@host") << 443 << QString();
        QTest::newRow("space") << QStringLiteral("my host") << 443 << QString();
        QTest::newRow("line feed") << QStringLiteral("host\nX-Header: 1") << 443 << QString();
        QTest::newRow("tab") << QStringLiteral("host\t") << 443 << QString();
        QTest::newRow("port in the host") << QStringLiteral("host:80") << 443 << QString();
        QTest::newRow("port 0") << QStringLiteral("host") << 0 << QString();
        QTest::newRow("port 65536") << QStringLiteral("host") << 65536 << QString();
        QTest::newRow("negative port") << QStringLiteral("host") << -443 << QString();
    }

    void hostAndPort()
    {
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(QString, url);
        QString reason;
        QCOMPARE(CServerEndpoint::buildUrl(host, port, &reason), url);
        // The reason must be filled when the URL is refused and stay empty when it is built.
        QCOMPARE(reason.isEmpty(), !url.isEmpty());
        // A rule changed in buildUrl() has to be matched in isValidUrl(), or a URL just built
        // would be refused here.
        if (!url.isEmpty())
            QVERIFY(CServerEndpoint::isValidUrl(url, nullptr));
    }

    void url_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("valid");
        // TLS is judged by the scheme alone, so a URL refused for its path, user or port is still
        // expected to use it.
        QTest::addColumn<bool>("tls");
        QTest::newRow("https") << QStringLiteral("https://sms:43758") << true << true;
        // The scheme's case does not matter and a lone slash is no path, while "/admin" further
        // down is refused.
        QTest::newRow("HTTPS, trailing slash") << QStringLiteral("HTTPS://sms:43758/") << true << true;
        QTest::newRow("http") << QStringLiteral("http://sms:8080") << true << false;
        QTest::newRow("https only in the host") << QStringLiteral("http://https.example:80") << true << false;
        QTest::newRow("without port") << QStringLiteral("https://sms") << true << true;
        QTest::newRow("IPv6") << QStringLiteral("https://[::1]:43758") << true << true;
        QTest::newRow("other scheme") << QStringLiteral("ftp://sms:21") << false << false;
        QTest::newRow("no scheme") << QStringLiteral("sms:43758") << false << false;
        QTest::newRow("path") << QStringLiteral("https://sms:43758/admin") << false << true;
        QTest::newRow("user") << QStringLiteral("https://me@sms:43758") << false << true;
        // Many number parsers take a leading plus sign, but a port with one is refused here.
        QTest::newRow("signed port") << QStringLiteral("https://sms:+443") << false << true;
        QTest::newRow("port too large") << QStringLiteral("https://sms:99999") << false << true;
    }

    void url()
    {
        QFETCH(QString, url);
        QFETCH(bool, valid);
        QFETCH(bool, tls);
        QCOMPARE(CServerEndpoint::isValidUrl(url, nullptr), valid);
        QCOMPARE(CServerEndpoint::usesTls(url), tls);
    }

    void versionCompare_data()
    {
        QTest::addColumn<QString>("required");
        QTest::addColumn<QString>("actual");
        QTest::addColumn<bool>("atLeast");
        QTest::newRow("equal") << QStringLiteral("1.1") << QStringLiteral("1.1") << true;
        QTest::newRow("higher minor") << QStringLiteral("1.1") << QStringLiteral("1.2") << true;
        QTest::newRow("numbers, not text") << QStringLiteral("1.1") << QStringLiteral("1.10") << true;
        // As text "1.10" sorts below "1.9"; by parts, 10 is above 9.
        QTest::newRow("1.10 above 1.9") << QStringLiteral("1.9") << QStringLiteral("1.10") << true;
        QTest::newRow("1.9 below 1.10") << QStringLiteral("1.10") << QStringLiteral("1.9") << false;
        QTest::newRow("unknown requirement") << QString() << QStringLiteral("1.2") << false;
        QTest::newRow("lower minor") << QStringLiteral("1.2") << QStringLiteral("1.1") << false;
        // "1" is read as 1.0, and 0 is below the required 2.
        QTest::newRow("missing part counts 0") << QStringLiteral("1.2") << QStringLiteral("1") << false;
        QTest::newRow("extra part") << QStringLiteral("1.1") << QStringLiteral("1.1.7") << true;
        QTest::newRow("required longer, zero") << QStringLiteral("1.1.0") << QStringLiteral("1.1") << true;
        // The first part that differs decides: 2 is above 1, so the 0 below the required 2 no
        // longer counts.
        QTest::newRow("higher major") << QStringLiteral("1.2") << QStringLiteral("2.0") << true;
        QTest::newRow("unknown version") << QStringLiteral("1.1") << QString() << false;
    }

    void versionCompare()
    {
        QFETCH(QString, required);
        QFETCH(QString, actual);
        QFETCH(bool, atLeast);
        // The required version goes first; swapped arguments would still pass the rows with equal
        // versions.
        QCOMPARE(CWebServiceProxy::isVersionEqualOrHigher(required, actual), atLeast);
    }

    // Without a proxy nothing is sent and every operation reports a failure.
    void withoutConnectionEverythingFails()
    {
        CWebServiceProxy adapter(QString(), QString(), false, QStringLiteral("op"), QString(), QString());
        QVERIFY(!adapter.isConnected());
        // The failure code is 1. The result pointers are null, so without a connection these calls
        // must return before writing a result.
        QCOMPARE(adapter.getMainStatus(nullptr), 1);
        QCOMPARE(adapter.getPlayerStatus(nullptr), 1);
        QCOMPARE(adapter.play(), 1);
        QCOMPARE(adapter.autoConnect(), 1);
        // There is no result to check: the call only has to get through without a connection, even
        // with a zero and a negative value.
        adapter.setTimeOut(0, -5);
        QString host;
        // Starting at 0 shows that the -1 was written by the call and not just left alone.
        int port = 0;
        adapter.getHostInformation(&host, &port);
        QCOMPARE(port, -1);
    }
};

PENDREL_TEST_MAIN(TestEndpointRules)
#include "tst_endpointrules.moc"
