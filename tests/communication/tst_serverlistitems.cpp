#include "AnswerStyleCorpus.h"
#include "CCplInformation.h"
#include "CKdmInformation.h"
#include "CShowInformation.h"
#include "CSimCannedBody.h"
#include "CSimFault.h"
#include "CapturedWarnings.h"
#include "ContentTestServer.h"
#include "PendrelTestMain.h"
#include "StdStringMetaType.h"
#include "soapsms_USCORE1Soap12Proxy.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <iterator>
#include <memory>

// A list item, or a record within one, that lacks the fields the interface
// requires of it (an item holding only text, a CDATA section, white space,
// nothing or only an element the console does not know) is a failed read
// with its reason in the log, whichever list it is in and however deep,
// never a record of defaults beside the server's. The legal ways of
// writing the same items (xsi:type, nil items, a namespace declared on each
// item, fields a later server adds) read the same records as before.

// Named: the tests of this folder are compiled in batches.
namespace ListItemRecords {

struct ListOperation
{
    const char *operation;
    const char *item;
    const char *call;
};

const ListOperation Lists[] = {
    {"GetCplList", "CplInformation", "getCplList"},
    {"GetKdmList", "KdmInformation", "getKdmList"},
    {"GetShowList", "ShowInformation", "getShowList"},
};

QString jsonText(QMap<QString, QVariant> map)
{
    return QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(map)).toJson(QJsonDocument::Compact));
}

// Reads the list through the adapter: its result and a text of each record
// it read, every field in it.
std::pair<int, QStringList> readList(CWebServiceProxy &adapter, const std::string &operation)
{
    QStringList records;
    int result = -1;
    if (operation == "GetCplList") {
        CCplInformation cpls;
        result = adapter.getCplList(&cpls);
        records = AnswerStyleCorpus::recordTexts(cpls);
    } else if (operation == "GetKdmList") {
        CKdmInformation kdms;
        result = adapter.getKdmList(&kdms);
        for (CKdmInfo &kdm : *kdms.getKdmList())
            records << jsonText(kdm.toJsonVariantMap());
    } else {
        CShowInformation shows;
        result = adapter.getShowList(&shows);
        for (CShowInfo &show : *shows.getShowList())
            records << jsonText(show.toJsonVariantMap());
    }
    return {result, records};
}

// The content of the answer of the next read (after its HTTP header), as it
// arrived at the adapter.
QByteArray g_received;
size_t (*g_receive)(struct soap *, char *, size_t) = nullptr;
// Once the header has arrived, the adapter reads the content itself: the
// content that arrived with the header is handed on again, decoded.
bool g_headerSeen = false;

size_t recordingReceive(struct soap *context, char *buffer, size_t length)
{
    const size_t count = g_receive(context, buffer, length);
    g_received.append(buffer, qsizetype(count));
    if (!g_headerSeen) {
        const qsizetype end = g_received.indexOf("\r\n\r\n");
        if (end >= 0) {
            g_headerSeen = true;
            g_received.truncate(end + 4);
        }
    }
    return count;
}

std::string plainAnswer(CWebServiceProxy &adapter, const std::string &operation)
{
    struct soap *context = adapter.soapProxy()->soap;
    g_received.clear();
    g_headerSeen = false;
    g_receive = context->frecv;
    context->frecv = recordingReceive;
    readList(adapter, operation);
    context->frecv = g_receive;
    const qsizetype headerEnd = g_received.indexOf("\r\n\r\n");
    const std::string content = headerEnd < 0 ? std::string() : g_received.mid(headerEnd + 4).toStdString();
    g_received = QByteArray();
    return content;
}

std::string startTag(const std::string &name)
{
    return "<ns1:" + name + ">";
}

// The answer with `text` put before the first place of `before`; empty when
// there is none.
std::string insertedBefore(const std::string &answer, const std::string &before, const std::string &text)
{
    const std::size_t at = answer.find(before);
    if (at == std::string::npos)
        return std::string();
    std::string changed = answer;
    return changed.insert(at, text);
}

// The answer with every `from` written as `to`.
std::string replacedEverywhere(const std::string &answer, const std::string &from, const std::string &to)
{
    std::string changed = answer;
    for (std::size_t at = changed.find(from); at != std::string::npos; at = changed.find(from, at + to.size()))
        changed.replace(at, from.size(), to);
    return changed;
}

} // namespace ListItemRecords

class TestServerListItems : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_content = std::make_unique<ContentTestServer>();
        QVERIFY2(m_content->error().empty(), m_content->error().c_str());
        using namespace ListItemRecords;
        for (const ListOperation &list : Lists) {
            m_plain.push_back(plainAnswer(*m_content->adapter, list.operation));
            QVERIFY2(m_plain.back().find("</ns1:" + std::string(list.item) + ">") != std::string::npos,
                     list.operation);
            m_records.push_back(readList(*m_content->adapter, list.operation));
            QCOMPARE(m_records.back().first, 0);
            QVERIFY(m_records.back().second.size() > 1);
        }
    }
    void cleanupTestCase() { m_content.reset(); }

    void itemsOfEveryShape_data()
    {
        using namespace ListItemRecords;
        QTest::addColumn<int>("index");
        QTest::addColumn<std::string>("body");
        // Empty: the records are read as from the plain answer.
        QTest::addColumn<QString>("reason");
        for (int index = 0; index < int(std::size(Lists)); ++index) {
            const ListOperation &list = Lists[index];
            const std::string &plain = m_plain[std::size_t(index)];
            const std::string item = list.item;
            const std::string first = startTag(item);
            const std::string listEnd = "</ns1:list>";
            const QString itemPath = QStringLiteral("the answer has no whole record at %1Response/list/%2 (")
                                         .arg(QLatin1String(list.operation), QLatin1String(list.item));
            const auto row = [&](const char *shape, const std::string &body, const QString &reason) {
                QTest::addRow("%s: %s", list.operation, shape) << index << body << reason;
            };
            const auto element = [&](const std::string &content) {
                return CSimCannedBody::element(item, content);
            };
            // The empty items before the first, and after the last.
            row("an item holding only text", insertedBefore(plain, first, element("text")),
                itemPath + QStringLiteral("it holds no fields)"));
            row("an item holding only a CDATA section",
                insertedBefore(plain, first, element("<![CDATA[" + CSimCannedBody::element("Id", "x") + "]]>")),
                itemPath + QStringLiteral("it holds no fields)"));
            row("an empty item", insertedBefore(plain, first, "<ns1:" + item + "/>"),
                itemPath + QStringLiteral("it holds no fields)"));
            row("an empty item, last", insertedBefore(plain, listEnd, "<ns1:" + item + "/>"),
                itemPath + QStringLiteral("it holds no fields)"));
            row("an item holding only white space", insertedBefore(plain, first, element(" \n\t ")),
                itemPath + QStringLiteral("it holds no fields)"));
            row("an item holding only an element the console does not know",
                insertedBefore(plain, first, element(CSimCannedBody::element("AddedLater", "x"))),
                itemPath + QStringLiteral("it lacks "));
            // Legal forms of the same items.
            row("as written", plain, QString());
            row("xsi:type on every item",
                replacedEverywhere(plain, first, "<ns1:" + item + " xsi:type=\"ns1:" + item + "\">"), QString());
            row("the namespace declared again on every item",
                replacedEverywhere(plain, first,
                                   "<ns1:" + item + " xmlns:ns1=\"" + CSimCannedBody::serviceNamespace() + "\">"),
                QString());
            row("a nil item", insertedBefore(plain, first, "<ns1:" + item + " xsi:nil=\"true\"/>"), QString());
            row("a field a later server adds on every item",
                replacedEverywhere(plain, first, first + CSimCannedBody::element("AddedLater", "x")), QString());
        }
        // A record within an item: a composition's or a show's time window,
        // a key's.
        for (const int index : {0, 2}) {
            const ListOperation &list = Lists[index];
            const std::string body = insertedBefore(
                m_plain[std::size_t(index)], startTag("TimeWindowInformation"),
                CSimCannedBody::element("TimeWindowInformation", "text"));
            QTest::addRow("%s: a time window holding only text", list.operation)
                << index << body
                << QStringLiteral("the answer has no whole record at %1Response/list/%2/TimeWindows/"
                                  "TimeWindowInformation (it holds no fields)")
                       .arg(QLatin1String(list.operation), QLatin1String(list.item));
        }
        {
            std::string body = m_plain[1];
            const std::size_t start = body.find(startTag("TimeWindow"));
            const std::string end = "</ns1:TimeWindow>";
            QVERIFY(start != std::string::npos);
            body.replace(start, body.find(end, start) + end.size() - start,
                         CSimCannedBody::element("TimeWindow", "text"));
            QTest::newRow("GetKdmList: a time window holding only text")
                << 1 << body
                << QStringLiteral("the answer has no whole record at GetKdmListResponse/list/KdmInformation/"
                                  "TimeWindow (it holds no fields)");
        }
    }
    void itemsOfEveryShape()
    {
        using namespace ListItemRecords;
        QFETCH(int, index);
        QFETCH(std::string, body);
        QFETCH(QString, reason);
        QVERIFY(!body.empty());
        const ListOperation &list = Lists[index];
        QVERIFY(m_content->env.sim.faults().add(list.operation, CSimFault::rawBody(body)));
        PendrelTest::CapturedWarnings captured;
        const auto [result, records] = readList(*m_content->adapter, list.operation);
        const QStringList warnings = captured.take();
        m_content->env.sim.faults().clear();
        if (reason.isEmpty()) {
            QCOMPARE(warnings, QStringList());
            QCOMPARE(result, 0);
            QCOMPARE(records, m_records[std::size_t(index)].second);
        } else {
            QCOMPARE(result, 1);
            QCOMPARE(records, QStringList());
            QCOMPARE(warnings.size(), 1);
            QVERIFY2(warnings.first().contains(QLatin1String(list.call)), qPrintable(warnings.first()));
            QVERIFY2(warnings.first().contains(reason), qPrintable(warnings.first()));
        }
        // The next answer is read normally.
        QCOMPARE(readList(*m_content->adapter, list.operation), m_records[std::size_t(index)]);
    }

    // A list is as long as the server's: gSOAP's own bound of 100 000
    // items, which the interface does not set, holds none back. The
    // answer's size and the time it takes to arrive bound its cost. One
    // list of short items (options, nil compositions) reads beyond it;
    // every list is read by the same generated code.
    void listsBeyondAHundredThousandItems_data()
    {
        QTest::addColumn<std::string>("operation");
        QTest::addColumn<std::string>("body");
        QTest::addColumn<int>("items");
        constexpr int Items = 101000;
        QTest::newRow("options") << std::string("GetCplCheckOptions")
                                 << CSimCannedBody::hugeList("GetCplCheckOptions", "supportedOptions",
                                                             CSimCannedBody::element("string", "o"), Items)
                                 << Items;
        QTest::newRow("nil compositions")
            << std::string("GetCplList")
            << CSimCannedBody::nilListItems("GetCplList", "list", "CplInformation", Items) << 0;
    }
    void listsBeyondAHundredThousandItems()
    {
        QFETCH(std::string, operation);
        QFETCH(std::string, body);
        QFETCH(int, items);
        QVERIFY(m_content->env.sim.faults().add(operation, CSimFault::rawBody(body)));
        PendrelTest::CapturedWarnings captured;
        int result = -1;
        qsizetype read = -1;
        if (operation == "GetCplCheckOptions") {
            QVector<QString> options;
            result = m_content->adapter->getCplCheckOptions(options);
            read = options.size();
        } else {
            CCplInformation cpls;
            result = m_content->adapter->getCplList(&cpls);
            read = cpls.getCplList()->size();
        }
        const QStringList warnings = captured.take();
        m_content->env.sim.faults().clear();
        QCOMPARE(warnings, QStringList());
        QCOMPARE(result, 0);
        QCOMPARE(read, qsizetype(items));
    }

private:
    std::unique_ptr<ContentTestServer> m_content;
    std::vector<std::string> m_plain;
    std::vector<std::pair<int, QStringList>> m_records;
};

PENDREL_TEST_MAIN(TestServerListItems)
#include "tst_serverlistitems.moc"
