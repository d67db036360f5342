#include "AdapterTestServer.h"
#include "AnswerText.h"
#include "CExternalStorageParsingInformation.h"
#include "CParsingOptions.h"
#include "CSimExternalStorages.h"
#include "CSimFaultInjector.h"
#include "CWebServiceProxy.h"
#include "PendrelTestMain.h"
#include "SameRecord.h"
#include "TestLog.h"
#include "soapsms_USCORE1Soap12Proxy.h"

#include <algorithm>
#include <cstring>
#include <utility>

// The items a storage's parse status carries (every show, composition and
// key found so far, repeated by each status) are converted as they arrive:
// the answer never stands whole in the adapter's SOAP context, and a status
// read again keeps the records alike to those of the one read before, which
// a status that fails on its way leaves as they were.

// Named: the tests of this folder are compiled in batches.
namespace FoundItems {

using Shape = std::string (*)(const std::string &);

// The element of the item `tag` that begins at or after `from`, whole.
std::pair<std::size_t, std::size_t> itemAt(const std::string &answer, const std::string &tag, std::size_t from)
{
    const std::size_t begin = answer.find("<" + tag + ">", from);
    const std::string close = "</" + tag + ">";
    const std::size_t end = answer.find(close, begin);
    return {begin, end + close.size() - begin};
}

std::pair<std::size_t, std::size_t> middleComposition(const std::string &answer)
{
    return itemAt(answer, "ns1:CplInformation", answer.find("<ns1:CplList>") + (answer.size() / 3));
}

// The shapes a changed status may come in.
std::string countChanged(const std::string &answer)
{
    const std::size_t at = answer.find("<ns1:ProcessedFileCount>") + std::strlen("<ns1:ProcessedFileCount>");
    return std::string(answer).insert(at, "1");
}

std::string fieldChanged(const std::string &answer)
{
    const auto item = middleComposition(answer);
    const std::size_t title = answer.find("<ns1:Title>", item.first) + std::strlen("<ns1:Title>");
    return std::string(answer).insert(title, "Changed ");
}

std::string itemRemoved(const std::string &answer)
{
    const auto item = middleComposition(answer);
    return std::string(answer).erase(item.first, item.second);
}

std::string itemsReordered(const std::string &answer)
{
    const auto first = itemAt(answer, "ns1:CplInformation", 0);
    const auto middle = middleComposition(answer);
    std::string shaped = answer;
    shaped.replace(middle.first, middle.second, answer.substr(first.first, first.second));
    shaped.replace(first.first, first.second, answer.substr(middle.first, middle.second));
    return shaped;
}

std::string otherPrefix(const std::string &answer)
{
    return replaced(replaced(answer, "ns1:", "found:"), "xmlns:ns1=", "xmlns:found=");
}

// One item declares a prefix of its own for the same namespace.
std::string prefixOfItem(const std::string &answer)
{
    const auto item = middleComposition(answer);
    const std::size_t uri = answer.find("xmlns:ns1=\"") + std::strlen("xmlns:ns1=\"");
    const std::string ns = answer.substr(uri, answer.find('"', uri) - uri);
    std::string own = replaced(answer.substr(item.first, item.second), "ns1:", "own:");
    own.insert(std::strlen("<own:CplInformation"), " xmlns:own=\"" + ns + "\"");
    return std::string(answer).replace(item.first, item.second, own);
}

// The prefix the items are read with is bound to another namespace in one
// list: its items are none the console knows.
std::string prefixRebound(const std::string &answer)
{
    return replaced(answer, "<ns1:KdmList>", "<ns1:KdmList xmlns:ns1=\"urn:another\">");
}

std::string constructsBetween(const std::string &answer)
{
    std::string shaped = replaced(answer, "</ns1:CplInformation><ns1:CplInformation>",
        "</ns1:CplInformation><!-- between --><?later x?><ns1:CplInformation>");
    const auto item = middleComposition(shaped);
    const std::size_t title = shaped.find("<ns1:Title>", item.first);
    return shaped.insert(title, "<!-- within -->");
}

// An item that another element names, and one with a reference.
std::string itemReferred(const std::string &answer)
{
    const auto item = middleComposition(answer);
    return std::string(answer).insert(item.first + std::strlen("<ns1:CplInformation"), " id=\"_1\"");
}


const std::string StorageUrl = "smb://found/share";
// Ten items in thirteen hundred bytes and more, each item a few objects of
// the SOAP context: some 4 MB.
constexpr int Items = 3000;
// A storage of a tenth of the items.
const std::string SmallStorageUrl = "smb://found/small";
constexpr int SmallItems = 300;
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

    // A status read against the one held, in each shape a changed status
    // may come in, gives the records a read of that status alone gives;
    // the items alike to held ones are not handed to gSOAP again.
    void changedStatusReadsAsWhole_data()
    {
        using namespace FoundItems;
        QTest::addColumn<void *>("shape");
        QTest::addColumn<bool>("itemsLeftOut");
        QTest::newRow("a count changed") << reinterpret_cast<void *>(&countChanged) << true;
        QTest::newRow("a field of one item changed") << reinterpret_cast<void *>(&fieldChanged) << true;
        QTest::newRow("an item removed from the middle") << reinterpret_cast<void *>(&itemRemoved) << true;
        QTest::newRow("two items swapped") << reinterpret_cast<void *>(&itemsReordered) << true;
        QTest::newRow("another prefix throughout") << reinterpret_cast<void *>(&otherPrefix) << false;
        QTest::newRow("a prefix of one item's own") << reinterpret_cast<void *>(&prefixOfItem) << true;
        QTest::newRow("the prefix bound anew in a list") << reinterpret_cast<void *>(&prefixRebound) << true;
        QTest::newRow("comments and instructions between items") << reinterpret_cast<void *>(&constructsBetween)
                                                                   << true;
        QTest::newRow("an item with an id") << reinterpret_cast<void *>(&itemReferred) << true;
    }

    void changedStatusReadsAsWhole()
    {
        using namespace FoundItems;
        QFETCH(void *, shape);
        QFETCH(bool, itemsLeftOut);
        CWebServiceProxy &adapter = *m_session.adapter;
        const std::string operation = "GetExternalStorageParsingStatus";
        CSimFaultInjector &faults = m_session.env->sim.faults();
        const QString url = QString::fromStdString(SmallStorageUrl);
        std::string answer;
        readSmallStorage(answer);
        if (QTest::currentTestFailed())
            return;
        const std::string shaped = reinterpret_cast<Shape>(shape)(answer);
        QVERIFY(shaped != answer);

        // The shaped status read alone, on an adapter that holds nothing.
        OperatorSession alone;
        QVERIFY(alone.open(QStringLiteral("alice"), SimTestServer::AlicePassword));
        QVERIFY(alone.env->sim.faults().add(operation, CSimFault::rawBody(shaped)));
        CExternalStorageParsingInformation whole;
        whole.setExternalStorageUrl(url);
        const int wholeResult = alone.adapter->getExternalStorageParsingStatus(&whole);
        alone.close();

        QVERIFY(faults.add(operation, CSimFault::rawBody(shaped)));
        CExternalStorageParsingInformation again;
        again.setExternalStorageUrl(url);
        QCOMPARE(wholeResult, 0);
        QCOMPARE(watchedRead(adapter, again), wholeResult);
        QCOMPARE(g_received.size() < qsizetype(shaped.size()) / 2, itemsLeftOut);
        QCOMPARE(again.getParsingStatus(), whole.getParsingStatus());
        QCOMPARE(again.getProcessedFilesCount(), whole.getProcessedFilesCount());
        const auto compare = [](const auto &read, const auto &expected) {
            if (read.size() != expected.size())
                return false;
            for (qsizetype index = 0; index < read.size(); ++index) {
                if (!sameRecord(read.at(index), expected.at(index))
                    || read.at(index).getExternalStorageUrl() != expected.at(index).getExternalStorageUrl())
                    return false;
            }
            return true;
        };
        QVERIFY(compare(*again.getShowInfoList(), *whole.getShowInfoList()));
        QVERIFY(compare(*again.getCplInfoList(), *whole.getCplInfoList()));
        QVERIFY(compare(*again.getKdmInfoList(), *whole.getKdmInfoList()));
        QCOMPARE(again.itemCount(), whole.itemCount());
    }

    // A status read again takes the records alike to those read before, and
    // leaves their items out of gSOAP's reading; once the adapter forgot
    // the status read last (its requester threw its records away), the next
    // one is read whole into records of its own.
    void forgottenStatusIsReadWhole_data()
    {
        QTest::addColumn<bool>("forgotten");
        QTest::newRow("held") << false;
        QTest::newRow("forgotten") << true;
    }

    void forgottenStatusIsReadWhole()
    {
        using namespace FoundItems;
        QFETCH(bool, forgotten);
        CWebServiceProxy &adapter = *m_session.adapter;
        CExternalStorageParsingInformation first;
        first.setExternalStorageUrl(url());
        QCOMPARE(watchedRead(adapter, first), 0);
        const qsizetype whole = g_received.size();
        if (forgotten)
            adapter.forgetParsingStatus();

        CExternalStorageParsingInformation again;
        again.setExternalStorageUrl(url());
        QCOMPARE(watchedRead(adapter, again), 0);
        QCOMPARE(again.itemCount(), Items);
        QCOMPARE(g_received.size() == whole, forgotten);
        QCOMPARE(again.getCplInfoList()->isSharedWith(*first.getCplInfoList()), !forgotten);
        QCOMPARE(again.getKdmInfoList()->isSharedWith(*first.getKdmInfoList()), !forgotten);
        QCOMPARE(again.getShowInfoList()->isSharedWith(*first.getShowInfoList()), !forgotten);
        const QVector<CCplInfo> &read = *again.getCplInfoList();
        const QVector<CCplInfo> &before = *first.getCplInfoList();
        QCOMPARE(read.size(), before.size());
        for (qsizetype index = 0; index < read.size(); ++index)
            QVERIFY(sameRecord(read.at(index), before.at(index)));
    }

    // An item's bytes mean what the declared encoding makes of them: a
    // status alike to the held one but for its declaration is read anew.
    void anItemIsKnownWithItsDeclaredEncoding()
    {
        using namespace FoundItems;
        CWebServiceProxy &adapter = *m_session.adapter;
        const std::string operation = "GetExternalStorageParsingStatus";
        const QString url = QString::fromStdString(SmallStorageUrl);
        std::string answer;
        readSmallStorage(answer);
        if (QTest::currentTestFailed())
            return;
        const std::size_t declarationEnd = answer.find("?>") + 2;
        // Every composition's title has a letter outside ASCII, in UTF-8.
        answer = replaced(answer, "<ns1:Title>", "<ns1:Title>\xC3\xA9");
        const std::string utf8 = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + answer.substr(declarationEnd);
        const std::string latin1 = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + answer.substr(declarationEnd);

        CSimFaultInjector &faults = m_session.env->sim.faults();
        QVERIFY(faults.add(operation, CSimFault::rawBody(utf8)));
        CExternalStorageParsingInformation held;
        held.setExternalStorageUrl(url);
        QCOMPARE(adapter.getExternalStorageParsingStatus(&held), 0);

        OperatorSession alone;
        QVERIFY(alone.open(QStringLiteral("alice"), SimTestServer::AlicePassword));
        QVERIFY(alone.env->sim.faults().add(operation, CSimFault::rawBody(latin1)));
        CExternalStorageParsingInformation whole;
        whole.setExternalStorageUrl(url);
        QCOMPARE(alone.adapter->getExternalStorageParsingStatus(&whole), 0);
        alone.close();

        QVERIFY(faults.add(operation, CSimFault::rawBody(latin1)));
        CExternalStorageParsingInformation again;
        again.setExternalStorageUrl(url);
        QCOMPARE(adapter.getExternalStorageParsingStatus(&again), 0);
        const QVector<CCplInfo> &read = *again.getCplInfoList();
        const QVector<CCplInfo> &expected = *whole.getCplInfoList();
        QCOMPARE(read.size(), expected.size());
        QVERIFY(!read.isEmpty());
        QVERIFY(held.getCplInfoList()->at(0).getTitle() != expected.at(0).getTitle());
        for (qsizetype index = 0; index < read.size(); ++index)
            QCOMPARE(read.at(index).getTitle(), expected.at(index).getTitle());
    }

private:
    static QString url() { return QString::fromStdString(FoundItems::StorageUrl); }
    // A storage of its own, small enough to be answered raw, scanned and
    // read: `answer` is its status as it came.
    void readSmallStorage(std::string &answer)
    {
        using namespace FoundItems;
        CWebServiceProxy &adapter = *m_session.adapter;
        const QString url = QString::fromStdString(SmallStorageUrl);
        const std::int64_t now = m_session.env->sim.clock().nowMs() / 1000;
        m_session.env->sim.state().access([&](CSimStateData &data) {
            data.addExternalStorage(CSimExternalStorages::generated(SmallStorageUrl, SmallItems), now);
        });
        CParsingOptions options;
        QCOMPARE(adapter.parseExternalStorage(url, &options), 0);
        m_session.env->sim.clock().advance(CSimExternalStorage::ScanDurationMs);
        CExternalStorageParsingInformation plain;
        plain.setExternalStorageUrl(url);
        QCOMPARE(watchedRead(adapter, plain), 0);
        QCOMPARE(plain.itemCount(), SmallItems);
        // The content that came with the header is handed on again from
        // its start.
        const std::string received = g_received.toStdString();
        answer = received.substr(received.rfind("<?xml"));
    }

    OperatorSession m_session;
};

PENDREL_TEST_MAIN(TestServerFoundItems)
#include "tst_serverfounditems.moc"
