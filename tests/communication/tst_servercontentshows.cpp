#include "CClipItem.h"
#include "CCueItem.h"
#include "CDateTime.h"
#include "CShowDetailedInformation.h"
#include "CShowGenerator.h"
#include "CShowInfo.h"
#include "CShowInformation.h"
#include "CXmlIntake.h"
#include "CSimCannedBody.h"
#include "ContentTestServer.h"
#include "PendrelTestMain.h"
#include "ShowOfDocumentSize.h"
#include "StdStringMetaType.h"
#include "TestLog.h"

// Show documents through the adapter: upload and read-back of a show with
// non-ASCII texts, the selected show, composition documents, and documents
// that cannot be read, which leave the caller's record as it was.

namespace {

const QString Title = QStringLiteral("Été – 映画");

CShowDetailedInformation utf8Show()
{
    CShowDetailedInformation show;
    show.setId(QStringLiteral("show-utf8"));
    show.setContentTitleText(Title);
    show.setAnnotationText(QStringLiteral("Première séance"));
    show.setIssuer(QStringLiteral("Kinosaal Ö"));
    show.setIssueDate(QStringLiteral("2024-01-01T10:00:00+01:00"));
    show.setCreator(QStringLiteral("Pendrel"));
    CClipItem black;
    black.setClipType(ClipType::BlackClip);
    black.setTitle(QStringLiteral("Noir"));
    black.setDurationInMilliSeconds(5000);
    black.setKind(QStringLiteral("Break"));
    show.addClipItem(0, black);
    CClipItem feature;
    feature.setClipType(ClipType::CplClip);
    feature.setId(QStringLiteral("cpl-clear"));
    feature.setTitle(QStringLiteral("Clear Feature – Été"));
    feature.setDurationInMilliSeconds(7200000);
    feature.setDurationInFrames(172800);
    feature.setKind(QStringLiteral("Feature"));
    show.addClipItem(1, feature);
    CCueItem cue;
    cue.setTitle(QStringLiteral("Lumière 50 %"));
    cue.setOffsetInMilliSeconds(1000);
    cue.setIconTag(QStringLiteral("light"));
    show.addCueItem(1, cue);
    return show;
}

QString documentOf(const CShowDetailedInformation &show)
{
    QString document;
    CShowGenerator().generateShow(&show, document);
    return document;
}

std::string xmlEscaped(const std::string &text)
{
    std::string escaped;
    for (char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

// An answer of result 0 whose data is the document.
std::string documentAnswer(const std::string &operation, const std::string &document)
{
    return CSimCannedBody::response(operation, CSimCannedBody::resultElement(operation, 0)
                                                   + CSimCannedBody::element("data", xmlEscaped(document)));
}

CShowDetailedInformation largeShowHeader()
{
    CShowDetailedInformation show;
    show.setId(QStringLiteral("show-large"));
    show.setContentTitleText(QStringLiteral("Large"));
    show.setIssuer(QStringLiteral("Pendrel"));
    show.setIssueDate(QStringLiteral("2024-01-01T10:00:00+01:00"));
    show.setCreator(QStringLiteral("manager"));
    return show;
}

// The document of the show as a server may write it, `bytes` long: every
// clip on a line of its own, indented, and blank space before the clip
// list's end.
std::string serverForm(const CShowDetailedInformation &show, qsizetype bytes)
{
    QByteArray document = PendrelTest::showDocumentBytes(show);
    document.replace("<Clip>", "\n    <Clip>");
    const qsizetype end = document.lastIndexOf("</ClipList>");
    document.insert(end, QByteArray(bytes - document.size(), ' '));
    return document.toStdString();
}

CShowDetailedInformation prefilled()
{
    CShowDetailedInformation show;
    show.setId(QStringLiteral("kept-id"));
    show.setContentTitleText(QStringLiteral("Kept title"));
    CClipItem clip;
    clip.setClipType(ClipType::PlaceholderClip);
    clip.setTitle(QStringLiteral("Kept clip"));
    show.addClipItem(0, clip);
    return show;
}

} // namespace

class TestServerContentShows : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        PendrelTest::startTestLog();
        AdapterTestServer::writeMonitorPasswordFile();
    }

    void init()
    {
        // Dates arrive in the projector's time once a main status was read.
        CDateTime::setProjectorTimeZoneOffsetInSeconds(0);
        m_server = std::make_unique<ContentTestServer>();
        QVERIFY2(m_server->error().empty(), m_server->error().c_str());
    }

    void cleanup() { m_server.reset(); }

    // The document travels as UTF-8 both ways: the AddShow request carries
    // the title's bytes, the server keeps the document byte for byte, GetShow
    // hands the same bytes back and the record read from them equals the one
    // sent.
    void uploadedShowRoundTrips()
    {
        CShowDetailedInformation sent = utf8Show();
        const QByteArray document = documentOf(sent).toUtf8();
        QCOMPARE(m_server->adapter->addShow(&sent), 0);

        const std::vector<CSimRequestEntry> uploads = m_server->env.sim.requestLog().entriesFor("AddShow");
        QCOMPARE(uploads.size(), std::size_t(1));
        QVERIFY(uploads.front().body.find(Title.toUtf8().toStdString()) != std::string::npos);
        QVERIFY(uploads.front().body.find(xmlEscaped(document.toStdString())) != std::string::npos);
        const std::string stored = m_server->env.sim.state().access([](const CSimStateData &data) {
            return data.content.shows().find("show-utf8")->playlist;
        });
        QCOMPARE(QByteArray::fromStdString(stored), document);

        QString text;
        QCOMPARE(m_server->adapter->getShow(QStringLiteral("show-utf8"), text), 0);
        QCOMPARE(text.toUtf8(), document);
        CShowDetailedInformation received;
        QCOMPARE(m_server->adapter->getShow(QStringLiteral("show-utf8"), &received), 0);
        QCOMPARE(received.getContentTitleText(), Title);
        QCOMPARE(received.toJsonVariantMap(), sent.toJsonVariantMap());
        QCOMPARE(documentOf(received).toUtf8(), document);

        // The new show is in the list, with its title.
        CShowInformation shows;
        QCOMPARE(m_server->adapter->getShowList(&shows), 0);
        CShowInfo listed;
        QVERIFY(shows.getShowById(QStringLiteral("show-utf8"), listed));
        QCOMPARE(listed.getTitle(), Title);
    }

    // The log names the show and the document's size, never the document.
    void uploadLogsNoDocument()
    {
        CShowDetailedInformation sent = utf8Show();
        QCOMPARE(m_server->adapter->addShow(&sent), 0);
        QCOMPARE(m_server->adapter->addShow(documentOf(sent)), 0);
        const QString log = PendrelTest::readLogFiles();
        QVERIFY(log.contains(QStringLiteral("CWebServiceProxy::addShow show-utf8")));
        QVERIFY(log.contains(QStringLiteral("CWebServiceProxy::addShow document of %1 bytes")
                                 .arg(documentOf(sent).toUtf8().size())));
        QVERIFY(PendrelTest::isAbsentFromLog(QStringLiteral("ShowPlaylist")));
        QVERIFY(PendrelTest::isAbsentFromLog(Title));
    }

    // The server refuses a document it cannot read; a refused or failed
    // upload returns its code.
    void uploadRefusals()
    {
        QCOMPARE(m_server->adapter->addShow(QStringLiteral("<ShowPlaylist><Id>x</Id>")),
                 int(CSimResultCodes::value(SimResult::InvalidArgument)));
        m_server->env.sim.faults().add("AddShow", CSimFault::closeBeforeAnswer());
        CShowDetailedInformation sent = utf8Show();
        QCOMPARE(m_server->adapter->addShow(&sent), 1);
        QVERIFY(PendrelTest::readLogFiles().contains(QStringLiteral("CWebServiceProxy::addShow() Soap error")));
    }

    // A show document that cannot be read returns 1 and leaves the caller's
    // record as it was, for the show and for the selected show.
    void unreadableDocumentLeavesTheRecord_data()
    {
        QTest::addColumn<std::string>("document");
        QTest::newRow("not well-formed") << std::string("<ShowPlaylist><Id>x</Id><ClipList>");
        QTest::newRow("other root") << std::string("<SmsSchedule Version=\"1.0\"/>");
        QTest::newRow("document type") << std::string(
            "<!DOCTYPE ShowPlaylist [<!ENTITY a \"aaaa\">]><ShowPlaylist><Id>&a;</Id></ShowPlaylist>");
        QTest::newRow("empty") << std::string();
    }

    void unreadableDocumentLeavesTheRecord()
    {
        QFETCH(std::string, document);
        CSimulator &sim = m_server->env.sim;
        sim.faults().add("GetShow", CSimFault::rawBody(documentAnswer("GetShow", document)));
        sim.faults().add("GetSelectedShow", CSimFault::rawBody(documentAnswer("GetSelectedShow", document)));
        CShowDetailedInformation before = prefilled();

        CShowDetailedInformation show = prefilled();
        QCOMPARE(m_server->adapter->getShow(QStringLiteral("show-1"), &show), 1);
        QCOMPARE(show.toJsonVariantMap(), before.toJsonVariantMap());
        CShowDetailedInformation selected = prefilled();
        QCOMPARE(m_server->adapter->getSelectedShow(&selected), 1);
        QCOMPARE(selected.toJsonVariantMap(), before.toJsonVariantMap());
    }

    // The console opens every show it saves: a show whose document is at
    // the bound of what the console writes is saved, and read back whole,
    // as the editor's Edit and the player read it; the same show as a
    // server may write it, larger, is read up to the bound of what the
    // console reads, and one byte more is refused as unreadable.
    void aShowAtItsBoundIsSavedAndReadBack_data()
    {
        QTest::addColumn<qsizetype>("written");
        QTest::addColumn<qsizetype>("answered"); // 0: as it was saved
        QTest::addColumn<bool>("read");
        const qsizetype bound = CXmlIntake::ShowWritten.bytes;
        QTest::newRow("saved at the bound") << bound << qsizetype(0) << true;
        QTest::newRow("in the server's form at the bound") << bound << CXmlIntake::Show.bytes << true;
        QTest::newRow("in the server's form one byte over") << bound << CXmlIntake::Show.bytes + 1 << false;
    }

    void aShowAtItsBoundIsSavedAndReadBack()
    {
        QFETCH(qsizetype, written);
        QFETCH(qsizetype, answered);
        QFETCH(bool, read);
        CShowDetailedInformation sent = PendrelTest::showOfDocumentSize(largeShowHeader(), written);
        QCOMPARE(PendrelTest::showDocumentBytes(sent).size(), written);
        QVERIFY(CShowGenerator::refusal(documentOf(sent)).isEmpty());
        // The bound is tried here, not the time: the sanitized simulator on a
        // loaded machine may take longer than the console's 10 s to read a
        // document of 16 MiB and answer.
        m_server->adapter->setTimeOut(120, 120);
        QCOMPARE(m_server->adapter->addShow(&sent), 0);
        if (answered > 0) {
            const std::string document = serverForm(sent, answered);
            QCOMPARE(qsizetype(document.size()), answered);
            CSimulator &sim = m_server->env.sim;
            sim.faults().add("GetShow", CSimFault::rawBody(documentAnswer("GetShow", document)));
            sim.faults().add("GetSelectedShow", CSimFault::rawBody(documentAnswer("GetSelectedShow", document)));
        } else {
            QCOMPARE(m_server->adapter->selectItemOnPlayer(QStringLiteral("show-large"), ItemType::Show), 0);
            m_server->env.sim.clock().advance(1000);
        }
        // A refused read leaves the record as it was.
        CShowDetailedInformation expected = read ? sent : prefilled();
        CShowDetailedInformation show = read ? CShowDetailedInformation() : prefilled();
        QCOMPARE(m_server->adapter->getShow(QStringLiteral("show-large"), &show), read ? 0 : 1);
        QCOMPARE(show.getClipCount(), expected.getClipCount());
        CShowDetailedInformation selected = read ? CShowDetailedInformation() : prefilled();
        QCOMPARE(m_server->adapter->getSelectedShow(&selected), read ? 0 : 1);
        QCOMPARE(selected.getClipCount(), expected.getClipCount());
    }

    // One byte beyond the bound of what the console writes: no save.
    void aShowOverItsBoundIsNotWritten()
    {
        const CShowDetailedInformation show
            = PendrelTest::showOfDocumentSize(largeShowHeader(), CXmlIntake::ShowWritten.bytes + 1);
        const QString refusal = CShowGenerator::refusal(documentOf(show));
        QVERIFY2(refusal.contains(QStringLiteral("larger than")), qPrintable(refusal));
    }

    // A refusal returns the server's code; neither the text nor the record
    // changes.
    void refusedShowReadsChangeNothing()
    {
        const int unknownId = int(CSimResultCodes::value(SimResult::UnknownId));
        QString text = QStringLiteral("kept");
        QCOMPARE(m_server->adapter->getShow(QStringLiteral("no-such-show"), text), unknownId);
        QCOMPARE(text, QStringLiteral("kept"));
        CShowDetailedInformation show = prefilled();
        QCOMPARE(m_server->adapter->getShow(QStringLiteral("no-such-show"), &show), unknownId);
        QCOMPARE(show.toJsonVariantMap(), prefilled().toJsonVariantMap());
        // Nothing is selected in the player.
        QCOMPARE(m_server->adapter->getSelectedShow(&show), int(CSimResultCodes::value(SimResult::WrongState)));
        QCOMPARE(show.toJsonVariantMap(), prefilled().toJsonVariantMap());
    }

    // The player plays the shows of the store: once one is selected, its
    // playlist is the selected show.
    void selectedShowComesFromTheStore()
    {
        QCOMPARE(m_server->adapter->selectItemOnPlayer(QStringLiteral("show-1"), ItemType::Show), 0);
        m_server->env.sim.clock().advance(1000);
        CShowDetailedInformation show;
        QCOMPARE(m_server->adapter->getSelectedShow(&show), 0);
        QCOMPARE(show.getId(), QStringLiteral("show-1"));
        QCOMPARE(show.getContentTitleText(), QStringLiteral("Evening"));
        QCOMPARE(show.getClips()->size(), 3);
        CClipItem feature;
        QVERIFY(show.getClipItemByIndex(1, feature));
        QCOMPARE(feature.getId(), QStringLiteral("cpl-clear"));
        QCOMPARE(int(feature.getClipType()), int(ClipType::CplClip));
    }

    // GetCpl: the composition's document, as UTF-8 text.
    void compositionDocument()
    {
        QString document;
        QCOMPARE(m_server->adapter->getCpl(QStringLiteral("cpl-clear"), document), 0);
        QVERIFY(document.startsWith(QStringLiteral("<?xml")));
        QVERIFY(document.contains(QStringLiteral("<Id>urn:uuid:cpl-clear</Id>")));
        QVERIFY(document.contains(QStringLiteral("<ContentTitleText>Clear Feature – Été</ContentTitleText>")));
        QString kept = QStringLiteral("kept");
        QCOMPARE(m_server->adapter->getCpl(QStringLiteral("no-such-cpl"), kept),
                 int(CSimResultCodes::value(SimResult::UnknownId)));
        QCOMPARE(kept, QStringLiteral("kept"));
    }

private:
    std::unique_ptr<ContentTestServer> m_server;
};

PENDREL_TEST_MAIN(TestServerContentShows)
#include "tst_servercontentshows.moc"
