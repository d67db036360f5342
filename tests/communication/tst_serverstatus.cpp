/*
 * Checks how the adapter reads users, sessions, product identity and version details from a
 * simulated server, comparing both the returned code and the object filled in. Each test runs
 * inside its own operator session for bob, opened before it and closed after it. A test first
 * shapes the simulator, by changing its state or by giving one operation a canned answer, and then
 * calls the adapter. Order matters there: a canned answer must be in place before the call that is
 * to receive it.
 */
#include "AdapterTestServer.h"
#include "CCurrentSessionInformation.h"
#include "CProductInformation.h"
#include "CSimCannedBody.h"
#include "CSimDefaultRecord.h"
#include "CUserInformation.h"
#include "CWebServiceProxy.h"
#include "PendrelTestMain.h"
#include "StdStringMetaType.h"
#include "TestLog.h"

// Users, sessions, the product's identity and version details through the
// adapter, with the departures of their reads from the common pattern.

namespace {

// Flattens the list into texts of name and role number, such as "alice/2", so that one comparison
// covers the members, their roles and their order.
QStringList names(CUserInformation &users)
{
    QStringList result;
    for (const CUserInfo &user : *users.getUserList())
        result << user.getName() + QLatin1Char('/') + QString::number(int(user.getRole()));
    return result;
}

// A whole product record: the other fields have their defaults.
std::string productElement(const std::string &productName)
{
    // The two replacements are chained: the record that already carries the product name is the
    // input of the Hostname step, so both values end up in the same element.
    const std::string record = CSimDefaultRecord::withField(CSimDefaultRecord::of("GetProductInformation",
                                                                                  "productInfo"),
                                                            "ProductName",
                                                            CSimCannedBody::element("ProductName", productName));
    return CSimDefaultRecord::withField(record, "Hostname", CSimCannedBody::element("Hostname", "sms-1"));
}

} // namespace

class TestServerStatus : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        PendrelTest::startTestLog();
        AdapterTestServer::writeMonitorPasswordFile();
    }

    // If the session cannot be opened, QVERIFY leaves this function and Qt Test skips the test
    // body, so no test runs on pointers from an earlier session.
    void init()
    {
        QVERIFY(m_session.open(QStringLiteral("bob"), SimTestServer::BobPassword));
        m_env = m_session.env.get();
        m_adapter = m_session.adapter.get();
    }

    void cleanup()
    {
        m_session.close();
    }

    void usersAndSessions()
    {
        CUserInformation users;
        QCOMPARE(m_adapter->getUserList(&users), 0);
        QCOMPARE(names(users), QStringList({QStringLiteral("Monitor/1"), QStringLiteral("alice/2"),
                                            QStringLiteral("bob/5")}));

        CUserInfo current;
        QCOMPARE(m_adapter->getCurrentUser(&current), 0);
        QCOMPARE(current.getName(), QStringLiteral("bob"));
        QCOMPARE(current.getRole(), UserRoles::Administrator);

        CCurrentSessionInformation sessions;
        QCOMPARE(m_adapter->getCurrentSessions(&sessions), 0);
        // Only a lower bound is checked, so the test does not depend on how many sessions the
        // simulator reports.
        QVERIFY(sessions.toJsonVariantMap().value(QStringLiteral("userlist")).toList().size() >= 1);
    }

    // Nil entries of a list are skipped, never dereferenced.
    void nilListItemsAreSkipped()
    {
        m_env->sim.faults().add("GetUserList", CSimFault::rawBody(CSimCannedBody::nilListItems(
                                                    "GetUserList", "list", "UserInformation", 3)));
        CUserInformation users;
        QCOMPARE(m_adapter->getUserList(&users), 0);
        QVERIFY(users.getUserList()->isEmpty());
    }

    // The product's identity is shown even when the server adds a non-zero
    // result to it; without the element the result is returned.
    void productInformation_data()
    {
        QTest::addColumn<std::string>("body");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("productName");
        const std::string op = "GetProductInformation";
        QTest::newRow("result 0") << CSimCannedBody::response(op, CSimCannedBody::resultElement(op, 0)
                                                                      + productElement("Zolt Médiaserver"))
                                  << 0 << QStringLiteral("Zolt Médiaserver");
        // The answer carries result 10900, yet 0 is expected, because the element is present.
        QTest::newRow("refusal with the element") << CSimCannedBody::response(
            op, CSimCannedBody::resultElement(op, 10900) + productElement("Zolt")) << 0 << QStringLiteral("Zolt");
        QTest::newRow("refusal without the element")
            << CSimCannedBody::response(op, CSimCannedBody::resultElement(op, 10900)) << 10900 << QStringLiteral("kept");
    }

    void productInformation()
    {
        QFETCH(std::string, body);
        QFETCH(int, expected);
        QFETCH(QString, productName);
        m_env->sim.faults().add("GetProductInformation", CSimFault::rawBody(body));
        CProductInformation product;
        // The preset name tells an untouched object from a cleared one: the row without the
        // element expects "kept" to survive the call.
        product.setProductName(QStringLiteral("kept"));
        QCOMPARE(m_adapter->getProductInformation(&product), expected);
        QCOMPARE(product.getProductName(), productName);
    }

    void versionDetailsInUtf8()
    {
        m_env->sim.state().access([](CSimStateData &data) { data.versionDetails = "Noyau 5.10 – build «42»"; });
        QString details = QStringLiteral("kept");
        QCOMPARE(m_adapter->getVersionDetails(details), 0);
        QCOMPARE(details, QStringLiteral("Noyau 5.10 – build «42»"));
        // The connection now ends without an answer. The adapter returns 1, and the text from the
        // successful read above must remain in place.
        m_env->sim.faults().add("GetVersionDetails", CSimFault::closeBeforeAnswer());
        QCOMPARE(m_adapter->getVersionDetails(details), 1);
        QCOMPARE(details, QStringLiteral("Noyau 5.10 – build «42»"));
    }

private:
    // Owns the environment and the adapter; the two pointers below only borrow them and are set
    // again by init() for each test.
    OperatorSession m_session;
    AdapterTestServer *m_env = nullptr;
    CWebServiceProxy *m_adapter = nullptr;
};

PENDREL_TEST_MAIN(TestServerStatus)
#include "tst_serverstatus.moc"
