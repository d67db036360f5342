#include "AdapterTestServer.h"
#include "CExternalStorageParsingInformation.h"
#include "CParsingOptions.h"
#include "CSimExternalStorages.h"
#include "CSimFaultInjector.h"
#include "CWebServiceProxy.h"
#include "PendrelTestMain.h"
#include "TestLog.h"
#include "soapsms_USCORE1Soap12Proxy.h"

#include <algorithm>

// The items a storage's parse status carries (every show, composition and
// key found so far, repeated by each status) are converted as they arrive:
// the answer never stands whole in the adapter's SOAP context, and a status
// read again keeps the records alike to those of the one read before, which
// a status that fails on its way leaves as they were.

// Named: the tests of this folder are compiled in batches.
namespace FoundItems {

const std::string StorageUrl = "smb://found/share";
// Ten items in thirteen hundred bytes and more, each item a few objects of
// the SOAP context: some 4 MB.
constexpr int Items = 3000;
// The last composition of the generated storage, near the answer's end.
constexpr int LastComposition = Items - 3;

// What the watched receive saw of the answer read: its content (after the
// HTTP header), and the most objects the SOAP context held at any of its
// calls.
QByteArray g_received;
bool g_headerSeen = false;
std::size_t g_mostObjects = 0;
size_t (*g_receive)(struct soap *, char *, size_t) = nullptr;

std::size_t objectsHeld(const struct soap *context)
{
    std::size_t count = 0;
    for (const soap_clist *object = context->clist; object; object = object->next)
        ++count;
    return count;
}

size_t watchedReceive(struct soap *context, char *buffer, size_t length)
{
    g_mostObjects = std::max(g_mostObjects, objectsHeld(context));
    const size_t count = g_receive(context, buffer, length);
    g_received.append(buffer, qsizetype(count));
    // Once the header has arrived, the adapter hands on the content that
    // arrived with it again, decoded.
    if (!g_headerSeen) {
        const qsizetype end = g_received.indexOf("\r\n\r\n");
        if (end >= 0) {
            g_headerSeen = true;
            g_received.remove(0, end + 4);
        }
    }
    return count;
}

// Reads the status through the watched receive.
int watchedRead(CWebServiceProxy &adapter, CExternalStorageParsingInformation &information)
{
    struct soap *context = adapter.soapProxy()->soap;
    g_received.clear();
    g_headerSeen = false;
    g_mostObjects = 0;
    g_receive = context->frecv;
    context->frecv = watchedReceive;
    const int result = adapter.getExternalStorageParsingStatus(&information);
    context->frecv = g_receive;
    return result;
}

const CCplInfo *composition(const CExternalStorageParsingInformation &information, const QString &id)
{
    const QVector<CCplInfo> &cpls = *const_cast<CExternalStorageParsingInformation &>(information).getCplInfoList();
    const auto found = std::find_if(cpls.begin(), cpls.end(), [&id](const CCplInfo &cpl) { return cpl.getId() == id; });
    return found == cpls.end() ? nullptr : &*found;
}

} // namespace FoundItems

class TestServerFoundItems : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { PendrelTest::startTestLog(); }

    void init()
    {
        using namespace FoundItems;
        AdapterTestServer::writeMonitorPasswordFile();
        QVERIFY(m_session.open(QStringLiteral("alice"), SimTestServer::AlicePassword));
        const CSimExternalStorage storage = CSimExternalStorages::generated(StorageUrl, Items);
        QCOMPARE(storage.items.at(std::size_t(LastComposition)).type, ns1__ItemType__CPL);
        const std::int64_t now = m_session.env->sim.clock().nowMs() / 1000;
        m_session.env->sim.state().access([&](CSimStateData &data) { data.addExternalStorage(storage, now); });
        CParsingOptions options;
        QCOMPARE(m_session.adapter->parseExternalStorage(url(), &options), 0);
        m_session.env->sim.clock().advance(CSimExternalStorage::ScanDurationMs);
    }

    void cleanup() { m_session.close(); }

    // Each item is freed once converted, while the rest of the answer is
    // still read: the context never holds more than a few of them.
    void statusItemsAreFreedAsTheyArrive()
    {
        using namespace FoundItems;
        CExternalStorageParsingInformation information;
        information.setExternalStorageUrl(url());
        QCOMPARE(watchedRead(*m_session.adapter, information), 0);
        QCOMPARE(information.itemCount(), Items);
        QVERIFY2(g_mostObjects < std::size_t(Items / 10), QByteArray::number(qulonglong(g_mostObjects)));
        QCOMPARE(information.getCplInfoList()->last().getExternalStorageUrl(), url());
        QCOMPARE(information.getKdmInfoList()->last().getExternalStorageUrl(), url());
        QCOMPARE(information.getShowInfoList()->last().getExternalStorageUrl(), url());
    }

    // A status read again after one composition changed near its end: the
    // shows and keys alike whole are the lists read before, the
    // compositions before the changed one keep the texts read before, and
    // the changed one is read anew. A status that failed half-way in
    // between (cut, or refused by the intake as it arrived) left the
    // records of the caller and those read before as they were.
    void changedStatusKeepsWhatIsAlike_data()
    {
        QTest::addColumn<QString>("between");
        QTest::newRow("nothing between") << "none";
        QTest::newRow("a status cut half-way") << "cut";
        QTest::newRow("a status refused half-way") << "refused";
    }

    void changedStatusKeepsWhatIsAlike()
    {
        using namespace FoundItems;
        QFETCH(QString, between);
        CWebServiceProxy &adapter = *m_session.adapter;
        CExternalStorageParsingInformation first;
        first.setExternalStorageUrl(url());
        QCOMPARE(watchedRead(adapter, first), 0);
        QCOMPARE(first.itemCount(), Items);
        const std::string plain = g_received.toStdString();
        QVERIFY(plain.size() > 4 * 1000 * 1000);

        const std::string operation = "GetExternalStorageParsingStatus";
        if (between != QLatin1String("none")) {
            // Half-way through the compositions.
            const std::size_t half = plain.find("<ns1:CplInformation>", plain.size() / 2);
            QVERIFY(half != std::string::npos);
            CSimFaultInjector &faults = m_session.env->sim.faults();
            if (between == QLatin1String("cut"))
                QVERIFY(faults.add(operation, CSimFault::closeAfterHeader(half)));
            else
                QVERIFY(faults.add(operation, CSimFault::rawBody(std::string(plain).insert(half, "</ns1:Stray>"))));
            CExternalStorageParsingInformation failed;
            failed.setExternalStorageUrl(url());
            CCplInfo earlier;
            earlier.setId(QStringLiteral("earlier"));
            failed.addCplInfo(earlier);
            QCOMPARE(adapter.getExternalStorageParsingStatus(&failed), 1);
            QCOMPARE(failed.itemCount(), 1);
            QCOMPARE(failed.getCplInfoList()->first().getId(), QStringLiteral("earlier"));
        }

        const CSimStorageItem changed = m_session.env->sim.state().access([](CSimStateData &data) {
            CSimStorageItem &item = data.externalStorages.find(StorageUrl)->items.at(std::size_t(LastComposition));
            item.setIssueDate(1800000000);
            return item;
        });
        const QString changedId = QString::fromStdString(changed.id());
        CExternalStorageParsingInformation again;
        again.setExternalStorageUrl(url());
        QCOMPARE(adapter.getExternalStorageParsingStatus(&again), 0);
        QCOMPARE(again.itemCount(), Items);
        QVERIFY(again.getShowInfoList()->isSharedWith(*first.getShowInfoList()));
        QVERIFY(again.getKdmInfoList()->isSharedWith(*first.getKdmInfoList()));

        const QVector<CCplInfo> &before = *first.getCplInfoList();
        const QVector<CCplInfo> &now = *again.getCplInfoList();
        QCOMPARE(now.size(), before.size());
        const CCplInfo *read = composition(again, changedId);
        const CCplInfo *held = composition(first, changedId);
        QVERIFY(read && held);
        QVERIFY(read->getIssueDate() != held->getIssueDate());
        const qsizetype at = read - now.constData();
        QVERIFY(at > 0);
        QCOMPARE(now.at(at - 1).getId().constData(), before.at(at - 1).getId().constData());
        QCOMPARE(now.at(0).getTitle().constData(), before.at(0).getTitle().constData());
    }

private:
    static QString url() { return QString::fromStdString(FoundItems::StorageUrl); }

    OperatorSession m_session;
};

PENDREL_TEST_MAIN(TestServerFoundItems)
#include "tst_serverfounditems.moc"
