/*
 * Feeds hand-written reply XML and raw HTTP answers to the generated proxy and compares the
 * returned error code and the fields of the response struct with table rows. The version rows hold
 * only the content of the SOAP Body and go through SoapTestProxy::reply, while the failure rows
 * set the HTTP status and the full content on the fake transport and then call Login. A data
 * function fills columns that its test fetches by name, so names, types and column order must
 * agree between the two. When a row expects an error, its remaining columns are placeholders that
 * are not compared.
 */
#include "PendrelTestMain.h"
#include "SoapTestProxy.h"

// How a reply is read: the response element under any prefix, lax ordering
// and occurrence, nil and absent records, faults and HTTP errors.

namespace {
const QByteArray ServiceNamespace = PENDREL_SOAP_NAMESPACE;

// The children are inserted unescaped and must already be well-formed XML. The ns1 prefix is not
// declared here, so the envelope put around the body has to bind it.
QByteArray versionResponse(const QByteArray &children)
{
    return "<ns1:GetVersionResponse>" + children + "</ns1:GetVersionResponse>";
}

// Lays the code out as a SOAP 1.2 fault. The code goes in as given, so the caller passes a
// qualified name such as "soap:Sender". The fixed "soap" prefix matters to failure_data, which
// rewrites it as text.
QByteArray fault(const QByteArray &code)
{
    return "<soap:Fault><soap:Code><soap:Value>" + code + "</soap:Value></soap:Code>"
           "<soap:Reason><soap:Text xml:lang=\"en\">refused</soap:Text></soap:Reason></soap:Fault>";
}
} // namespace

class TestSoapReplyFrame : public QObject
{
    Q_OBJECT
private slots:
    void versionReply_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("error");
        QTest::addColumn<uint>("result");
        QTest::addColumn<bool>("hasVersion");
        QTest::addColumn<uint>("major");
        // The major and minor columns count only in rows where hasVersion is true; elsewhere they
        // just fill the row.
        QTest::addColumn<uint>("minor");

        const QByteArray version = "<ns1:apiVersion><ns1:Major>1</ns1:Major><ns1:Minor>2</ns1:Minor></ns1:apiVersion>";
        QTest::newRow("complete") << versionResponse("<ns1:GetVersionResult>0</ns1:GetVersionResult>" + version)
                                  << 0 << 0u << true << 1u << 2u;
        QTest::newRow("server result") << versionResponse("<ns1:GetVersionResult>17</ns1:GetVersionResult>")
                                       << 0 << 17u << false << 0u << 0u;
        // A missing result element is no error: the field keeps its default 0 and the record after
        // it is still read.
        QTest::newRow("no result element") << versionResponse(version) << 0 << 0u << true << 1u << 2u;
        QTest::newRow("empty response element") << QByteArray("<ns1:GetVersionResponse/>")
                                                << 0 << 0u << false << 0u << 0u;
        // The element is present but nil, which must leave the pointer null rather than give a
        // record full of zeros.
        QTest::newRow("nil record")
            << versionResponse("<ns1:GetVersionResult>0</ns1:GetVersionResult><ns1:apiVersion xsi:nil=\"true\"/>")
            << 0 << 0u << false << 0u << 0u;
        // This row and the next bind the service namespace themselves, so they pass only if
        // elements are matched by namespace URI and not by the text "ns1".
        QTest::newRow("another prefix")
            << "<v:GetVersionResponse xmlns:v=\"" + ServiceNamespace + "\"><v:GetVersionResult>3</v:GetVersionResult>"
                   "<v:apiVersion><v:Major>1</v:Major><v:Minor>1</v:Minor></v:apiVersion></v:GetVersionResponse>"
            << 0 << 3u << true << 1u << 1u;
        QTest::newRow("default namespace")
            << "<GetVersionResponse xmlns=\"" + ServiceNamespace + "\"><GetVersionResult>3</GetVersionResult>"
                   "<apiVersion><Major>1</Major><Minor>1</Minor></apiVersion></GetVersionResponse>"
            << 0 << 3u << true << 1u << 1u;
        // The Major with 9 sits inside the unknown Patch. Skipping must drop that whole subtree,
        // or major would read 9 instead of 1. The result comes last, after the record and the
        // unknown Note, and must still be found.
        QTest::newRow("children in another order, unknown ones skipped")
            << versionResponse("<ns1:apiVersion><ns1:Minor>2</ns1:Minor><ns1:Patch><ns1:Major>9</ns1:Major></ns1:Patch>"
                               "<ns1:Major>1</ns1:Major></ns1:apiVersion><ns1:Note>x</ns1:Note>"
                               "<ns1:GetVersionResult>4</ns1:GetVersionResult>")
            << 0 << 4u << true << 1u << 2u;
        // The later values 6 and 7 are dropped without an error. Minor is absent from the record
        // and therefore reads 0.
        QTest::newRow("repeated child keeps the first")
            << versionResponse("<ns1:GetVersionResult>5</ns1:GetVersionResult><ns1:GetVersionResult>6</ns1:GetVersionResult>"
                               "<ns1:apiVersion><ns1:Major>1</ns1:Major><ns1:Major>7</ns1:Major></ns1:apiVersion>")
            << 0 << 5u << true << 1u << 0u;
        // One bad number deep in the record fails the call as a whole, unlike the absent and
        // unknown children above.
        QTest::newRow("number that does not convert")
            << versionResponse("<ns1:apiVersion><ns1:Major>one</ns1:Major></ns1:apiVersion>")
            << SOAP_TYPE << 0u << false << 0u << 0u;
        // Neither the response nor a fault: the runtime returns the HTTP
        // status of the reply (200) instead of the tag mismatch...
        QTest::newRow("response in another namespace")
            << QByteArray("<x:GetVersionResponse xmlns:x=\"http://other.test/sms\"/>")
            << 200 << 0u << false << 0u << 0u;
        // ...and takes an empty Body for a response with every default.
        QTest::newRow("empty body") << QByteArray() << 0 << 0u << false << 0u << 0u;
        // An unknown child in the service namespace, like Note above, is skipped, but one from the
        // envelope namespace is a tag mismatch.
        QTest::newRow("envelope element as a child")
            << versionResponse("<soap:Header/>") << SOAP_TAG_MISMATCH << 0u << false << 0u << 0u;
        // The mustUnderstand attribute turns an unknown child that would otherwise be skipped into
        // an error.
        QTest::newRow("unknown child that must be understood")
            << versionResponse("<ns1:Extension soap:mustUnderstand=\"true\"/>")
            << SOAP_MUSTUNDERSTAND << 0u << false << 0u << 0u;
    }
    void versionReply()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, error);
        SoapTestProxy test;
        _ns1__GetVersionResponse response;
        QCOMPARE(test.reply(&sms_USCORE1Soap12::__ns1__GetVersion, body, response), error);
        // Without this return the placeholder columns of the failing rows would be compared with a
        // partly read response.
        if (error != SOAP_OK)
            return;
        QTEST(response.GetVersionResult, "result");
        QTEST(response.apiVersion != nullptr, "hasVersion");
        // Rows such as "nil record" expect a null pointer, so the numbers may be read only behind
        // this check.
        if (response.apiVersion) {
            QTEST(response.apiVersion->Major, "major");
            QTEST(response.apiVersion->Minor, "minor");
        }
    }

    void failure_data()
    {
        // A status of 0 stands for no reply at all: failure() then leaves the transport without
        // one.
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("error");

        // The runtime maps the fault code to a result only when the server
        // writes the envelope namespace with the prefix "SOAP-ENV"; under any
        // other prefix every fault is the generic SOAP_FAULT.
        for (const auto &[code, error] : std::initializer_list<std::pair<QByteArray, int>>{
                 {"Receiver", SOAP_SVR_FAULT},
                 {"Server", SOAP_SVR_FAULT},
                 {"Sender", SOAP_CLI_FAULT},
                 {"Client", SOAP_CLI_FAULT},
                 {"MustUnderstand", SOAP_MUSTUNDERSTAND},
                 {"VersionMismatch", SOAP_VERSIONMISMATCH},
                 {"DataEncodingUnknown", SOAP_FAULT}}) {
            // The code is qualified with the same prefix as the elements, since it is itself a
            // qualified name in the fault.
            const QByteArray reply = SoapFakeTransport::envelope(fault("soap:" + code));
            // Two replacements are needed: "soap:" changes element names and the code, as in
            // "soap:Sender" to "SOAP-ENV:Sender", but misses the declaration, where "soap" is
            // followed by "=". The replacement works in place, so it runs on a copy and leaves the
            // reply intact for the next row.
            QTest::addRow("fault %s", code.constData())
                << 500 << QByteArray(reply).replace("soap:", "SOAP-ENV:").replace("xmlns:soap", "xmlns:SOAP-ENV")
                << error;
            QTest::addRow("fault %s, envelope prefix soap", code.constData()) << 500 << reply << SOAP_FAULT;
        }
        // With no fault to read, the HTTP status itself is the result of the call.
        QTest::newRow("HTTP 404 without SOAP content") << 404 << QByteArray() << 404;
        QTest::newRow("HTTP 503 with a text") << 503 << QByteArray("busy") << 503;
        QTest::newRow("connection closed before a reply") << 0 << QByteArray() << SOAP_EOF;
    }
    void failure()
    {
        QFETCH(int, httpStatus);
        QFETCH(QByteArray, content);
        QFETCH(int, error);
        SoapTestProxy test;
        // Empty content also gets an empty content type, so the 404 row does not claim to carry
        // SOAP.
        if (httpStatus)
            test.transport.setHttpReply(httpStatus, content.isEmpty() ? "" : "application/soap+xml; charset=utf-8", content);
        _ns1__Login request;
        _ns1__LoginResponse response;
        QCOMPARE(test.proxy.__ns1__Login(&request, &response), error);
    }

    // A response struct may be reused between calls. The 9 stands for a value left from an earlier
    // call, and since the reply has no result element, only a reset before reading can turn it
    // into 0.
    void responseIsResetBeforeReading()
    {
        SoapTestProxy test;
        _ns1__GetVersionResponse response;
        response.GetVersionResult = 9;
        QCOMPARE(test.reply(&sms_USCORE1Soap12::__ns1__GetVersion, "<ns1:GetVersionResponse/>", response), SOAP_OK);
        QCOMPARE(response.GetVersionResult, 0u);
        // The reset also ties the response to the context of the proxy that read it.
        QCOMPARE(response.soap, test.proxy.soap);
    }
};

PENDREL_TEST_MAIN(TestSoapReplyFrame)
#include "tst_soapreplyframe.moc"
