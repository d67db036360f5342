/*
 * Requests are checked by sending them through sent() and comparing the captured Body content with
 * literal XML, so element order, prefixes, escaping and the form of empty or absent fields are all
 * pinned down. Replies take the other direction: SoapTestProxy::reply() feeds a prepared Body to
 * the proxy, and the test examines the response object that comes out.
 */
#include "PendrelTestMain.h"
#include "SoapTestProxy.h"

// Operations of the status, player, storage, schedule, projector, input,
// ingest and system areas through the generated proxy: the request element
// each one puts on the wire, its SOAPAction, and replies with absent parts.

namespace {

// A QByteArray rather than a bare literal, so that the expected SOAPAction field can be joined
// with +.
const QByteArray ServiceNamespace = PENDREL_SOAP_NAMESPACE;

// The Body's content that the forwarder sends for request (no reply is set:
// the call fails after sending).
template <typename Request, typename Response>
QByteArray sent(int (sms_USCORE1Soap12::*forwarder)(Request *, Response *), Request request = Request())
{
    // A new proxy for each request keeps captures apart. The request is taken by value because the
    // forwarder wants a pointer to an object it may change.
    SoapTestProxy test;
    // The call finds no bytes to read and returns an error, which is ignored: the request has been
    // captured by then.
    Response response;
    (test.proxy.*forwarder)(&request, &response);
    return test.transport.sentBodyContent();
}

} // namespace

class TestAreaOperations : public QObject
{
    Q_OBJECT
private slots:
    // The requests are default ones, their types deduced from the forwarder given to sent().
    void requestWithoutFieldsIsAnEmptyElement()
    {
        QCOMPARE(sent(&sms_USCORE1Soap12::__ns1__Play), QByteArray("<ns1:Play></ns1:Play>"));
        QCOMPARE(sent(&sms_USCORE1Soap12::__ns1__ConfigureRAID),
            QByteArray("<ns1:ConfigureRAID></ns1:ConfigureRAID>"));
        QCOMPARE(sent(&sms_USCORE1Soap12::__ns1__GetIngestJobList),
            QByteArray("<ns1:GetIngestJobList></ns1:GetIngestJobList>"));
        // An absent list is left out, an absent record is written as nil.
        QCOMPARE(sent(&sms_USCORE1Soap12::__ns1__StartFileSystemCheck),
            QByteArray("<ns1:StartFileSystemCheck></ns1:StartFileSystemCheck>"));
        QCOMPARE(sent(&sms_USCORE1Soap12::__ns1__AddIngestJob),
            QByteArray("<ns1:AddIngestJob><ns1:jobToAdd xsi:nil=\"true\"/></ns1:AddIngestJob>"));
        // Two kinds of emptiness side by side: the empty text url is written as a self-closed
        // element, the absent record options as nil.
        QCOMPARE(sent(&sms_USCORE1Soap12::__ns1__ParseExternalStorage),
            QByteArray("<ns1:ParseExternalStorage><ns1:url/><ns1:options xsi:nil=\"true\"/>"
                       "</ns1:ParseExternalStorage>"));
    }

    void requestFieldsInOrder()
    {
        _ns1__SelectFromUrl select;
        select.selectionType = ns1__ItemType__CPL;
        select.selectionId = "urn:uuid:c1";
        // The ampersand must reach the wire as &amp;amp; or the request would not be well-formed
        // XML. The options, left unset, still appear as an empty element.
        select.url = "file:///media/usb/CPL_c1.xml?a=1&b=2";
        QCOMPARE(sent(&sms_USCORE1Soap12::__ns1__SelectFromUrl, select),
            QByteArray("<ns1:SelectFromUrl><ns1:selectionType>CPL</ns1:selectionType>"
                       "<ns1:selectionId>urn:uuid:c1</ns1:selectionId>"
                       "<ns1:url>file:///media/usb/CPL_c1.xml?a=1&amp;b=2</ns1:url><ns1:options/>"
                       "</ns1:SelectFromUrl>"));

        _ns1__ChangeMode2 mode;
        // An enumeration goes out as its bare name, without the type's prefix.
        mode.newMode = ns1__PlayerMode2__Slave;
        QCOMPARE(sent(&sms_USCORE1Soap12::__ns1__ChangeMode2, mode),
            QByteArray("<ns1:ChangeMode2><ns1:newMode>Slave</ns1:newMode></ns1:ChangeMode2>"));

        _ns1__ChangePosition position;
        // Ten billion is more than 32 bits hold (at most 4,294,967,295), so a position cut to 32
        // bits would show here.
        position.newPosition = 10'000'000'000ULL;
        QCOMPARE(sent(&sms_USCORE1Soap12::__ns1__ChangePosition, position),
            QByteArray(
                "<ns1:ChangePosition><ns1:newPosition>10000000000</ns1:newPosition></ns1:ChangePosition>"));

        _ns1__GetSchedule schedule;
        schedule.startDate = 1'704'067'200; // 2024-01-01
        // Beyond 2,147,483,647, the last second of a signed 32-bit time, so this date needs a
        // wider time type. Both dates are written in UTC, with a Z.
        schedule.endDate = 4'102'444'800; // 2100-01-01
        QCOMPARE(sent(&sms_USCORE1Soap12::__ns1__GetSchedule, schedule),
            QByteArray("<ns1:GetSchedule><ns1:startDate>2024-01-01T00:00:00Z</ns1:startDate>"
                       "<ns1:endDate>2100-01-01T00:00:00Z</ns1:endDate></ns1:GetSchedule>"));

        QCOMPARE(sent(&sms_USCORE1Soap12::__ns1__ActivateProjectorTestPattern),
            QByteArray("<ns1:ActivateProjectorTestPattern><ns1:testPatternName/>"
                       "</ns1:ActivateProjectorTestPattern>"));

        _ns1__SetGpo gpo;
        // The index is signed and must keep its minus sign, while the duration below is the
        // largest unsigned 32-bit value and must not turn negative.
        gpo.outputIndex = -1;
        gpo.upElseDown = true;
        gpo.pulseDurationInMilliseconds = 4'294'967'295U;
        QCOMPARE(sent(&sms_USCORE1Soap12::__ns1__SetGpo, gpo),
            QByteArray(
                "<ns1:SetGpo><ns1:outputIndex>-1</ns1:outputIndex><ns1:upElseDown>true</ns1:upElseDown>"
                "<ns1:pulseDurationInMilliseconds>4294967295</ns1:pulseDurationInMilliseconds>"
                "</ns1:SetGpo>"));

        _ns1__ControlProjectorLens lens;
        lens.operation = ns1__ProjectorLensOperation__FocusFar;
        QCOMPARE(sent(&sms_USCORE1Soap12::__ns1__ControlProjectorLens, lens),
            QByteArray("<ns1:ControlProjectorLens><ns1:operation>FocusFar</ns1:operation>"
                       "</ns1:ControlProjectorLens>"));
    }

    void actionNamesTheOperation()
    {
        SoapTestProxy test;
        _ns1__GetMainStatus request;
        _ns1__GetMainStatusResponse response;
        test.proxy.__ns1__GetMainStatus(&request, &response);
        // The closing quote right after the name matters: an action with a longer name that merely
        // begins with GetMainStatus would not match.
        QVERIFY(test.transport.sentHeader().contains(
            "SOAPAction: \"" + ServiceNamespace + "/GetMainStatus\"\r\n"));
    }

    void replyWithoutRecordOrList()
    {
        // One proxy serves three calls, since each reply() sets a new reply and starts reading it
        // from the beginning.
        SoapTestProxy test;
        _ns1__GetMainStatusResponse status;
        QCOMPARE(test.reply(&sms_USCORE1Soap12::__ns1__GetMainStatus,
                     "<ns1:GetMainStatusResponse><ns1:GetMainStatusResult>0</ns1:GetMainStatusResult>"
                     "<ns1:status xsi:nil=\"true\"/></ns1:GetMainStatusResponse>",
                     status),
            SOAP_OK);
        // A nil record is read as a null pointer, so code that uses a reply must check it even
        // when the call succeeded.
        QCOMPARE(status.status, nullptr);

        _ns1__GetMonitoringValuesResponse values;
        QCOMPARE(test.reply(&sms_USCORE1Soap12::__ns1__GetMonitoringValues,
                     "<ns1:GetMonitoringValuesResponse><ns1:GetMonitoringValuesResult>0"
                     "</ns1:GetMonitoringValuesResult><ns1:timestamp>2024-01-01T00:00:00Z</ns1:timestamp>"
                     "</ns1:GetMonitoringValuesResponse>",
                     values),
            SOAP_OK);
        // The timestamp is read as UTC: midnight of 2024-01-01 is 1,704,067,200 seconds after the
        // epoch.
        QCOMPARE(qint64(values.timestamp), qint64(1'704'067'200));
        // The element is missing altogether here, not nil, and the result is again a null pointer
        // without an error.
        QCOMPARE(values.values, nullptr);

        _ns1__GetUserListResponse users;
        QCOMPARE(test.reply(&sms_USCORE1Soap12::__ns1__GetUserList,
                     "<ns1:GetUserListResponse><ns1:GetUserListResult>9</ns1:GetUserListResult>"
                     "<ns1:list/></ns1:GetUserListResponse>",
                     users),
            SOAP_OK);
        // A result other than 0 is ordinary data to the proxy: the call still returns SOAP_OK.
        QCOMPARE(users.GetUserListResult, 9u);
        // An empty list element is not an absent one: the list object exists and holds no entries.
        QVERIFY(users.list);
        QVERIFY(users.list->UserInformation.empty());
    }
};

PENDREL_TEST_MAIN(TestAreaOperations)
#include "tst_areaoperations.moc"
