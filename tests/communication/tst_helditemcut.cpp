#include "CHeldItemCut.h"
#include "PendrelTestMain.h"

#include <QtTest>

// The cut of held items reads a content however it arrives: cut into
// pieces anywhere, in a tag, a quoted value, a comment or a CDATA section,
// it hands on the same bytes and tells the same items as read in one piece.

namespace HeldItemCut {

const QByteArray Content = "<?xml version=\"1.0\"?>\n"
                           "<e:Envelope xmlns:e=\"http://www.w3.org/2003/05/soap-envelope\" xmlns:n=\"urn:n\">"
                           "<e:Body><n:Answer><n:Record>\n<n:Count>3</n:Count><n:List><!-- a > b -->"
                           "<n:Item a=\"x>y\"><n:F>one</n:F></n:Item><?pi a > b?>\n"
                           "<n:Item><n:F><![CDATA[<n:Item>]]></n:F></n:Item><n:Item/>"
                           "<n:Item id=\"_1\"><n:F>four</n:F></n:Item>\n<n:Item a=\"x>y\"><n:F>one</n:F></n:Item>"
                           "</n:List></n:Record></n:Answer></e:Body></e:Envelope>";

CHeldItemCut::Path path()
{
    CHeldItemCut::Path path;
    path.ns = "urn:n";
    path.answer = "Answer";
    path.record = "Record";
    path.lists = {"List"};
    path.items = {"Item"};
    return path;
}

struct Read
{
    QByteArray handedOn;
    std::vector<CHeldItemCut::Event> events;
    bool whole = false;
};

Read readInPieces(CHeldItemCut &cut, qsizetype piece)
{
    Read read;
    cut.begin();
    char out[7];
    for (qsizetype at = 0; at < Content.size(); at += piece) {
        cut.add(Content.constData() + at, std::size_t(std::min(piece, Content.size() - at)));
        while (const std::size_t taken = cut.take(out, sizeof out))
            read.handedOn.append(out, qsizetype(taken));
    }
    cut.end();
    while (const std::size_t taken = cut.take(out, sizeof out))
        read.handedOn.append(out, qsizetype(taken));
    read.events = cut.events(0);
    read.whole = cut.followedWhole(0);
    return read;
}

// A status of two lists of the same items, the item in the first.
const QByteArray TwoLists = "<?xml version=\"1.0\"?>"
                            "<e:Envelope xmlns:e=\"http://www.w3.org/2003/05/soap-envelope\" xmlns:n=\"urn:n\">"
                            "<e:Body><n:Answer><n:Record><n:List><n:Item><n:F>one</n:F></n:Item></n:List>"
                            "<n:Other></n:Other></n:Record></n:Answer></e:Body></e:Envelope>";
const QByteArray TheItem = "<n:Item><n:F>one</n:F></n:Item>";

CHeldItemCut::Path twoListsPath()
{
    CHeldItemCut::Path path = HeldItemCut::path();
    path.lists = {"List", "Other"};
    path.items = {"Item", "Item"};
    return path;
}

// The events of both lists of `content` read whole.
std::vector<CHeldItemCut::Event> eventsOf(CHeldItemCut &cut, const QByteArray &content)
{
    cut.begin();
    cut.add(content.constData(), std::size_t(content.size()));
    cut.end();
    char out[4096];
    while (cut.take(out, sizeof out) > 0) { }
    std::vector<CHeldItemCut::Event> events = cut.events(0);
    events.insert(events.end(), cut.events(1).begin(), cut.events(1).end());
    return events;
}

// A list of two alike items around another item, each of whose start tags
// is `tag`.
QByteArray listOfItems(const QByteArray &tag)
{
    const QByteArray item = tag + "<n:F>one</n:F></n:Item>";
    return "<?xml version=\"1.0\"?>"
           "<e:Envelope xmlns:e=\"http://www.w3.org/2003/05/soap-envelope\" xmlns:n=\"urn:n\">"
           "<e:Body><n:Answer><n:Record><n:List>"
        + item + "<n:Item><n:F>two</n:F></n:Item>" + item
        + "</n:List></n:Record></n:Answer></e:Body></e:Envelope>";
}

// What the cut hands on of `content` cut into pieces of `piece` bytes, and
// the events of its list.
Read readContentInPieces(CHeldItemCut &cut, const QByteArray &content, qsizetype piece)
{
    Read read;
    cut.begin();
    char out[5];
    const auto takeAll = [&] {
        while (const std::size_t taken = cut.take(out, sizeof out))
            read.handedOn.append(out, qsizetype(taken));
    };
    for (qsizetype at = 0; at < content.size(); at += piece) {
        cut.add(content.constData() + at, std::size_t(std::min(piece, content.size() - at)));
        takeAll();
    }
    cut.end();
    takeAll();
    read.events = cut.events(0);
    read.whole = cut.followedWhole(0);
    return read;
}

} // namespace HeldItemCut

class TestHeldItemCut : public QObject
{
    Q_OBJECT
private slots:
    void readsAlikeInAnyPieces()
    {
        using namespace HeldItemCut;
        // The digests of the items, as one read whole tells them.
        CHeldItemCut first;
        first.arm(path(), {});
        const Read told = readInPieces(first, Content.size());
        QCOMPARE(told.handedOn, Content);
        QVERIFY(told.whole);
        QCOMPARE(told.events.size(), std::size_t(5));
        // The item with an id may not be left out; the first and the last
        // are alike.
        QVERIFY(told.events.at(3).digest.isEmpty());
        QCOMPARE(told.events.at(0).digest, told.events.at(4).digest);

        CHeldItemCut::Held held;
        held.insert(told.events.at(0).digest, 7);
        held.insert(told.events.at(2).digest, 9);
        CHeldItemCut cut;
        cut.arm(path(), {held});
        const Read expected = readInPieces(cut, Content.size());
        QVERIFY(!expected.handedOn.contains("<n:F>one</n:F>"));
        QVERIFY(!expected.handedOn.contains("<n:Item/>"));
        QVERIFY(expected.handedOn.contains("CDATA[<n:Item>]]"));
        QCOMPARE(expected.events.at(0).held, qsizetype(7));
        QCOMPARE(expected.events.at(1).held, qsizetype(-1));
        QCOMPARE(expected.events.at(2).held, qsizetype(9));
        QCOMPARE(expected.events.at(3).held, qsizetype(-1));
        QCOMPARE(expected.events.at(4).held, qsizetype(7));
        QCOMPARE(cut.elementsLeftOut(), quint64(5));
        for (qsizetype piece = 1; piece < 40; ++piece) {
            const Read read = readInPieces(cut, piece);
            QCOMPARE(read.handedOn, expected.handedOn);
            QCOMPARE(read.events.size(), expected.events.size());
            for (std::size_t index = 0; index < read.events.size(); ++index) {
                QCOMPARE(read.events.at(index).digest, expected.events.at(index).digest);
                QCOMPARE(read.events.at(index).held, expected.events.at(index).held);
            }
        }
    }

    // An item's start tag ends at its first ">" outside quoted values,
    // however the tag is written and wherever the content is cut: the items
    // alike to the held one are left out whole, the other is handed on, and
    // nothing else.
    void aStartTagEndsOutsideItsValues_data()
    {
        QTest::addColumn<QByteArray>("tag");
        QTest::newRow("no attribute") << QByteArray("<n:Item>");
        QTest::newRow("white space before its end") << QByteArray("<n:Item \n\t>");
        QTest::newRow("an end of an empty tag in a value") << QByteArray("<n:Item a=\"x/>\">");
        QTest::newRow("single quotes") << QByteArray("<n:Item a='x/>y>'>");
        QTest::newRow("white space around the equals sign") << QByteArray("<n:Item a \n= \"/>\">");
        QTest::newRow("an equals sign and a quote in a value") << QByteArray("<n:Item a='=\"/>' b=\"'>\">");
        QTest::newRow("a declaration of a value with \">\"")
            << QByteArray("<n:Item xmlns:q=\"urn:q>\" q:a=\"/>\">");
    }

    void aStartTagEndsOutsideItsValues()
    {
        using namespace HeldItemCut;
        QFETCH(QByteArray, tag);
        const QByteArray content = listOfItems(tag);
        const QByteArray item = tag + "<n:F>one</n:F></n:Item>";
        CHeldItemCut first;
        first.arm(path(), {});
        const Read told = readContentInPieces(first, content, content.size());
        QCOMPARE(told.handedOn, content);
        QCOMPARE(told.events.size(), std::size_t(3));
        QVERIFY(!told.events.at(0).digest.isEmpty());
        QCOMPARE(told.events.at(2).digest, told.events.at(0).digest);
        QVERIFY(told.events.at(1).digest != told.events.at(0).digest);

        CHeldItemCut::Held held;
        held.insert(told.events.at(0).digest, 0);
        CHeldItemCut cut;
        cut.arm(path(), {held});
        const QByteArray handedOn = QByteArray(content).replace(item, "");
        for (qsizetype piece = 1; piece <= content.size(); piece += piece < 48 ? 1 : content.size()) {
            const Read read = readContentInPieces(cut, content, piece);
            QCOMPARE(read.handedOn, handedOn);
            QVERIFY(read.whole);
            QCOMPARE(read.events.size(), std::size_t(3));
            QCOMPARE(read.events.at(0).held, qsizetype(0));
            QCOMPARE(read.events.at(1).held, qsizetype(-1));
            QCOMPARE(read.events.at(2).held, qsizetype(0));
            QCOMPARE(read.events.at(1).digest, told.events.at(1).digest);
        }
    }

    // An item is known by its bytes where it stands: the same bytes in
    // another list, or under another start tag of the path, or after
    // another declaration, have a digest of their own and are handed on,
    // though both lists hold the digest of the item where it stood.
    void anItemIsKnownWhereItStands_data()
    {
        using namespace HeldItemCut;
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("leftOut");
        QTest::newRow("where it stood") << TwoLists << true;
        QByteArray moved = TwoLists;
        moved.replace(TheItem, "").replace("<n:Other>", "<n:Other>" + TheItem);
        QTest::newRow("in the other list") << moved << false;
        QTest::newRow("a declaration on the record")
            << QByteArray(TwoLists).replace("<n:Record>", "<n:Record xmlns:x=\"urn:x\">") << false;
        QTest::newRow("a type on the answer")
            << QByteArray(TwoLists).replace("<n:Answer>", "<n:Answer x:type=\"n:T\" xmlns:x=\"urn:x\">") << false;
        QTest::newRow("its prefix declared once more on the list")
            << QByteArray(TwoLists).replace("<n:List>", "<n:List xmlns:n=\"urn:n\">") << false;
        QTest::newRow("another declaration of the document")
            << QByteArray(TwoLists).replace("<?xml version=\"1.0\"?>", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>")
            << false;
        QTest::newRow("the envelope of the other SOAP version")
            << QByteArray(TwoLists).replace("http://www.w3.org/2003/05/soap-envelope",
                   "http://schemas.xmlsoap.org/soap/envelope/")
            << false;
    }

    void anItemIsKnownWhereItStands()
    {
        using namespace HeldItemCut;
        QFETCH(QByteArray, content);
        QFETCH(bool, leftOut);
        CHeldItemCut first;
        first.arm(twoListsPath(), {});
        const std::vector<CHeldItemCut::Event> told = eventsOf(first, TwoLists);
        QCOMPARE(told.size(), std::size_t(1));
        QVERIFY(!told.at(0).digest.isEmpty());
        CHeldItemCut::Held held;
        held.insert(told.at(0).digest, 0);

        CHeldItemCut cut;
        cut.arm(twoListsPath(), {held, held});
        const std::vector<CHeldItemCut::Event> events = eventsOf(cut, content);
        QCOMPARE(events.size(), std::size_t(1));
        QCOMPARE(events.at(0).held >= 0, leftOut);
        QCOMPARE(events.at(0).digest == told.at(0).digest, leftOut);
    }
};

PENDREL_TEST_MAIN(TestHeldItemCut)
#include "tst_helditemcut.moc"
