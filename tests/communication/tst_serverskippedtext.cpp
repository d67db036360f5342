#include "AdapterTestServer.h"
#include "CCplInformation.h"
#include "CKdmInformation.h"
#include "CShowInformation.h"
#include "CSimCannedBody.h"
#include "CSimDefaultRecord.h"
#include "CWebServiceProxy.h"
#include "CapturedWarnings.h"
#include "PendrelTestMain.h"
#include "StdStringMetaType.h"
#include "TestLog.h"

#include <iterator>
#include <memory>

// A list answer whose items the SOAP reader would pass over (text or a
// CDATA section directly within the answer's element or its list, beside
// the items or in their place) is a failed read with its reason in the
// log, never an empty list: the console would say the server holds nothing.
// White space between the elements, and elements a later server adds, are
// read past as before.

// Named: the tests of the folder are compiled in batches.
// Named: the tests of this folder are compiled in batches.
namespace SkippedListText {

struct ListOperation
{
    const char *operation;
    const char *item;
    const char *call;
};

const ListOperation Lists[] = {
    {"GetShowList", "ShowInformation", "getShowList"},
    {"GetCplList", "CplInformation", "getCplList"},
    {"GetKdmList", "KdmInformation", "getKdmList"},
};

constexpr int Items = 8;

// Reads the list through the adapter: its result and the ids it read.
std::pair<int, QStringList> readList(CWebServiceProxy &adapter, const std::string &operation)
{
    QStringList ids;
    int result = -1;
    const auto collect = [&ids](const auto &records) {
        for (const auto &record : records)
            ids << record.getId();
    };
    if (operation == "GetShowList") {
        CShowInformation shows;
        result = adapter.getShowList(&shows);
        collect(*shows.getShowList());
    } else if (operation == "GetCplList") {
        CCplInformation cpls;
        result = adapter.getCplList(&cpls);
        collect(*cpls.getCplList());
    } else {
        CKdmInformation kdms;
        result = adapter.getKdmList(&kdms);
        collect(*kdms.getKdmList());
    }
    return {result, ids};
}

// The list's items, whole, `between` after each.
std::string itemsOf(const ListOperation &list, const std::string &between = std::string())
{
    const std::string item = CSimDefaultRecord::listItem(list.item);
    std::string items;
    for (int i = 0; i < Items; ++i)
        items += CSimDefaultRecord::withField(item, "Id", CSimCannedBody::element("Id", "urn:uuid:" + std::to_string(i)))
            + between;
    return items;
}

// The answer: its result, `inResponse` and the list holding `listContent`.
std::string answerOf(const ListOperation &list, const std::string &inResponse, const std::string &listContent)
{
    return CSimCannedBody::response(list.operation,
        CSimCannedBody::resultElement(list.operation, 0) + inResponse
            + CSimCannedBody::element("list", listContent));
}

} // namespace SkippedListText

class TestServerSkippedText : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(AdapterTestServer::startForTestCase(m_env, &m_adapter));
    }
    void cleanupTestCase()
    {
        m_adapter.reset();
        m_env.reset();
    }

    void listAnswer_data()
    {
        using namespace SkippedListText;
        QTest::addColumn<int>("index");
        QTest::addColumn<std::string>("body");
        // The ids read; on none, what the warning says of the text skipped.
        QTest::addColumn<int>("read");
        QTest::addColumn<QString>("reason");
        for (int index = 0; index < int(std::size(Lists)); ++index) {
            const ListOperation &list = Lists[index];
            const std::string response = std::string("ns1:") + list.operation + "Response";
            const auto skipped = [](bool cdata, const std::string &element) {
                return QStringLiteral(
                    "the answer holds %1 directly within %2, an element the console reads field by "
                    "field")
                    .arg(cdata ? QStringLiteral("a CDATA section") : QStringLiteral("text"),
                        QString::fromStdString(element));
            };
            const auto row
                = [&](const char *shape, const std::string &body, int read, const QString &reason) {
                      QTest::addRow("%s: %s", list.operation, shape) << index << body << read << reason;
                  };
            const std::string items = itemsOf(list);
            row("whole", answerOf(list, "", items), Items, QString());
            row("white space between elements", answerOf(list, "\n  ", "\n\t" + itemsOf(list, "\r\n    ")), Items,
                QString());
            row("a CDATA section of white space between the list's items",
                answerOf(list, "", itemsOf(list, "<![CDATA[ \n]]>")), Items, QString());
            // gSOAP takes it for text, and reads no item after it.
            row("a reference to white space between the list's items", answerOf(list, "", itemsOf(list, "\n&#10;")),
                0, skipped(false, "ns1:list"));
            const std::string later = CSimCannedBody::element("AddedLater", "x");
            row("an element a later server adds, in the answer and in the list",
                answerOf(list, later, later + items), Items, QString());
            row("text in place of the list's items", answerOf(list, "", std::to_string(Items) + " items"), 0,
                skipped(false, "ns1:list"));
            row("a CDATA section in place of the list's items",
                answerOf(list, "", "<![CDATA[" + items + "]]>"), 0, skipped(true, "ns1:list"));
            row("text before the list's items", answerOf(list, "", "x" + items), 0,
                skipped(false, "ns1:list"));
            row("text after the list's first item",
                answerOf(list, "",
                    items.substr(0, items.size() / Items) + "x" + items.substr(items.size() / Items)),
                0, skipped(false, "ns1:list"));
            row("text in the answer's element before the list", answerOf(list, "no list", items), 0,
                skipped(false, response));
            row("the list in a CDATA section in the answer's element",
                CSimCannedBody::response(list.operation,
                    CSimCannedBody::resultElement(list.operation, 0) + "<![CDATA["
                        + CSimCannedBody::element("list", items) + "]]>"),
                0, skipped(true, response));
            row("the answer's element holding only a CDATA section",
                CSimCannedBody::response(
                    list.operation, "<![CDATA[" + CSimCannedBody::element("list", items) + "]]>"),
                0, skipped(true, response));
            row("the answer's element holding only text", CSimCannedBody::response(list.operation, "8 items"),
                0, skipped(false, response));
        }
    }
    void listAnswer()
    {
        using namespace SkippedListText;
        QFETCH(int, index);
        QFETCH(std::string, body);
        QFETCH(int, read);
        QFETCH(QString, reason);
        const ListOperation &list = Lists[index];
        QVERIFY(m_env->sim.faults().add(list.operation, CSimFault::rawBody(body)));
        PendrelTest::CapturedWarnings captured;
        const auto [result, ids] = readList(*m_adapter, list.operation);
        const QStringList warnings = captured.take();
        m_env->sim.faults().clear();
        QCOMPARE(ids.size(), read);
        if (read > 0) {
            QCOMPARE(result, 0);
            QCOMPARE(ids.first(), QStringLiteral("urn:uuid:0"));
            QCOMPARE(warnings, QStringList());
        } else {
            QCOMPARE(result, 1);
            QCOMPARE(warnings.size(), 1);
            QVERIFY2(warnings.first().contains(QLatin1String(list.call)), qPrintable(warnings.first()));
            QVERIFY2(warnings.first().contains(reason), qPrintable(warnings.first()));
        }
        // The next answer is read normally.
        QCOMPARE(readList(*m_adapter, list.operation).first, 0);
    }

    // Every element the interface reads item by item counts, wherever it
    // stands: a response's list of another name, a list within a list's
    // item. A text field of an item, and an element of a list's name that
    // a later server adds where the interface has none, are read.
    void listsBeyondTheAnswersList_data()
    {
        using namespace SkippedListText;
        QTest::addColumn<std::string>("operation");
        QTest::addColumn<std::string>("body");
        // On 0, the options or the ids read.
        QTest::addColumn<int>("expected");
        QTest::addColumn<QStringList>("read");
        QTest::addColumn<QString>("reason");
        const auto skipped = [](const char *what, const char *element) {
            return QStringLiteral("the answer holds %1 directly within %2, an element the console reads field by "
                                  "field")
                .arg(QLatin1String(what), QLatin1String(element));
        };
        const auto options = [](const std::string &content) {
            return CSimCannedBody::response("GetCplCheckOptions",
                                            CSimCannedBody::resultElement("GetCplCheckOptions", 0)
                                                + CSimCannedBody::element("supportedOptions", content));
        };
        QTest::newRow("options, whole")
            << std::string("GetCplCheckOptions")
            << options(CSimCannedBody::element("string", "hash") + CSimCannedBody::element("string", "size")) << 0
            << QStringList {"hash", "size"} << QString();
        QTest::newRow("options as text") << std::string("GetCplCheckOptions") << options("hash size") << 1
                                         << QStringList() << skipped("text", "ns1:supportedOptions");
        QTest::newRow("options in a CDATA section")
            << std::string("GetCplCheckOptions")
            << options("<![CDATA[" + CSimCannedBody::element("string", "hash") + "]]>") << 1 << QStringList()
            << skipped("a CDATA section", "ns1:supportedOptions");
        // Whole items, each with the field `field` as given.
        const auto cpls = [](const std::string &field, const std::string &content) {
            std::string items;
            for (int i = 0; i < 2; ++i)
                items += CSimDefaultRecord::withField(
                    CSimDefaultRecord::withField(CSimDefaultRecord::listItem("CplInformation"), "Id",
                                                 CSimCannedBody::element("Id", "urn:uuid:" + std::to_string(i))),
                    field, CSimCannedBody::element(field, content));
            return CSimCannedBody::response("GetCplList", CSimCannedBody::resultElement("GetCplList", 0)
                                                              + CSimCannedBody::element("list", items));
        };
        const QStringList ids {"urn:uuid:0", "urn:uuid:1"};
        QTest::newRow("an item's languages, whole")
            << std::string("GetCplList")
            << cpls("ClosedSubtitleLanguages", CSimCannedBody::element("string", "en"))
            << 0 << ids << QString();
        QTest::newRow("an item's languages as text")
            << std::string("GetCplList") << cpls("ClosedSubtitleLanguages", "en fr") << 1
            << QStringList() << skipped("text", "ns1:ClosedSubtitleLanguages");
        QTest::newRow("an item's time windows in a CDATA section")
            << std::string("GetCplList") << cpls("TimeWindows", "<![CDATA[always]]>") << 1
            << QStringList() << skipped("a CDATA section", "ns1:TimeWindows");
        QTest::newRow("an element of a list's name a later server adds, holding text")
            << std::string("GetCplList") << cpls("supportedOptions", "text") << 0 << ids
            << QString();
    }
    void listsBeyondTheAnswersList()
    {
        QFETCH(std::string, operation);
        QFETCH(std::string, body);
        QFETCH(int, expected);
        QFETCH(QStringList, read);
        QFETCH(QString, reason);
        QVERIFY(m_env->sim.faults().add(operation, CSimFault::rawBody(body)));
        PendrelTest::CapturedWarnings captured;
        int result = -1;
        QStringList values;
        if (operation == "GetCplCheckOptions") {
            QVector<QString> options;
            result = m_adapter->getCplCheckOptions(options);
            values = QStringList(options.begin(), options.end());
        } else {
            const auto [listResult, ids] = SkippedListText::readList(*m_adapter, operation);
            result = listResult;
            values = ids;
        }
        const QStringList warnings = captured.take();
        m_env->sim.faults().clear();
        QVERIFY2(result == expected, qPrintable(warnings.join(u'\n')));
        if (expected == 0) {
            QCOMPARE(values, read);
            QCOMPARE(warnings, QStringList());
        } else {
            QCOMPARE(warnings.size(), 1);
            QVERIFY2(warnings.first().contains(reason), qPrintable(warnings.first()));
        }
    }

private:
    std::unique_ptr<AdapterTestServer> m_env;
    std::unique_ptr<CWebServiceProxy> m_adapter;
};

PENDREL_TEST_MAIN(TestServerSkippedText)
#include "tst_serverskippedtext.moc"
