/*
 * Checks conversion between XML text and C++ values in both directions. Most reading tests go
 * through readCpl, which puts a few child elements into a GetCplInformation record and parses the
 * reply, so they see the result for the whole call. The enumeration text tests call the generated
 * conversion functions directly, where a refused value can be seen without an element around it.
 * Writing is covered by converting codes and a time back to text.
 */
#include "PendrelTestMain.h"
#include "ScopedTimeZone.h"
#include "SoapTestProxy.h"

// How values of each schema type are read from a reply and written back:
// enumerations, dateTime, numbers and flags.

namespace {
// Reads a GetCplInformation reply whose record holds the given children.
int readCpl(SoapTestProxy &test, const QByteArray &children, _ns1__GetCplInformationResponse &response)
{
    // The children go in unescaped. The record element itself is there in each reply, even without
    // children, so after SOAP_OK a caller expects cplInformation to be set.
    return test.reply(&sms_USCORE1Soap12::__ns1__GetCplInformation,
                      "<ns1:GetCplInformationResponse><ns1:GetCplInformationResult>0</ns1:GetCplInformationResult>"
                      "<ns1:cplInformation>" + children + "</ns1:cplInformation></ns1:GetCplInformationResponse>",
                      response);
}
} // namespace

class TestSoapValues : public QObject
{
    Q_OBJECT
private slots:
    void enumerationElement_data()
    {
        QTest::addColumn<QByteArray>("element");
        QTest::addColumn<int>("error");
        // Compared only in rows whose error is 0; for the others it is a placeholder.
        QTest::addColumn<int>("code");

        QTest::newRow("name") << QByteArray("<ns1:State>BeingChecked</ns1:State>") << 0 << 3;
        // White space around the name is ignored, also a line break.
        QTest::newRow("name in white space") << QByteArray("<ns1:State> Deleted\n</ns1:State>") << 0 << 4;
        QTest::newRow("number of a name") << QByteArray("<ns1:State>2</ns1:State>") << 0 << 2;
        // A name the console does not know (a later server's) is read as
        // Unrecognised; the rest of the record is read.
        QTest::newRow("name in another case") << QByteArray("<ns1:State>beingChecked</ns1:State>") << 0
                                              << int(ns1__ContentState__Unrecognised);
        // The runtime refuses an enumeration element without text, closed in
        // its start tag or not, and fails the whole reply.
        QTest::newRow("start and end tag, no text") << QByteArray("<ns1:State></ns1:State>") << SOAP_EMPTY << 0;
        QTest::newRow("closed in its start tag") << QByteArray("<ns1:State/>") << SOAP_EMPTY << 0;
        // Leaving the element out is no error and gives code 0, unlike the empty element in the
        // two rows above.
        QTest::newRow("absent") << QByteArray() << 0 << 0;
    }
    void enumerationElement()
    {
        QFETCH(QByteArray, element);
        QFETCH(int, error);
        SoapTestProxy test;
        _ns1__GetCplInformationResponse response;
        // A Title follows the State in each row. Reading it back shows that the parser went on
        // correctly after the enumeration, above all after an unknown name.
        QCOMPARE(readCpl(test, element + "<ns1:Title>t</ns1:Title>", response), error);
        if (error == SOAP_OK) {
            // Stops the test here if the record is missing, before the pointer is used below.
            QVERIFY(response.cplInformation);
            QTEST(int(response.cplInformation->State), "code");
            QCOMPARE(response.cplInformation->Title, std::string("t"));
        }
    }

    void enumerationText_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("error");
        QTest::addColumn<int>("code");

        // Must be the value that enumerationText starts with: a refused text has to leave the
        // variable untouched, and the failing rows check exactly that.
        const int unchanged = ns1__PlayerState__PreparingToClear;
        QTest::newRow("Playing") << QByteArray("Playing") << 0 << 5;
        // The conversion function refuses a name in another case, while the State element in the
        // table above is read as Unrecognised.
        QTest::newRow("playing") << QByteArray("playing") << SOAP_TYPE << unchanged;
        QTest::newRow("5") << QByteArray("5") << 0 << 5;
        QTest::newRow("+5") << QByteArray("+5") << 0 << 5;
        // The whole text has to be a number; a valid start followed by other characters is not
        // enough.
        QTest::newRow("5x") << QByteArray("5x") << SOAP_TYPE << unchanged;
        // The runtime accepts a number only when it is one of the codes.
        QTest::newRow("0") << QByteArray("0") << 0 << 0;
        QTest::newRow("12") << QByteArray("12") << 0 << 12;
        // The first number past the highest accepted code, 12.
        QTest::newRow("13") << QByteArray("13") << SOAP_TYPE << unchanged;
        QTest::newRow("42") << QByteArray("42") << SOAP_TYPE << unchanged;
        QTest::newRow("-1") << QByteArray("-1") << SOAP_TYPE << unchanged;
    }
    void enumerationText()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, error);
        SoapTestProxy test;
        ns1__PlayerState value = ns1__PlayerState__PreparingToClear;
        QCOMPARE(soap_s2ns1__PlayerState(test.proxy.soap, text.constData(), &value), error);
        QTEST(int(value), "code");
    }

    // Two enumerations spell a similar name differently: ParsingState has a small "p" in
    // "UpdateInprogress", MainState a capital one. The names are compared exactly, so each type
    // must refuse the spelling of the other, and making them uniform would break reading.
    void enumerationSpellings()
    {
        SoapTestProxy test;
        soap *context = test.proxy.soap;
        // Left uninitialised; it is read only after a successful conversion, since a failed
        // QCOMPARE returns first.
        ns1__ParsingState parsing;
        QCOMPARE(soap_s2ns1__ParsingState(context, "UpdateInprogress", &parsing), SOAP_OK);
        QCOMPARE(parsing, ns1__ParsingState__UpdateInprogress);
        QCOMPARE(int(parsing), 2);
        QCOMPARE(soap_s2ns1__ParsingState(context, "UpdateInProgress", &parsing), SOAP_TYPE);
        ns1__MainState main;
        QCOMPARE(soap_s2ns1__MainState(context, "UpdateInProgress", &main), SOAP_OK);
        QCOMPARE(int(main), 5);
        QCOMPARE(soap_s2ns1__MainState(context, "UpdateInprogress", &main), SOAP_TYPE);
        ns1__MainPictureEncodingType encoding;
        QCOMPARE(soap_s2ns1__MainPictureEncodingType(context, "Jpeg2000_Stereoscopic", &encoding), SOAP_OK);
        // The C++ name writes the underscore of the schema name as _USCORE, but the text in the
        // XML has a plain underscore.
        QCOMPARE(encoding, ns1__MainPictureEncodingType__Jpeg2000_USCOREStereoscopic);
    }

    // The conversions already run here, while the table is built; the test function only compares
    // the stored texts.
    void enumerationCodeToText_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("expected");
        // The returned text may live in a buffer of this context, so each row copies it into a
        // QByteArray before the next conversion and before soap_free.
        soap *context = soap_new();
        // The function name is the type name plus "2s", so PlayerMode22s belongs to PlayerMode2
        // and PlayerMode2s in the next row to PlayerMode. Code 3 has a name only in the first of
        // the two; without a name the number itself is written.
        QTest::newRow("PlayerMode2 3") << QByteArray(soap_ns1__PlayerMode22s(context, ns1__PlayerMode2(3))) << QByteArray("Slave");
        QTest::newRow("PlayerMode 3") << QByteArray(soap_ns1__PlayerMode2s(context, ns1__PlayerMode(3))) << QByteArray("3");
        QTest::newRow("IntegrityState 1") << QByteArray(soap_ns1__IntegrityState2s(context, ns1__IntegrityState(1))) << QByteArray("Valid");
        soap_free(context);
    }
    void enumerationCodeToText()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, expected);
        QCOMPARE(text, expected);
    }

    void dateTime_data()
    {
        // The local time zone in force while the reply is read, not a part of the text.
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("error");
        QTest::addColumn<qint64>("seconds");

        const qint64 noonUtc = 1709294400; // 2024-03-01 12:00:00 UTC
        QTest::newRow("UTC") << QByteArray("UTC") << QByteArray("2024-03-01T12:00:00Z") << 0 << noonUtc;
        // The "Z" fixes the time, so the local zone must not shift it.
        QTest::newRow("UTC read in Paris") << QByteArray("Europe/Paris") << QByteArray("2024-03-01T12:00:00Z") << 0 << noonUtc;
        // Paris is one hour ahead of UTC on 1 March, before summer time starts, so 12:00 there is
        // 11:00 UTC, 3600 seconds less.
        QTest::newRow("no zone is local time") << QByteArray("Europe/Paris") << QByteArray("2024-03-01T12:00:00")
                                               << 0 << noonUtc - 3600;
        // 13:30 at one and a half hours ahead of UTC is 12:00 UTC.
        QTest::newRow("offset") << QByteArray("UTC") << QByteArray("2024-03-01T13:30:00+01:30") << 0 << noonUtc;
        QTest::newRow("fraction ignored") << QByteArray("UTC") << QByteArray("2024-03-01T12:00:00.9999999Z") << 0 << noonUtc;
        QTest::newRow("basic form") << QByteArray("UTC") << QByteArray("20240301T120000Z") << 0 << noonUtc;
        // The year 1 lies long before 1970, yet the expected value is 0 and not a large negative
        // number, and the reply is still accepted.
        QTest::newRow(".NET minimum date") << QByteArray("UTC") << QByteArray("0001-01-01T00:00:00") << 0 << qint64(0);
        // The runtime takes a date without a time as midnight.
        QTest::newRow("date only") << QByteArray("UTC") << QByteArray("2024-03-01") << 0 << noonUtc - 12 * 3600;
        QTest::newRow("not a date") << QByteArray("UTC") << QByteArray("March 2024") << SOAP_TYPE << qint64(0);
        // Empty text has an error code of its own, different from that of text which is not a
        // date.
        QTest::newRow("empty") << QByteArray("UTC") << QByteArray() << SOAP_EMPTY << qint64(0);
    }
    void dateTime()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QByteArray, text);
        QFETCH(int, error);
        // Has to be in place before the reply is parsed, because a text without a zone is
        // converted with the local one.
        PendrelTest::ScopedTimeZone timeZone(zone);
        SoapTestProxy test;
        _ns1__GetCplInformationResponse response;
        QCOMPARE(readCpl(test, "<ns1:IssueDate>" + text + "</ns1:IssueDate>", response), error);
        // Failing rows stop at the error code, as the record may not be there to read.
        if (error == SOAP_OK)
            QTEST(qint64(response.cplInformation->IssueDate), "seconds");
    }

    // The local clock in Paris shows 13:00 at this moment. The text must still say 12:00 with a
    // "Z", so that the reader's zone does not matter.
    void dateTimeIsWrittenInUtc()
    {
        PendrelTest::ScopedTimeZone timeZone("Europe/Paris");
        SoapTestProxy test;
        QCOMPARE(QByteArray(soap_dateTime2s(test.proxy.soap, 1709294400)), QByteArray("2024-03-01T12:00:00Z"));
    }

    void numbersAndFlags_data()
    {
        QTest::addColumn<QByteArray>("children");
        QTest::addColumn<int>("error");
        QTest::addColumn<uint>("errorCode");
        QTest::addColumn<quint64>("size");
        QTest::addColumn<bool>("encrypted");

        // 4294967295 is the largest 32-bit unsigned value, and 5000000000000 needs more than 32
        // bits, so a size cut to 32 bits would fail here.
        QTest::newRow("values") << QByteArray("<ns1:Error>4294967295</ns1:Error><ns1:TotalSizeInBytes>5000000000000</ns1:TotalSizeInBytes>"
                                              "<ns1:IsEncrypted>true</ns1:IsEncrypted>")
                                << 0 << 4294967295u << quint64(5000000000000) << true;
        // XML Schema allows 1 and 0 for a boolean besides true and false. Rows that leave out a
        // number or flag expect it to read 0 or false.
        QTest::newRow("flag as 1") << QByteArray("<ns1:IsEncrypted>1</ns1:IsEncrypted>") << 0 << 0u << quint64(0) << true;
        QTest::newRow("flag as 0") << QByteArray("<ns1:IsEncrypted>0</ns1:IsEncrypted>") << 0 << 0u << quint64(0) << false;
        // The runtime refuses a number or flag element without text, closed
        // in its start tag or not, and fails the whole reply.
        QTest::newRow("unsignedInt closed in its start tag") << QByteArray("<ns1:Error/>") << SOAP_EMPTY << 0u << quint64(0) << false;
        QTest::newRow("boolean closed in its start tag") << QByteArray("<ns1:IsEncrypted/>") << SOAP_EMPTY << 0u << quint64(0) << false;
        QTest::newRow("flag yes") << QByteArray("<ns1:IsEncrypted>yes</ns1:IsEncrypted>") << SOAP_TYPE << 0u << quint64(0) << false;
        // One more than the largest value must be refused, not wrapped round to 0. The next row
        // does the same at the lower end, where -1 must not become 4294967295.
        QTest::newRow("unsigned out of range") << QByteArray("<ns1:Error>4294967296</ns1:Error>") << SOAP_TYPE << 0u << quint64(0) << false;
        QTest::newRow("negative unsigned") << QByteArray("<ns1:Error>-1</ns1:Error>") << SOAP_TYPE << 0u << quint64(0) << false;
        QTest::newRow("unsignedInt empty") << QByteArray("<ns1:Error></ns1:Error>") << SOAP_EMPTY << 0u << quint64(0) << false;
        QTest::newRow("unsignedLong empty") << QByteArray("<ns1:TotalSizeInBytes></ns1:TotalSizeInBytes>")
                                            << SOAP_EMPTY << 0u << quint64(0) << false;
        QTest::newRow("boolean empty") << QByteArray("<ns1:IsEncrypted></ns1:IsEncrypted>") << SOAP_EMPTY << 0u << quint64(0) << false;
    }
    void numbersAndFlags()
    {
        QFETCH(QByteArray, children);
        QFETCH(int, error);
        SoapTestProxy test;
        _ns1__GetCplInformationResponse response;
        QCOMPARE(readCpl(test, children, response), error);
        if (error != SOAP_OK)
            return;
        // Reached only after SOAP_OK, which the rows expect only where each element present has a
        // valid value.
        QTEST(response.cplInformation->Error, "errorCode");
        QTEST(quint64(response.cplInformation->TotalSizeInBytes), "size");
        QTEST(response.cplInformation->IsEncrypted, "encrypted");
    }

    // The reading counterpart of the AddShow request: the show arrives as escaped text inside one
    // element. The entities must be decoded exactly once, and the two UTF-8 bytes of the accented
    // letter must come through without conversion to another character set.
    void textArrivesUnchanged()
    {
        SoapTestProxy test;
        _ns1__GetShowResponse response;
        QCOMPARE(test.reply(&sms_USCORE1Soap12::__ns1__GetShow,
                            "<ns1:GetShowResponse><ns1:GetShowResult>0</ns1:GetShowResult>"
                            "<ns1:data>&lt;ShowPlaylist Title=\"A &amp; B \xc3\xa9\"/&gt;</ns1:data></ns1:GetShowResponse>",
                            response),
                 SOAP_OK);
        QCOMPARE(response.data, std::string("<ShowPlaylist Title=\"A & B \xc3\xa9\"/>"));
    }
};

PENDREL_TEST_MAIN(TestSoapValues)
#include "tst_soapvalues.moc"
