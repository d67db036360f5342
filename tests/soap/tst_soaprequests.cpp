/*
 * Calls proxy operations on a fake transport and compares the bytes it recorded with the expected
 * text, exactly and without parsing. One test covers the HTTP header and the envelope around a
 * Login. The table test covers the request elements: each row stores a Send function that builds a
 * request, fills it and calls one operation when the test runs it. The last two tests cover a
 * proxy without a context and a call without a response.
 */
#include "PendrelTestMain.h"
#include "SoapTestProxy.h"

#include <functional>

// What a request puts on the wire: the HTTP header, the envelope and the
// request element of each operation.

using Send = std::function<int(sms_USCORE1Soap12 &)>;
// Lets Qt Test store a Send in a table column and fetch it again. The macro has to stand at global
// scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(Send)

namespace {

// Wraps one proxy operation as a Send, so that operations with different request types fit into
// one column. Callers name both types explicitly, because Request cannot be deduced from a lambda
// passed as std::function. Leaving out fill sends a default request.
template <typename Request, typename Response>
Send call(int (sms_USCORE1Soap12::*forwarder)(Request *, Response *), std::function<void(Request &)> fill = {})
{
    // Captured by value, because the function is stored in a table row and runs long after call()
    // has returned.
    return [forwarder, fill](sms_USCORE1Soap12 &proxy) {
        Request request;
        // Calling an empty std::function would throw, and rows such as GetVersion pass none.
        if (fill)
            fill(request);
        Response response;
        return (proxy.*forwarder)(&request, &response);
    };
}

// Every call returns the same list with new contents, so a request can hold only one such list.
// Rows call this inside their fill lambda, which runs just before sending; called while the table
// is being built, the rows would all end up pointing at the last contents.
ns1__ArrayOfString *strings(std::vector<std::string> items)
{
    static ns1__ArrayOfString list; // outlives the call; only read while sending
    list.string = std::move(items);
    return &list;
}

const QByteArray ServiceNamespace = PENDREL_SOAP_NAMESPACE;

} // namespace

class TestSoapRequests : public QObject
{
    Q_OBJECT
private slots:
    void httpHeaderAndEnvelope()
    {
        SoapTestProxy test;
        // Gives the call a reply to read, so that it can end with SOAP_OK.
        test.transport.setSoapReply("<ns1:LoginResponse><ns1:LoginResult>0</ns1:LoginResult></ns1:LoginResponse>");
        _ns1__Login request;
        _ns1__LoginResponse response;
        QCOMPARE(test.proxy.__ns1__Login(&request, &response), SOAP_OK);

        // The quotes belong to the expected value. The same quoted action appears twice in the
        // header, as a Content-Type parameter and as SOAPAction.
        const QByteArray action = "\"" + ServiceNamespace + "/Login\"";
        const QByteArray content = test.transport.sentContent();
        // The length is computed from the recorded content, so this line checks that the header
        // agrees with the bytes sent and needs no change when the body grows.
        QCOMPARE(test.transport.sentHeader(),
                 "POST / HTTP/1.1\r\n"
                 "Host: server.test:43758\r\n"
                 "User-Agent: gSOAP/2.8\r\n"
                 "Content-Type: application/soap+xml; charset=utf-8; action=" + action + "\r\n"
                 "Content-Length: " + QByteArray::number(content.size()) + "\r\n"
                 "Connection: close\r\n"
                 "Accept-Encoding: gzip,deflate\r\n"
                 "SOAPAction: " + action + "\r\n");
        // The recorded body is spliced into the expected text, which limits this check to the
        // frame; requestBody checks the body itself. The order of the xmlns declarations counts,
        // with ns2 before ns1.
        QCOMPARE(content,
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                 "<SOAP-ENV:Envelope"
                 " xmlns:SOAP-ENV=\"http://www.w3.org/2003/05/soap-envelope\""
                 " xmlns:SOAP-ENC=\"http://www.w3.org/2003/05/soap-encoding\""
                 " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
                 " xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\""
                 " xmlns:ns2=\"http://microsoft.com/wsdl/types/\""
                 " xmlns:ns1=\"" + ServiceNamespace + "\">"
                 "<SOAP-ENV:Body>" + test.transport.sentBodyContent() + "</SOAP-ENV:Body>"
                 "</SOAP-ENV:Envelope>\r\n");
    }

    void requestBody_data()
    {
        QTest::addColumn<Send>("send");
        QTest::addColumn<QByteArray>("body");

        // Only two of the fields are set. The session stays an empty string and is still written,
        // as a self-closed element.
        QTest::newRow("Login, UTF-8 and markup characters, empty session")
            << call<_ns1__Login, _ns1__LoginResponse>(&sms_USCORE1Soap12::__ns1__Login, [](_ns1__Login &r) {
                   // The name is spelled in UTF-8 bytes. A hex escape takes in as many hex digits
                   // as follow it, which works here because "r" and "m" are not hex digits; a
                   // letter from a to f would need a split literal.
                   r.userName = "J\xc3\xa9r\xc3\xb4me";
                   r.password = "a&b<c>d";
               })
            << QByteArray("<ns1:Login><ns1:userName>J\xc3\xa9r\xc3\xb4me</ns1:userName>"
                          "<ns1:password>a&amp;b&lt;c&gt;d</ns1:password><ns1:sessionInfo/></ns1:Login>");
        // A request without members is written with a start and an end tag, not self-closed as an
        // empty string is.
        QTest::newRow("GetVersion")
            << call<_ns1__GetVersion, _ns1__GetVersionResponse>(&sms_USCORE1Soap12::__ns1__GetVersion)
            << QByteArray("<ns1:GetVersion></ns1:GetVersion>");
        QTest::newRow("Logout")
            << call<_ns1__Logout, _ns1__LogoutResponse>(&sms_USCORE1Soap12::__ns1__Logout)
            << QByteArray("<ns1:Logout></ns1:Logout>");
        QTest::newRow("GetKdmList")
            << call<_ns1__GetKdmList, _ns1__GetKdmListResponse>(&sms_USCORE1Soap12::__ns1__GetKdmList)
            << QByteArray("<ns1:GetKdmList></ns1:GetKdmList>");
        // The list pointer is null here, so its element is left out; the next row sets a pointer
        // to a list without items, and the element appears.
        QTest::newRow("DeleteKdmList without a list")
            << call<_ns1__DeleteKdmList, _ns1__DeleteKdmListResponse>(&sms_USCORE1Soap12::__ns1__DeleteKdmList)
            << QByteArray("<ns1:DeleteKdmList></ns1:DeleteKdmList>");
        QTest::newRow("DeleteKdmList with an empty list")
            << call<_ns1__DeleteKdmList, _ns1__DeleteKdmListResponse>(
                   &sms_USCORE1Soap12::__ns1__DeleteKdmList, [](_ns1__DeleteKdmList &r) { r.idList = strings({}); })
            << QByteArray("<ns1:DeleteKdmList><ns1:idList></ns1:idList></ns1:DeleteKdmList>");
        // The empty id keeps its place as a self-closed element, so three items go out as three.
        QTest::newRow("DeleteKdmList with ids, one empty")
            << call<_ns1__DeleteKdmList, _ns1__DeleteKdmListResponse>(
                   &sms_USCORE1Soap12::__ns1__DeleteKdmList,
                   [](_ns1__DeleteKdmList &r) { r.idList = strings({"k1", "", "k3"}); })
            << QByteArray("<ns1:DeleteKdmList><ns1:idList><ns1:string>k1</ns1:string><ns1:string/>"
                          "<ns1:string>k3</ns1:string></ns1:idList></ns1:DeleteKdmList>");
        // The lambda leaves deleteKeys alone, yet the element is written: a false flag is sent,
        // not dropped as a null pointer is.
        QTest::newRow("DeleteCpl writes false")
            << call<_ns1__DeleteCpl, _ns1__DeleteCplResponse>(&sms_USCORE1Soap12::__ns1__DeleteCpl,
                                                                 [](_ns1__DeleteCpl &r) { r.id = "c1"; })
            << QByteArray("<ns1:DeleteCpl><ns1:id>c1</ns1:id><ns1:deleteKeys>false</ns1:deleteKeys></ns1:DeleteCpl>");
        QTest::newRow("DeleteShowList2")
            << call<_ns1__DeleteShowList2, _ns1__DeleteShowList2Response>(
                   &sms_USCORE1Soap12::__ns1__DeleteShowList2,
                   [](_ns1__DeleteShowList2 &r) {
                       r.idList = strings({"s1"});
                       r.removeFromSchedule = true;
                   })
            << QByteArray("<ns1:DeleteShowList2><ns1:idList><ns1:string>s1</ns1:string></ns1:idList>"
                          "<ns1:removeFromSchedule>true</ns1:removeFromSchedule></ns1:DeleteShowList2>");
        QTest::newRow("StartCplCheck without options")
            << call<_ns1__StartCplCheck, _ns1__StartCplCheckResponse>(&sms_USCORE1Soap12::__ns1__StartCplCheck,
                                                                         [](_ns1__StartCplCheck &r) { r.id = "c1"; })
            << QByteArray("<ns1:StartCplCheck><ns1:id>c1</ns1:id></ns1:StartCplCheck>");
        // The carriage return has to go out as a character reference, because an XML parser turns
        // a plain CR LF into a single LF and the document would change on the way. Quotes need no
        // escape in element text and stay as they are.
        QTest::newRow("AddShow document is escaped")
            << call<_ns1__AddShow, _ns1__AddShowResponse>(&sms_USCORE1Soap12::__ns1__AddShow, [](_ns1__AddShow &r) {
                   r.data = "<ShowPlaylist Title=\"A & B\">\r\n</ShowPlaylist>";
               })
            << QByteArray("<ns1:AddShow><ns1:data>&lt;ShowPlaylist Title=\"A &amp; B\"&gt;&#xD;\n"
                          "&lt;/ShowPlaylist&gt;</ns1:data></ns1:AddShow>");
    }
    void requestBody()
    {
        QFETCH(Send, send);
        QFETCH(QByteArray, body);
        SoapTestProxy test;
        send(test.proxy); // no reply is set: the call fails after sending
        // The result of the send is ignored above; the transport has kept the bytes written before
        // the call failed.
        QCOMPARE(test.transport.sentBodyContent(), body);
    }

    void proxyWithoutContextFailsWithOutOfMemory()
    {
        sms_USCORE1Soap12 proxy;
        // Frees the context the proxy came with before the pointer is overwritten, as nothing else
        // here would release it.
        soap_free(proxy.soap);
        proxy.soap = nullptr; // as after a failed soap_new
        _ns1__GetVersion request;
        _ns1__GetVersionResponse response;
        // The call must notice the null context before using it and report it like a failed
        // allocation.
        QCOMPARE(proxy.__ns1__GetVersion(&request, &response), SOAP_EOM);
    }

    // No reply is set, which makes an ordinary call fail as in requestBody. SOAP_OK therefore
    // shows that a null response stops the call after sending, with no attempt to read.
    void nullResponseSendsWithoutReading()
    {
        SoapTestProxy test;
        _ns1__Logout request;
        QCOMPARE(test.proxy.__ns1__Logout(&request, nullptr), SOAP_OK);
        QCOMPARE(test.transport.sentBodyContent(), QByteArray("<ns1:Logout></ns1:Logout>"));
    }
};

PENDREL_TEST_MAIN(TestSoapRequests)
#include "tst_soaprequests.moc"
