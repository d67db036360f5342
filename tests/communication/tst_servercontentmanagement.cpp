/*
 * Calls the adapter's delete, add-key and composition-check methods against a seeded simulator and
 * checks three sides of each call: the value returned, the request body the simulator logged, and
 * the lists or status read back afterwards. init() builds a new server for every test, so a test
 * may delete seeded items without disturbing the next one. The expectations rest on that seed of
 * three compositions, four keys and two shows, addressed by fixed ids. Time passes where a test
 * advances the simulator's clock, and delivery failures come from faults queued in the simulator
 * just before the call.
 */
#include "CCplCheckStatus.h"
#include "CCplInfo.h"
#include "CCplInformation.h"
#include "CDateTime.h"
#include "CKdmInfo.h"
#include "CKdmInformation.h"
#include "CMainStatus.h"
#include "CShowInformation.h"
#include "CSimCannedBody.h"
#include "ContentTestServer.h"
#include "PendrelTestMain.h"
#include "StdStringMetaType.h"
#include "TestLog.h"

#include <QRegularExpression>

#include <functional>

// Content management through the adapter against the seeded simulator:
// deletes of keys, compositions and shows with their refusals and reasons,
// adding a key, and the composition check with its options by interface
// version, on the simulator's clock.

namespace {

using Codes = QVector<unsigned int>;
using Call = std::function<int(CWebServiceProxy &)>;

// Turns a simulator result into the plain number that travels in an answer, so expected values are
// written by name.
unsigned int code(SimResult result)
{
    return CSimResultCodes::value(result);
}

// Signed, unlike code(), because the adapter's calls return int and both sides of a QCOMPARE
// should have one type.
const int InUse = int(code(SimResult::InUse));

// Gives the body of the last logged request of one operation. Without an entry it gives an empty
// string, as back() on an empty vector is undefined.
std::string lastBody(CSimulator &sim, const std::string &operation)
{
    const std::vector<CSimRequestEntry> entries = sim.requestLog().entriesFor(operation);
    return entries.empty() ? std::string() : entries.back().body;
}

// The request's element (start tag to end tag, or self-closed), empty when
// the request has none.
QString elementOf(const std::string &body, const QString &name)
{
    // Both places marked %1 take the same name, so "idList" matches either <ns1:idList/> or
    // everything from <ns1:idList> to </ns1:idList>. A start tag with attributes does not match.
    // The match is greedy and runs to the last such end tag, which suits a body that has the
    // element once.
    const QRegularExpression element(QStringLiteral("<ns1:%1(/>|>.*</ns1:%1>)").arg(name));
    return element.match(QString::fromStdString(body)).captured(0);
}

// The ids of a list read through the adapter, in list order.
template <typename List, typename Read, typename Items>
QStringList idsOf(CWebServiceProxy &adapter, Read read, Items items)
{
    // read and items are pointers to member functions: the first fills a list through the adapter,
    // the second yields the pointer to that list's records. Both types are deduced, so a caller
    // names just List.
    List list;
    (adapter.*read)(&list);
    QStringList ids;
    for (const auto &item : *(list.*items)())
        ids << item.getId();
    return ids;
}

QStringList keyIds(CWebServiceProxy &adapter)
{
    return idsOf<CKdmInformation>(adapter, &CWebServiceProxy::getKdmList, &CKdmInformation::getKdmList);
}

QStringList compositionIds(CWebServiceProxy &adapter)
{
    return idsOf<CCplInformation>(adapter, &CWebServiceProxy::getCplList, &CCplInformation::getCplList);
}

// Builds the smallest key document these tests need. Other tests rely on its literal texts:
// unreadableKeyIsRefused_data replaces the 9999 date, and addKeyAndDeleteItWithItsComposition
// looks for the EncryptedKey text and the root element's name in the log. The window starts before
// 1970 and ends far beyond 32-bit seconds.
QString keyDocument(const QString &id, const QString &cplId, const QString &title = QStringLiteral("Clé – 鍵"))
{
    // The three values go in with one arg() call, which replaces all markers in a single pass, so
    // a title that itself contains "%1" would stay as written.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                          "<DCinemaSecurityMessage xmlns=\"http://www.smpte-ra.org/schemas/430-3/2006/ETM\">"
                          "<AuthenticatedPublic><MessageId>urn:uuid:%1</MessageId>"
                          "<AnnotationText>Screen 1</AnnotationText><IssueDate>2023-12-31T12:00:00+01:00</IssueDate>"
                          "<RequiredExtensions><KDMRequiredExtensions>"
                          "<CompositionPlaylistId>urn:uuid:%2</CompositionPlaylistId>"
                          "<ContentTitleText>%3</ContentTitleText>"
                          "<ContentKeysNotValidBefore>1969-12-01T00:00:00Z</ContentKeysNotValidBefore>"
                          "<ContentKeysNotValidAfter>9999-12-31T23:59:59Z</ContentKeysNotValidAfter>"
                          "</KDMRequiredExtensions></RequiredExtensions></AuthenticatedPublic>"
                          "<AuthenticatedPrivate><EncryptedKey>c2VjcmV0LWtleS1ieXRlcw==</EncryptedKey>"
                          "</AuthenticatedPrivate></DCinemaSecurityMessage>")
        .arg(id, cplId, title);
}

} // namespace

// addColumn and QFETCH carry these types through QVariant, which needs them declared as metatypes.
// The macro must stand outside any namespace, hence its place after the unnamed one.
Q_DECLARE_METATYPE(Codes)
Q_DECLARE_METATYPE(Call)

class TestServerContentManagement : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the first init(). The log has to be started before any server works,
    // because later tests search the log files for texts the adapter wrote.
    void initTestCase()
    {
        PendrelTest::startTestLog();
        AdapterTestServer::writeMonitorPasswordFile();
    }

    // The time zone offset is static and outlives the server, so a main status read in one test
    // would shift the dates of the next. Set back to 0, it lets
    // addKeyAndDeleteItWithItsComposition compare key dates with plain UTC values.
    void init()
    {
        // Dates arrive in the projector's time once a main status was read.
        CDateTime::setProjectorTimeZoneOffsetInSeconds(0);
        m_server = std::make_unique<ContentTestServer>();
        // A failure here makes Qt Test skip the test function, so no test body runs against a
        // server that did not start.
        QVERIFY2(m_server->error().empty(), m_server->error().c_str());
    }

    // Qt Test calls this after a failed test as well, so the next init() starts from the seed
    // again.
    void cleanup() { m_server.reset(); }

    // An empty list still sends its (empty) idList element.
    void deleteEmptyKeyListSendsAnEmptyList()
    {
        // Read before the call so that the last line can prove that an empty list deletes nothing,
        // rather than everything.
        const QStringList before = keyIds(adapter());
        QCOMPARE(adapter().deleteKdmList(QStringList()), 0);
        const QString idList = elementOf(lastBody(sim(), "DeleteKdmList"), QStringLiteral("idList"));
        // Both spellings are the same XML, and the test does not depend on which of them the
        // serializer picks.
        QVERIFY2(idList == QLatin1String("<ns1:idList/>") || idList == QLatin1String("<ns1:idList></ns1:idList>"),
                 qPrintable(idList));
        QCOMPARE(keyIds(adapter()), before);
    }

    void deleteKeyListSendsTheIdsInOrder()
    {
        QCOMPARE(adapter().deleteKdmList({QStringLiteral("key-sound"), QStringLiteral("key-media")}), 0);
        QCOMPARE(elementOf(lastBody(sim(), "DeleteKdmList"), QStringLiteral("idList")),
                 QStringLiteral("<ns1:idList><ns1:string>key-sound</ns1:string>"
                                "<ns1:string>key-media</ns1:string></ns1:idList>"));
        // Checks the effect besides the request: exactly the two keys not named are left, in list
        // order.
        QCOMPARE(keyIds(adapter()), (QStringList{QStringLiteral("key-other"), QStringLiteral("key-forever")}));
    }

    // Why a delete is refused, per item: the reasons in the errors, none
    // for an item that may go; an unknown id is refused and the vector kept.
    void deleteErrors_data()
    {
        // kind selects which of the three adapter calls is made. errors is compared with the whole
        // vector after the call, so each row also fixes the order of the reasons.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("selectShow");
        QTest::addColumn<int>("result");
        QTest::addColumn<Codes>("errors");
        const unsigned int byShow = code(SimResult::UsedByShow);
        const unsigned int selected = code(SimResult::SelectedInPlayer);
        const unsigned int ingesting = code(SimResult::BeingIngested);
        const int unknown = int(code(SimResult::UnknownId));
        QTest::newRow("composition used by a show") << "cpl" << "cpl-clear" << false << 0 << Codes{byShow};
        // With show-1 on the player the same composition has two reasons, the show that uses it
        // and the selection, reported in that order.
        QTest::newRow("composition used by the selected show")
            << "cpl" << "cpl-clear" << true << 0 << Codes{byShow, selected};
        QTest::newRow("composition used and being ingested")
            << "cpl" << "cpl-huge" << false << 0 << Codes{byShow, ingesting};
        // The expected empty vector differs from the 999 that deleteErrors() puts in first, so
        // this row proves that the answer clears old codes even when there is no reason to report.
        QTest::newRow("free composition") << "cpl" << "cpl-bare" << true << 0 << Codes{};
        // 999 is the value deleteErrors() places in the vector before the call; finding it again
        // means a refused request left the vector alone.
        QTest::newRow("unknown composition") << "cpl" << "cpl-none" << false << unknown << Codes{999};
        QTest::newRow("free key") << "kdm" << "key-media" << true << 0 << Codes{};
        QTest::newRow("unknown key") << "kdm" << "key-none" << false << unknown << Codes{999};
        QTest::newRow("selected show") << "show" << "show-1" << true << 0 << Codes{selected};
        QTest::newRow("free show") << "show" << "show-2" << true << 0 << Codes{};
        QTest::newRow("unknown show") << "show" << "show-none" << false << unknown << Codes{999};
    }

    void deleteErrors()
    {
        QFETCH(QString, kind);
        QFETCH(QString, id);
        QFETCH(bool, selectShow);
        QFETCH(int, result);
        QFETCH(Codes, errors);
        // this-> is needed because QFETCH has declared a local bool of the same name, which hides
        // the method.
        if (selectShow)
            this->selectShow(QStringLiteral("show-1"));
        // Filled beforehand so that "replaced by nothing" and "not touched" can be told apart: the
        // first gives an empty vector, the second still holds 999.
        Codes received{999};
        // A kind other than "cpl" or "kdm" goes to the show call, so a new kind needs its own
        // branch here.
        const int answer = kind == QLatin1String("cpl")   ? adapter().getDeleteCplErrors(id, received)
                           : kind == QLatin1String("kdm") ? adapter().getDeleteKdmErrors(id, received)
                                                          : adapter().getDeleteShowErrors(id, received);
        QCOMPARE(answer, result);
        QCOMPARE(received, errors);
    }

    // A composition a show plays is refused until the show is gone; the
    // selected show is refused until the player is cleared.
    void deleteRefusedWhileInUse()
    {
        // Refused because show-1 plays this composition. The list is read again as well, since a
        // refusal code alone would not prove that the composition is still there.
        QCOMPARE(adapter().deleteCpl(QStringLiteral("cpl-clear"), false), InUse);
        QVERIFY(compositionIds(adapter()).contains(QStringLiteral("cpl-clear")));
        selectShow(QStringLiteral("show-1"));
        QCOMPARE(adapter().deleteShow(QStringLiteral("show-1"), true), InUse);
        // show-2 is free, yet it stays because show-1 in the same request is selected: the list
        // still counts two shows afterwards.
        QCOMPARE(adapter().deleteShowList({QStringLiteral("show-2"), QStringLiteral("show-1")}, false), InUse);
        QCOMPARE(adapter().getShowList(&m_shows), 0);
        QCOMPARE(m_shows.getShowList()->size(), 2);

        // Clearing the player removes the one obstacle to deleting show-1, so the same call that
        // was refused above now returns 0.
        QCOMPARE(adapter().clearItemOnPlayer(), 0);
        QCOMPARE(adapter().deleteShow(QStringLiteral("show-1"), true), 0);
        // The second argument of deleteShow() must reach the request as removeFromSchedule; the
        // adapter sends the operation under the name DeleteShow2.
        QVERIFY(lastBody(sim(), "DeleteShow2").find("<ns1:removeFromSchedule>true</ns1:removeFromSchedule>")
                != std::string::npos);
        // With show-1 gone the composition has no reason left against it, so the 999 must give way
        // to an empty vector before the delete is tried again.
        Codes errors{999};
        QCOMPARE(adapter().getDeleteCplErrors(QStringLiteral("cpl-clear"), errors), 0);
        QCOMPARE(errors, Codes{});
        QCOMPARE(adapter().deleteCpl(QStringLiteral("cpl-clear"), false), 0);
        QVERIFY(!compositionIds(adapter()).contains(QStringLiteral("cpl-clear")));
    }

    // A change moves the last-change times of the lists it touches, so the
    // console fetches them again; a refused one moves nothing.
    void changesMoveTheListTimes()
    {
        // Reads a fresh main status at each call and returns the times in a fixed order: index 0
        // compositions, 1 keys, 2 shows. The comparisons below rely on these positions.
        auto times = [this] {
            CMainStatus status;
            adapter().getMainStatus(&status);
            return QVector<qint32>{status.getCplListLastChangeTime(), status.getKdmListLastChangeTime(),
                                   status.getSplListLastChangeTime()};
        };
        const QVector<qint32> start = times();
        QCOMPARE(adapter().deleteCpl(QStringLiteral("cpl-clear"), false), InUse);
        QCOMPARE(times(), start);
        QCOMPARE(adapter().deleteShow(QStringLiteral("show-2"), false), 0);
        QVector<qint32> now = times();
        // Deleting a show moves the show time alone; the composition and key times must be exactly
        // the ones read at the start.
        QVERIFY(now[0] == start[0] && now[1] == start[1] && now[2] > start[2]);
        QCOMPARE(adapter().addKdm(keyDocument(QStringLiteral("key-x"), QStringLiteral("cpl-bare"))), 0);
        const QVector<qint32> afterKey = times();
        // A new key changes its composition's record too, so the composition time has to move
        // along with the key time.
        QVERIFY(afterKey[0] > now[0] && afterKey[1] > now[1]);
    }

    // A list delete removes all or nothing.
    void listDeletesAllOrNothing()
    {
        // cpl-bare is free and cpl-clear is used by a show. The one refusal holds back both, so
        // all three compositions are still listed.
        QCOMPARE(adapter().deleteCplList({QStringLiteral("cpl-bare"), QStringLiteral("cpl-clear")}), InUse);
        QCOMPARE(compositionIds(adapter()).size(), 3);
        // Removing both shows frees cpl-clear, and the very list refused above is then accepted,
        // leaving cpl-huge alone.
        QCOMPARE(adapter().deleteShowList({QStringLiteral("show-1"), QStringLiteral("show-2")}, false), 0);
        QCOMPARE(adapter().deleteCplList({QStringLiteral("cpl-bare"), QStringLiteral("cpl-clear")}), 0);
        QCOMPARE(compositionIds(adapter()), QStringList{QStringLiteral("cpl-huge")});
        // key-media exists but must survive, since the unknown id beside it fails the whole
        // request; the count stays at four keys.
        QCOMPARE(adapter().deleteKdmList({QStringLiteral("key-media"), QStringLiteral("key-none")}),
                 int(code(SimResult::UnknownId)));
        QCOMPARE(keyIds(adapter()).size(), 4);
    }

    // AddKdm: the server reads the key's id and its composition's id; the log
    // has the document's size, never its content.
    void addKeyAndDeleteItWithItsComposition()
    {
        const QString document = keyDocument(QStringLiteral("key-new"), QStringLiteral("cpl-bare"));
        QCOMPARE(adapter().addKdm(document), 0);
        // Shows that the title left the adapter as UTF-8, its accented and CJK letters intact.
        QVERIFY(lastBody(sim(), "AddKdm").find("Clé – 鍵") != std::string::npos);
        CKdmInformation kdms;
        QCOMPARE(adapter().getKdmList(&kdms), 0);
        CKdmInfo key;
        QVERIFY(kdms.getKdm(QStringLiteral("key-new"), key));
        QCOMPARE(key.getCplId(), QStringLiteral("cpl-bare"));
        QCOMPARE(key.getTitle(), QStringLiteral("Clé – 鍵"));
        // Comparable with plain UTC because init() set the offset to 0 and this test reads no main
        // status. Both ends lie outside what unsigned 32-bit seconds can hold.
        QCOMPARE(key.getNotValidBefore(), ContentTestServer::utc("1969-12-01T00:00:00Z"));
        QCOMPARE(key.getNotValidAfter(), ContentTestServer::utc("9999-12-31T23:59:59Z"));
        // The logged size counts UTF-8 bytes, not characters. The title "Clé – 鍵" alone shows the
        // difference: 7 characters but 1+1+2+1+3+1+3 = 12 bytes.
        QVERIFY(PendrelTest::readLogFiles().contains(
            QStringLiteral("CWebServiceProxy::addKdm document of %1 bytes").arg(document.toUtf8().size())));
        // The first text stands for the key material, the second is the document's root element.
        // Neither may reach the log, whichever part of the document were written there.
        QVERIFY(PendrelTest::isAbsentFromLog(QStringLiteral("c2VjcmV0LWtleS1ieXRlcw==")));
        QVERIFY(PendrelTest::isAbsentFromLog(QStringLiteral("DCinemaSecurityMessage")));

        // Deleting with false leaves the composition's keys in place, so key-new is still listed
        // although its composition is gone.
        QCOMPARE(adapter().deleteCpl(QStringLiteral("cpl-bare"), false), 0);
        QVERIFY(keyIds(adapter()).contains(QStringLiteral("key-new")));
        // A key may arrive before its composition: cpl-gone is not in the library and the key is
        // accepted. It also serves as the bystander that the next delete must spare.
        QCOMPARE(adapter().addKdm(keyDocument(QStringLiteral("key-new-2"), QStringLiteral("cpl-gone"))), 0);
        // Works from the composition id stored in the keys, so it still finds key-new after the
        // composition itself was deleted.
        QCOMPARE(adapter().deleteKdmByCplId(QStringLiteral("cpl-bare")), 0);
        QCOMPARE(keyIds(adapter()).contains(QStringLiteral("key-new")), false);
        QVERIFY(keyIds(adapter()).contains(QStringLiteral("key-new-2")));
    }

    void deleteCompositionWithItsKeys()
    {
        // The key is added first so that the composition owns one whose disappearance can be
        // checked.
        QCOMPARE(adapter().addKdm(keyDocument(QStringLiteral("key-bare"), QStringLiteral("cpl-bare"))), 0);
        QCOMPARE(adapter().deleteCpl(QStringLiteral("cpl-bare"), true), 0);
        QVERIFY(lastBody(sim(), "DeleteCpl").find("<ns1:deleteKeys>true</ns1:deleteKeys>") != std::string::npos);
        QVERIFY(!keyIds(adapter()).contains(QStringLiteral("key-bare")));
    }

    void unreadableKeyIsRefused_data()
    {
        // Each row breaks the document at another depth: no XML at all, XML that names no
        // composition, and a complete document with one date that cannot be parsed.
        QTest::addColumn<QString>("document");
        QTest::newRow("not XML") << QStringLiteral("not a key");
        QTest::newRow("no composition") << QStringLiteral("<Kdm><MessageId>urn:uuid:k</MessageId></Kdm>");
        QTest::newRow("bad date") << keyDocument(QStringLiteral("k"), QStringLiteral("c"))
                                         .replace(QStringLiteral("9999-12-31T23:59:59Z"), QStringLiteral("soon"));
    }

    void unreadableKeyIsRefused()
    {
        QFETCH(QString, document);
        QCOMPARE(adapter().addKdm(document), int(code(SimResult::InvalidArgument)));
        // The four seeded keys and no more: a refused document must not leave a partly filled
        // record behind.
        QCOMPARE(keyIds(adapter()).size(), 4);
    }

    // Options of the check exist from interface version 1.2 on: before it
    // only the id is sent; from it a null vector sends no element, an empty
    // one an empty element, and the options go in their order.
    void checkOptionsFollowTheVersion_data()
    {
        // element is what the request must carry, empty when nothing may be sent; statusOptions is
        // what the check's status must report back afterwards.
        QTest::addColumn<std::string>("version");
        QTest::addColumn<bool>("withOptions");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("element");
        QTest::addColumn<QStringList>("statusOptions");
        const QStringList two{QStringLiteral("VerifyHashes"), QStringLiteral("CheckKeys")};
        // The caller passes two options, but an interface of 1.1 has no place for them: they are
        // dropped without an error, and the status reports none.
        QTest::newRow("1.1, two options") << std::string("1.1") << true << two << QString() << QStringList();
        QTest::newRow("1.2, none") << std::string("1.2") << false << QStringList() << QString() << QStringList();
        QTest::newRow("1.2, empty") << std::string("1.2") << true << QStringList() << QStringLiteral("<ns1:options/>")
                                    << QStringList();
        QTest::newRow("1.2, two in order")
            << std::string("1.2") << true << two
            << QStringLiteral("<ns1:options><ns1:string>VerifyHashes</ns1:string>"
                              "<ns1:string>CheckKeys</ns1:string></ns1:options>")
            << two;
        QTest::newRow("1.3, one") << std::string("1.3") << true << QStringList{QStringLiteral("CheckSubtitles")}
                                  << QStringLiteral("<ns1:options><ns1:string>CheckSubtitles</ns1:string></ns1:options>")
                                  << QStringList{QStringLiteral("CheckSubtitles")};
    }

    void checkOptionsFollowTheVersion()
    {
        QFETCH(std::string, version);
        QFETCH(bool, withOptions);
        QFETCH(QStringList, options);
        QFETCH(QString, element);
        QFETCH(QStringList, statusOptions);
        // Replaces the server init() made with one that speaks the row's version. The new one is
        // built before the assignment destroys the old one, so both exist for a moment.
        m_server = std::make_unique<ContentTestServer>(version);
        QVERIFY2(m_server->error().empty(), m_server->error().c_str());
        QVector<QString> vector(options.begin(), options.end());
        QCOMPARE(adapter().startCplCheck(QStringLiteral("cpl-clear"), withOptions ? &vector : nullptr), 0);
        const std::string body = lastBody(sim(), "StartCplCheck");
        // Checked before the options, because a request that was not logged would give an empty
        // body and so an empty element, just what the rows without options expect.
        QVERIFY(body.find("<ns1:id>cpl-clear</ns1:id>") != std::string::npos);
        QString sent = elementOf(body, QStringLiteral("options"));
        // Brings the long spelling of an empty element to the short one, so the table needs one
        // expected text for it.
        if (sent == QLatin1String("<ns1:options></ns1:options>"))
            sent = QStringLiteral("<ns1:options/>");
        QCOMPARE(sent, element);
        CCplCheckStatus status;
        // A leftover from an earlier read. Rows that expect no options pass only if the status
        // answer replaces it.
        status.setOptions({QStringLiteral("stale")});
        QCOMPARE(adapter().getCplCheckStatus(&status), 0);
        QCOMPARE(status.getOptions(), statusOptions);
    }

    // The check runs on the simulator's clock; the composition is reported
    // being checked meanwhile; a second check waits; a cancel ends it.
    void checkRunsAndCanBeCancelled()
    {
        const QString id = QStringLiteral("cpl-bare");
        QCOMPARE(adapter().startCplCheck(id, nullptr), 0);
        // 5000 ms on the simulator's clock make the 5 elapsed seconds expected below, without any
        // real waiting.
        sim().clock().advance(5000);
        CCplCheckStatus status;
        QCOMPARE(adapter().getCplCheckStatus(&status), 0);
        QVERIFY(status.IsRunning());
        QCOMPARE(status.getCplId(), id);
        QCOMPARE(status.getElapsedTimeInSeconds(), 5u);
        CCplInformation cpls;
        QCOMPARE(adapter().getCplList(&cpls), 0);
        CCplInfo cpl;
        QVERIFY(cpls.getCplById(id, cpl));
        QCOMPARE(int(cpl.getContentState()), int(ContentState::ContentStateBeingChecked));
        // One check runs at a time: a start for another composition is refused with WrongState
        // while the first one is going.
        QCOMPARE(adapter().startCplCheck(QStringLiteral("cpl-clear"), nullptr), int(code(SimResult::WrongState)));

        // A cancel must name the composition being checked. With another id it is refused and the
        // running check goes on, as the accepted cancel after it shows.
        QCOMPARE(adapter().cancelCplCheck(QStringLiteral("cpl-clear")), int(code(SimResult::WrongState)));
        QCOMPARE(adapter().cancelCplCheck(id), 0);
        // Another 5 seconds pass after the cancel, yet the elapsed time stays at 5: it is frozen
        // when the check ends.
        sim().clock().advance(5000);
        QCOMPARE(adapter().getCplCheckStatus(&status), 0);
        QVERIFY(!status.IsRunning());
        QCOMPARE(status.getElapsedTimeInSeconds(), 5u);
        QVERIFY(status.getOutput().contains(QStringLiteral("canceled")));

        // A new start counts from zero. Advancing by exactly DurationMs finishes it, and the
        // elapsed time equals that duration, without the 5 seconds of the cancelled run.
        QCOMPARE(adapter().startCplCheck(id, nullptr), 0);
        sim().clock().advance(CSimCplCheck::DurationMs);
        QCOMPARE(adapter().getCplCheckStatus(&status), 0);
        QVERIFY(!status.IsRunning());
        QCOMPARE(status.getElapsedTimeInSeconds(), unsigned(CSimCplCheck::DurationMs / 1000));
        QVERIFY(status.getOutput().contains(QStringLiteral("no error")));
        QCOMPARE(adapter().startCplCheck(QStringLiteral("cpl-none"), nullptr), int(code(SimResult::UnknownId)));
    }

    // Options are appended to what the vector holds.
    void checkOptionsAreAppended()
    {
        // Two calls on one vector give 1 + 3 + 3 = 7 entries: the second call neither clears the
        // vector nor skips options it already holds.
        QVector<QString> options{QStringLiteral("kept")};
        QCOMPARE(adapter().getCplCheckOptions(options), 0);
        QCOMPARE(adapter().getCplCheckOptions(options), 0);
        const QVector<QString> supported{QStringLiteral("VerifyHashes"), QStringLiteral("CheckSubtitles"),
                                         QStringLiteral("CheckKeys")};
        QCOMPARE(options, QVector<QString>{QStringLiteral("kept")} + supported + supported);
    }

    // An answer of result 0 without its optional element changes nothing;
    // the error list replaces the vector exactly.
    void answersWithoutTheirElement()
    {
        const std::string noErrors = CSimCannedBody::response(
            "GetDeleteShowErrors", CSimCannedBody::resultElement("GetDeleteShowErrors", 0));
        const std::string threeErrors = CSimCannedBody::response(
            "GetDeleteShowErrors", CSimCannedBody::resultElement("GetDeleteShowErrors", 0)
                                       + CSimCannedBody::element("errorList", "<ns1:unsignedInt>7</ns1:unsignedInt>"
                                                                              "<ns1:unsignedInt>8</ns1:unsignedInt>"
                                                                              "<ns1:unsignedInt>9</ns1:unsignedInt>"));
        // Queued answers are used up in the order they were added: the first call gets the answer
        // without a list, the second the one with three codes.
        sim().faults().add("GetDeleteShowErrors", CSimFault::rawBody(noErrors));
        sim().faults().add("GetDeleteShowErrors", CSimFault::rawBody(threeErrors));
        // Two entries against three in the answer, so appending (five entries) or overwriting in
        // place would both differ from the expected {7, 8, 9}.
        Codes errors{1, 2};
        QCOMPARE(adapter().getDeleteShowErrors(QStringLiteral("show-1"), errors), 0);
        QCOMPARE(errors, (Codes{1, 2}));
        QCOMPARE(adapter().getDeleteShowErrors(QStringLiteral("show-1"), errors), 0);
        QCOMPARE(errors, (Codes{7, 8, 9}));

        // Here the record is present but nil. The result is still 0, and the id set beforehand has
        // to survive.
        sim().faults().add("GetCplCheckStatus", CSimFault::rawBody(CSimCannedBody::nilRecord("GetCplCheckStatus", "status")));
        CCplCheckStatus status;
        status.setCplId(QStringLiteral("kept"));
        QCOMPARE(adapter().getCplCheckStatus(&status), 0);
        QCOMPARE(status.getCplId(), QStringLiteral("kept"));
    }

    // A request that fails on its way returns 1 and logs the operation's
    // text with the gSOAP status; outputs keep what they held.
    void deliveryFailures_data()
    {
        QTest::addColumn<std::string>("operation");
        QTest::addColumn<Call>("call");
        QTest::addColumn<QString>("text");
        // The operation serves both as the row's name and as the key under which
        // deliveryFailures() queues the fault, so it must be the name sent to the server, not the
        // adapter's method name.
        auto row = [](const char *operation, const Call &call, const char *text) {
            QTest::newRow(operation) << std::string(operation) << call << QString::fromLatin1(text);
        };
        // Captured by value in the lambdas below, since they run in deliveryFailures() after this
        // function has returned.
        const QString id = QStringLiteral("x");
        row("GetKdmList", [](CWebServiceProxy &a) { CKdmInformation l; return a.getKdmList(&l); },
            "CWebServiceProxy::getKdmList() Soap error ");
        row("AddKdm", [id](CWebServiceProxy &a) { return a.addKdm(id); }, "CWebServiceProxy::addKdm() Soap error ");
        row("DeleteKdm", [id](CWebServiceProxy &a) { return a.deleteKdm(id); },
            "CWebServiceProxy::deleteKdm() Soap error ");
        row("DeleteKdmList", [id](CWebServiceProxy &a) { return a.deleteKdmList({id}); },
            "CWebServiceProxy::deleteKdmList() Soap error ");
        row("DeleteKdmByCplId", [id](CWebServiceProxy &a) { return a.deleteKdmByCplId(id); },
            "CWebServiceProxy::deleteKdmByCplId() Soap error ");
        // The lambda turns a changed output into -1, which cannot equal the expected 1, so one
        // number covers both the result and the untouched vector.
        row("GetDeleteKdmErrors", [id](CWebServiceProxy &a) { Codes c{5}; const int r = a.getDeleteKdmErrors(id, c); return c == Codes{5} ? r : -1; },
            "CWebServiceProxy::getDeleteKdmErrors() Soap error ");
        row("GetDeleteCplErrors", [id](CWebServiceProxy &a) { Codes c{5}; const int r = a.getDeleteCplErrors(id, c); return c == Codes{5} ? r : -1; },
            "CWebServiceProxy::getDeleteCplErrors() Soap error ");
        row("GetDeleteShowErrors", [id](CWebServiceProxy &a) { Codes c{5}; const int r = a.getDeleteShowErrors(id, c); return c == Codes{5} ? r : -1; },
            "CWebServiceProxy::getDeleteShowErrors() Soap error ");
        // The operation carries a 2 that the adapter's method lacks; the fault needs the former,
        // the log text the latter.
        row("DeleteShow2", [id](CWebServiceProxy &a) { return a.deleteShow(id, false); },
            "CWebServiceProxy::deleteShow() Soap error ");
        row("DeleteShowList2", [id](CWebServiceProxy &a) { return a.deleteShowList({id}, false); },
            "CWebServiceProxy::deleteShowList() Soap error ");
        row("DeleteCpl", [id](CWebServiceProxy &a) { return a.deleteCpl(id, false); },
            "CWebServiceProxy::deleteCpl() Soap error ");
        row("DeleteCplList", [id](CWebServiceProxy &a) { return a.deleteCplList({id}); },
            "CWebServiceProxy::deleteCplList() Soap error ");
        row("StartCplCheck", [id](CWebServiceProxy &a) { return a.startCplCheck(id, nullptr); },
            "CWebServiceProxy::startCplCheck() Soap error ");
        row("CancelCplCheck", [id](CWebServiceProxy &a) { return a.cancelCplCheck(id); },
            "CWebServiceProxy::cancelCplCheck() Soap error ");
        // This log text has no parentheses after the method's name, unlike the other rows, and is
        // compared as it stands.
        row("GetCplCheckOptions", [](CWebServiceProxy &a) { QVector<QString> o{"kept"}; const int r = a.getCplCheckOptions(o); return o.size() == 1 ? r : -1; },
            "CWebServiceProxy::getCplCheckOptions Soap error ");
        row("GetCplCheckStatus", [](CWebServiceProxy &a) { CCplCheckStatus s; return a.getCplCheckStatus(&s); },
            "CWebServiceProxy::getCplCheckStatus() Soap error ");
    }

    void deliveryFailures()
    {
        QFETCH(std::string, operation);
        QFETCH(Call, call);
        QFETCH(QString, text);
        // The simulator closes the connection instead of answering, so the request itself was sent
        // and the failure arises while waiting for the answer.
        sim().faults().add(operation, CSimFault::closeBeforeAnswer());
        QCOMPARE(call(adapter()), 1);
        // The expected text stops before the status number, so the row does not depend on which
        // gSOAP status the closed connection produces.
        QVERIFY2(PendrelTest::readLogFiles().contains(text), qPrintable(text));
    }

private:
    // Valid between init() and cleanup() only. Tests call it each time instead of keeping the
    // reference, because checkOptionsFollowTheVersion swaps the server.
    CWebServiceProxy &adapter() { return *m_server->adapter; }
    CSimulator &sim() { return m_server->env.sim; }

    // Puts the show on the player and lets one second pass on the simulator's clock before the
    // caller goes on.
    void selectShow(const QString &id)
    {
        QCOMPARE(adapter().selectItemOnPlayer(id, ItemType::Show), 0);
        sim().clock().advance(1000);
    }

    // Owns the server, the simulator and the adapter of the current test; empty between cleanup()
    // and the next init().
    std::unique_ptr<ContentTestServer> m_server;
    CShowInformation m_shows;
};

// The class with Q_OBJECT stands in this source file and not in a header, so its moc output has to
// be included after it.
PENDREL_TEST_MAIN(TestServerContentManagement)
#include "tst_servercontentmanagement.moc"
