#include "AdapterTestServer.h"
#include "AnswerText.h"
#include "CExternalStorageParsingInformation.h"
#include "CParsingOptions.h"
#include "CSimExternalStorages.h"
#include "CSimFaultInjector.h"
#include "CSimRawAnswer.h"
#include "CWebServiceProxy.h"
#include "ContentCoding.h"
#include "PendrelTestMain.h"
#include "SameRecord.h"
#include "TestLog.h"
#include "soapsms_USCORE1Soap12Proxy.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

// A parse status read against the one held, whose items alike to held ones
// are left out of gSOAP's reading, gives what a read of the same answer on
// an adapter that holds nothing gives: the same records. Each row is a pair
// of answers a server may send one after the other: the held one, then the
// next, in the shapes real servers write and in shapes meant to make the
// same bytes mean something else.

// Named: the tests of this folder are compiled in batches.
namespace HeldCutShapes {

using Shape = std::function<std::string(const std::string &)>;

const std::string Operation = "GetExternalStorageParsingStatus";
const std::string StorageUrl = "smb://held/shapes";
constexpr int Items = 300;
const char *const ItemTags[] = {"ns1:ShowInformation", "ns1:CplInformation", "ns1:KdmInformation"};

std::string serviceUri(const std::string &answer)
{
    const std::size_t uri = answer.find("xmlns:ns1=\"") + std::strlen("xmlns:ns1=\"");
    return answer.substr(uri, answer.find('"', uri) - uri);
}

// Each item element `tag` of the answer (written "<tag>...</tag>") given
// to `change`, in order.
std::string eachItem(const std::string &answer, const std::string &tag,
    const std::function<std::string(const std::string &)> &change)
{
    const std::string open = "<" + tag + ">";
    const std::string close = "</" + tag + ">";
    std::string result;
    std::size_t done = 0;
    for (std::size_t at = answer.find(open); at != std::string::npos; at = answer.find(open, done)) {
        const std::size_t end = answer.find(close, at) + close.size();
        result.append(answer, done, at - done).append(change(answer.substr(at, end - at)));
        done = end;
    }
    return result.append(answer, done, std::string::npos);
}

std::string everyItem(const std::string &answer, const std::function<std::string(const std::string &)> &change)
{
    std::string result = answer;
    for (const char *tag : ItemTags)
        result = eachItem(result, tag, change);
    return result;
}

// The start tag of the item given more after its name.
std::string itemOpened(const std::string &item, const std::string &more)
{
    const std::size_t nameEnd = item.find_first_of(" />");
    return std::string(item).insert(nameEnd, more);
}

std::string typed(const std::string &answer)
{
    std::string result = replaced(answer, "<ns1:status>", "<ns1:status xsi:type=\"ns1:ParsingStatus\">");
    for (const char *list : {"Show", "Cpl", "Kdm"}) {
        const std::string name = std::string(list);
        result = replaced(result, "<ns1:" + name + "List>",
            "<ns1:" + name + "List xsi:type=\"ns1:ArrayOf" + name + "Information\">");
        result = replaced(result, "<ns1:" + name + "Information>",
            "<ns1:" + name + "Information xsi:type=\"ns1:" + name + "Information\">");
    }
    return replaced(result, "<ns1:Title>", "<ns1:Title xsi:type=\"xsd:string\">");
}

std::string declaredOnEveryItem(const std::string &answer)
{
    const std::string uri = serviceUri(answer);
    return everyItem(answer,
        [&uri](const std::string &item) { return itemOpened(item, " xmlns:ns1=\"" + uri + "\""); });
}

// Every item in the default namespace, declared on the item.
std::string defaultNamespaceOnEveryItem(const std::string &answer)
{
    const std::string uri = serviceUri(answer);
    return everyItem(answer, [&uri](const std::string &item) {
        const std::string plain = replaced(replaced(item, "<ns1:", "<"), "</ns1:", "</");
        return itemOpened(plain, " xmlns=\"" + uri + "\"");
    });
}

// The title of the composition in the middle changed.
std::string titleChanged(const std::string &answer)
{
    const std::size_t item = answer.find("<ns1:CplInformation", answer.find("<ns1:CplList") + answer.size() / 4);
    const std::size_t title = answer.find("<ns1:Title", item);
    return std::string(answer).insert(answer.find('>', title) + 1, "Changed ");
}

std::string laterFields(const std::string &answer)
{
    return everyItem(answer, [](const std::string &item) {
        const std::size_t end = item.rfind("</");
        return std::string(item).insert(end, "<ns1:LaterField>of a later interface</ns1:LaterField>"
                                             "<ns1:LaterList><ns1:Entry>one</ns1:Entry></ns1:LaterList>");
    });
}

// The first letter of every title written as a character reference.
std::string titlesReferenced(const std::string &answer)
{
    std::string result;
    std::size_t done = 0;
    const std::string open = "<ns1:Title>";
    for (std::size_t at = answer.find(open); at != std::string::npos; at = answer.find(open, done)) {
        const std::size_t letter = at + open.size();
        result.append(answer, done, letter - done);
        done = letter;
        if (answer.at(letter) == '<' || answer.at(letter) == '&' || (answer.at(letter) & 0x80))
            continue;
        char reference[16];
        std::snprintf(reference, sizeof reference, "&#x%X;", unsigned(answer.at(letter)));
        result += reference;
        done = letter + 1;
    }
    return result.append(answer, done, std::string::npos);
}

std::string titlesInCdata(const std::string &answer)
{
    return replaced(replaced(answer, "<ns1:Title>", "<ns1:Title><![CDATA["), "</ns1:Title>", "]]></ns1:Title>");
}

// Markup written inside comments, instructions and CDATA sections, within
// items and between them.
std::string markupInConstructs(const std::string &answer)
{
    std::string result = everyItem(answer, [](const std::string &item) {
        const std::size_t end = item.rfind("</");
        return std::string(item).insert(end, "<!-- </ns1:CplInformation></ns1:CplList> -->");
    });
    result = replaced(result, "</ns1:CplInformation><ns1:CplInformation",
        "</ns1:CplInformation><?later <ns1:CplInformation>?><!--<ns1:KdmList>--><ns1:CplInformation");
    return replaced(result, "<ns1:Title>", "<ns1:Title><![CDATA[</ns1:Title></ns1:CplInformation>]]>");
}

std::pair<std::size_t, std::size_t> firstItem(const std::string &answer, const std::string &tag)
{
    const std::size_t begin = answer.find("<" + tag + ">");
    const std::string close = "</" + tag + ">";
    return {begin, answer.find(close, begin) + close.size() - begin};
}

// The first composition again twice beside itself and once at the list's
// end.
std::string duplicated(const std::string &answer)
{
    const auto first = firstItem(answer, "ns1:CplInformation");
    const std::string item = answer.substr(first.first, first.second);
    std::string result = std::string(answer).insert(first.first, item + item);
    return result.insert(result.find("</ns1:CplList>"), item);
}

// The first composition moved to the start of the key list, the first show
// to the end of the composition list.
std::string movedBetweenLists(const std::string &answer)
{
    const auto cpl = firstItem(answer, "ns1:CplInformation");
    const std::string item = answer.substr(cpl.first, cpl.second);
    std::string result = std::string(answer).erase(cpl.first, cpl.second);
    result.insert(result.find('>', result.find("<ns1:KdmList")) + 1, item);
    const auto show = firstItem(result, "ns1:ShowInformation");
    const std::string showItem = result.substr(show.first, show.second);
    result.erase(show.first, show.second);
    return result.insert(result.find("</ns1:CplList>"), showItem);
}

// The compositions in reverse order, the first of them gone: no item
// stands where the one before it left the held ones off.
std::string compositionsReversed(const std::string &answer)
{
    std::vector<std::string> items;
    eachItem(answer, "ns1:CplInformation", [&items](const std::string &item) {
        items.push_back(item);
        return std::string();
    });
    std::size_t next = items.size();
    return eachItem(answer, "ns1:CplInformation",
        [&items, &next](const std::string &) { return next > 1 ? items.at(--next) : std::string(); });
}

// An attribute on the start tag of an element of the path.
Shape attributeOn(const std::string &element, const std::string &attribute)
{
    return [element, attribute](const std::string &answer) {
        const std::size_t at = answer.find("<" + element) + 1 + element.size();
        return std::string(answer).insert(at, " " + attribute);
    };
}

// The items typed in a prefix of their own, declared on the envelope; the
// next answer binds it anew on the status, to another namespace: the items'
// bytes are the same, their types not.
std::string typedInOwnPrefix(const std::string &answer)
{
    const std::string uri = serviceUri(answer);
    std::string result = everyItem(answer, [](const std::string &item) {
        const std::size_t nameEnd = item.find_first_of(" />");
        const std::string name = item.substr(std::strlen("<ns1:"), nameEnd - std::strlen("<ns1:"));
        return itemOpened(item, " xsi:type=\"t:" + name + "\"");
    });
    return result.insert(result.find("xmlns:ns1="), "xmlns:t=\"" + uri + "\" ");
}

std::string typePrefixBoundAnew(const std::string &answer)
{
    return replaced(typedInOwnPrefix(answer), "<ns1:status>", "<ns1:status xmlns:t=\"urn:another\">");
}

// One composition in the middle declares a namespace by a reference: it
// is read as the item it is, though the cut cannot tell.
std::string referenceInADeclaration(const std::string &answer)
{
    const std::size_t item = answer.find("<ns1:CplInformation>", answer.find("<ns1:CplList") + answer.size() / 3);
    return std::string(answer).insert(item + std::strlen("<ns1:CplInformation"), " xmlns:z=\"urn:a&amp;b\"");
}

// A composition list before the one the cut can follow, whose tag the cut
// cannot read: gSOAP reads its items (the titles changed), not those of the
// list after it.
std::string listBeforeItsFollowedOne(const std::string &answer)
{
    std::string shown = eachItem(answer, "ns1:CplInformation", [](const std::string &item) {
        return replaced(item, "<ns1:Title>", "<ns1:Title>Shown ");
    });
    const std::size_t begin = shown.find("<ns1:CplList>");
    const std::size_t end = shown.find("</ns1:CplList>") + std::strlen("</ns1:CplList>");
    std::string list = shown.substr(begin, end - begin);
    list.insert(std::strlen("<ns1:CplList"), " xmlns:z=\"urn:a&amp;b\"");
    return std::string(answer).insert(answer.find("<ns1:CplList>"), list);
}

// The first item of each list alone: gSOAP takes its record at the
// answer's end, once the cut has read all of it.
std::string fewItems(const std::string &answer)
{
    std::string result = answer;
    for (const char *tag : ItemTags) {
        int seen = 0;
        result = eachItem(result, tag, [&seen](const std::string &item) { return ++seen <= 1 ? item : std::string(); });
    }
    return result;
}

// Every composition's title begins anew: items none of the plain answer's.
std::string titlesRenamed(const std::string &answer)
{
    return eachItem(answer, "ns1:CplInformation",
        [](const std::string &item) { return replaced(item, "<ns1:Title>", "<ns1:Title>Renamed "); });
}

Shape both(Shape first, Shape second)
{
    return [first, second](const std::string &answer) { return second(first(answer)); };
}

std::string asItIs(const std::string &answer)
{
    return answer;
}

// How the next answer comes.
enum class Delivery {
    Raw,          // as it is, with its length
    GzipInPieces, // compressed, chunked in pieces of odd sizes
    Utf16,        // the simulator's own answer, in UTF-16
};

struct Row
{
    const char *name;
    Shape held;
    Shape next;
    Delivery delivery = Delivery::Raw;
    // Whether fewer than half of the next answer's bytes reach gSOAP; -1:
    // either.
    int leftOut = -1;
};

const std::vector<Row> &rows()
{
    static const std::vector<Row> all = [] {
        const Shape realServer = both(typed, declaredOnEveryItem);
        std::vector<Row> r;
        r.push_back({"xsi:type and a declaration on every item, a title changed", realServer,
            both(realServer, titleChanged), Delivery::Raw, 1});
        r.push_back({"the default namespace on every item, a title changed", defaultNamespaceOnEveryItem,
            both(titleChanged, defaultNamespaceOnEveryItem), Delivery::Raw, 1});
        r.push_back({"plain, then a declaration on every item", asItIs, declaredOnEveryItem, Delivery::Raw, 0});
        r.push_back({"a type prefix bound anew on the status", typedInOwnPrefix, typePrefixBoundAnew});
        r.push_back(
            {"xml:space on the composition list", asItIs, attributeOn("ns1:CplList", "xml:space=\"preserve\"")});
        r.push_back({"xml:lang on the status", asItIs, attributeOn("ns1:status", "xml:lang=\"fr\"")});
        r.push_back({"xsi:nil on the key list", asItIs, attributeOn("ns1:KdmList", "xsi:nil=\"true\"")});
        r.push_back({"an encoding style on the body", asItIs,
            attributeOn("SOAP-ENV:Body", "SOAP-ENV:encodingStyle=\"http://www.w3.org/2003/05/soap-encoding\"")});
        r.push_back({"an encoding style on the answer", asItIs,
            attributeOn("ns1:GetExternalStorageParsingStatusResponse",
                "SOAP-ENV:encodingStyle=\"http://www.w3.org/2003/05/soap-encoding\"")});
        // Items of elements gSOAP does not know are read again: left out,
        // they would count as known against the bound on unknown elements.
        r.push_back({"later fields in every item, a title changed", laterFields, both(laterFields, titleChanged),
            Delivery::Raw, 0});
        r.push_back({"titles by character references, then by letters", titlesReferenced, asItIs, Delivery::Raw, 0});
        r.push_back({"titles by letters, then by character references", asItIs, titlesReferenced, Delivery::Raw, 0});
        r.push_back({"titles in CDATA sections, a title changed", titlesInCdata, both(titlesInCdata, titleChanged),
            Delivery::Raw, 1});
        r.push_back({"markup in comments, instructions and CDATA sections, a title changed", markupInConstructs,
            both(markupInConstructs, titleChanged), Delivery::Raw, 1});
        r.push_back({"compressed in chunks of odd sizes, a title changed", asItIs, titleChanged,
            Delivery::GzipInPieces, 1});
        r.push_back({"items twice and thrice", asItIs, duplicated, Delivery::Raw, 1});
        r.push_back({"items moved to other lists", asItIs, movedBetweenLists, Delivery::Raw, 1});
        r.push_back(
            {"the compositions in reverse order, the first gone", asItIs, compositionsReversed, Delivery::Raw, 1});
        r.push_back({"a list the cut cannot read before the one it follows, then the one alone",
            both(both(fewItems, titlesRenamed), listBeforeItsFollowedOne), both(fewItems, titlesRenamed)});
        r.push_back({"UTF-8, then the same in UTF-16", asItIs, asItIs, Delivery::Utf16, 1});
        return r;
    }();
    return all;
}

// The next answer as the simulator sends it.
CSimFault nextAnswer(const std::string &content, Delivery delivery)
{
    if (delivery == Delivery::Utf16)
        return CSimFault::utf16(false);
    if (delivery == Delivery::Raw)
        return CSimFault::rawBody(content);
    const std::string compressed = ContentCoding::encode(ContentCoding::Kind::Gzip, content);
    std::string chunked;
    std::size_t size = 1;
    for (std::size_t at = 0; at < compressed.size(); at += size, size = size * 7 % 4093 + 1) {
        const std::size_t length = std::min(size, compressed.size() - at);
        char line[32];
        std::snprintf(line, sizeof line, "%zx\r\n", length);
        chunked += line + compressed.substr(at, length) + "\r\n";
    }
    chunked += "0\r\n\r\n";
    std::vector<std::string> pieces {CSimRawAnswer::header({"Content-Type: application/soap+xml; charset=utf-8",
        "Content-Encoding: gzip", "Transfer-Encoding: chunked"})};
    for (std::size_t at = 0; at < chunked.size(); at += 1021)
        pieces.push_back(chunked.substr(at, 1021));
    return CSimFault::rawPieces(pieces, 0);
}

// What the adapter handed gSOAP of the answer read last.
qsizetype g_received = 0;
size_t (*g_receive)(struct soap *, char *, size_t) = nullptr;

size_t countedReceive(struct soap *context, char *buffer, size_t length)
{
    const size_t count = g_receive(context, buffer, length);
    g_received += qsizetype(count);
    return count;
}

int countedRead(CWebServiceProxy &adapter, CExternalStorageParsingInformation &information)
{
    struct soap *context = adapter.soapProxy()->soap;
    g_received = 0;
    g_receive = context->frecv;
    context->frecv = countedReceive;
    const int result = adapter.getExternalStorageParsingStatus(&information);
    context->frecv = g_receive;
    return result;
}

template <typename List>
bool sameRecords(const List &read, const List &expected)
{
    if (read.size() != expected.size())
        return false;
    for (qsizetype index = 0; index < read.size(); ++index) {
        if (!sameRecord(read.at(index), expected.at(index))
            || read.at(index).getExternalStorageUrl() != expected.at(index).getExternalStorageUrl())
            return false;
    }
    return true;
}

CExternalStorageParsingInformation ofTheStorage()
{
    CExternalStorageParsingInformation information;
    information.setExternalStorageUrl(QString::fromStdString(StorageUrl));
    return information;
}

} // namespace HeldCutShapes

class TestServerHeldCutShapes : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { PendrelTest::startTestLog(); }

    void init()
    {
        using namespace HeldCutShapes;
        AdapterTestServer::writeMonitorPasswordFile();
        QVERIFY(m_session.open(QStringLiteral("alice"), SimTestServer::AlicePassword));
        QVERIFY(m_alone.open(QStringLiteral("alice"), SimTestServer::AlicePassword));
        for (OperatorSession *session : {&m_session, &m_alone}) {
            const std::int64_t now = session->env->sim.clock().nowMs() / 1000;
            session->env->sim.state().access([&](CSimStateData &data) {
                data.addExternalStorage(CSimExternalStorages::generated(StorageUrl, Items), now);
            });
            CParsingOptions options;
            QCOMPARE(session->adapter->parseExternalStorage(url(), &options), 0);
            session->env->sim.clock().advance(CSimExternalStorage::ScanDurationMs);
        }
        // The simulator's own answer, as gSOAP writes it.
        m_plain = plainAnswer();
        QVERIFY(m_plain.find("<ns1:CplInformation>") != std::string::npos);
    }

    void cleanup()
    {
        m_alone.close();
        m_session.close();
    }

    // Each pair of answers: the next read against the held one as read
    // alone.
    void nextReadsAsAlone_data()
    {
        QTest::addColumn<int>("row");
        const std::vector<HeldCutShapes::Row> &rows = HeldCutShapes::rows();
        for (std::size_t index = 0; index < rows.size(); ++index)
            QTest::newRow(rows.at(index).name) << int(index);
    }

    void nextReadsAsAlone()
    {
        using namespace HeldCutShapes;
        QFETCH(int, row);
        const Row &shapes = rows().at(std::size_t(row));
        const std::string held = shapes.held(m_plain);
        const std::string next = shapes.next(m_plain);
        QVERIFY(shapes.delivery == Delivery::Utf16 || held != next);

        // The held answer, read whole.
        // The held answer (and the same again, should it be asked for
        // again), read whole.
        QVERIFY(m_session.env->sim.faults().add(Operation, CSimFault::rawBody(held), 2));
        CExternalStorageParsingInformation first = ofTheStorage();
        QCOMPARE(m_session.adapter->getExternalStorageParsingStatus(&first), 0);
        QVERIFY(first.itemCount() > 0);
        m_session.env->sim.faults().clear();

        QVERIFY(m_alone.env->sim.faults().add(Operation, nextAnswer(next, shapes.delivery), 2));
        CExternalStorageParsingInformation whole = ofTheStorage();
        QCOMPARE(m_alone.adapter->getExternalStorageParsingStatus(&whole), 0);

        QVERIFY(m_session.env->sim.faults().add(Operation, nextAnswer(next, shapes.delivery), 2));
        CExternalStorageParsingInformation again = ofTheStorage();
        QCOMPARE(countedRead(*m_session.adapter, again), 0);
        if (shapes.leftOut >= 0)
            QCOMPARE(g_received < qsizetype(next.size()) / 2, shapes.leftOut == 1);
        compare(again, whole);
    }

    // Items the cut cannot follow but gSOAP reads as items do not tally
    // with those handed on: the status is asked for again and read whole,
    // once, and gives what it gives alone.
    void untalliedItemsReadOnceMoreWhole()
    {
        using namespace HeldCutShapes;
        const std::string next = referenceInADeclaration(titleChanged(m_plain));
        QVERIFY(m_session.env->sim.faults().add(Operation, CSimFault::rawBody(m_plain)));
        CExternalStorageParsingInformation first = ofTheStorage();
        QCOMPARE(m_session.adapter->getExternalStorageParsingStatus(&first), 0);

        QVERIFY(m_alone.env->sim.faults().add(Operation, CSimFault::rawBody(next), 3));
        CExternalStorageParsingInformation whole = ofTheStorage();
        QCOMPARE(m_alone.adapter->getExternalStorageParsingStatus(&whole), 0);

        // As many times as it may be asked for, and more.
        QVERIFY(m_session.env->sim.faults().add(Operation, CSimFault::rawBody(next), 3));
        CSimRequestLog &log = m_session.env->sim.requestLog();
        const std::size_t asked = log.count(Operation);
        CExternalStorageParsingInformation again = ofTheStorage();
        QCOMPARE(countedRead(*m_session.adapter, again), 0);
        QCOMPARE(log.count(Operation), asked + 2);
        // The second read handed gSOAP every item.
        QVERIFY(g_received > qsizetype(next.size()));
        compare(again, whole);
    }

    // Elements the console does not know are counted as a read alone
    // counts them, those within the items left out too: a status refused
    // alone for holding too many of them is refused.
    void unknownElementsCountAsAlone()
    {
        using namespace HeldCutShapes;
        const std::string held = everyItem(m_plain, [](const std::string &item) {
            std::string unknown;
            for (int field = 0; field < 12; ++field)
                unknown += "<ns1:Later/>";
            return std::string(item).insert(item.rfind("</"), unknown);
        });
        std::string next = titleChanged(held);
        // Beyond the bound of a read alone, by some thousands.
        std::string extra;
        for (int element = 0; element < 15000; ++element)
            extra += "<ns1:Extra/>";
        next.insert(next.find("</ns1:status>"), extra);
        QVERIFY(m_session.env->sim.faults().add(Operation, CSimFault::rawBody(held)));
        CExternalStorageParsingInformation first = ofTheStorage();
        QCOMPARE(m_session.adapter->getExternalStorageParsingStatus(&first), 0);

        QVERIFY(m_alone.env->sim.faults().add(Operation, CSimFault::rawBody(next), 2));
        CExternalStorageParsingInformation whole = ofTheStorage();
        const int wholeResult = m_alone.adapter->getExternalStorageParsingStatus(&whole);
        QVERIFY(m_session.env->sim.faults().add(Operation, CSimFault::rawBody(next), 2));
        CExternalStorageParsingInformation again = ofTheStorage();
        QVERIFY(wholeResult != 0);
        QCOMPARE(countedRead(*m_session.adapter, again), wholeResult);
        QCOMPARE(again.itemCount(), 0);
    }

private:
    static QString url() { return QString::fromStdString(HeldCutShapes::StorageUrl); }

    std::string plainAnswer()
    {
        // Read once through a receive that keeps the content.
        static QByteArray received;
        static size_t (*receive)(struct soap *, char *, size_t) = nullptr;
        received.clear();
        struct soap *context = m_session.adapter->soapProxy()->soap;
        receive = context->frecv;
        context->frecv = [](struct soap *soap, char *buffer, size_t length) -> size_t {
            const size_t count = receive(soap, buffer, length);
            received.append(buffer, qsizetype(count));
            return count;
        };
        CExternalStorageParsingInformation plain;
        plain.setExternalStorageUrl(url());
        const int result = m_session.adapter->getExternalStorageParsingStatus(&plain);
        context->frecv = receive;
        if (result != 0 || plain.itemCount() != HeldCutShapes::Items)
            return std::string();
        const std::string text = received.toStdString();
        const std::size_t start = text.rfind("<?xml");
        return start == std::string::npos ? std::string() : text.substr(start);
    }

    static void compare(CExternalStorageParsingInformation &again, CExternalStorageParsingInformation &whole)
    {
        QCOMPARE(again.getParsingStatus(), whole.getParsingStatus());
        QCOMPARE(again.getProcessedFilesCount(), whole.getProcessedFilesCount());
        QCOMPARE(again.itemCount(), whole.itemCount());
        QVERIFY(HeldCutShapes::sameRecords(*again.getShowInfoList(), *whole.getShowInfoList()));
        QVERIFY(HeldCutShapes::sameRecords(*again.getCplInfoList(), *whole.getCplInfoList()));
        QVERIFY(HeldCutShapes::sameRecords(*again.getKdmInfoList(), *whole.getKdmInfoList()));
    }

    OperatorSession m_session;
    OperatorSession m_alone;
    std::string m_plain;
};

PENDREL_TEST_MAIN(TestServerHeldCutShapes)
#include "tst_serverheldcutshapes.moc"
