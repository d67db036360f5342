/*
 * Three enumerations of the CplInformation record are tested in both directions. For reading,
 * readLenientRecord() builds a reply around three given texts, and a data table varies one of them
 * at a time while the other two keep known values. The generated text converters are also called
 * directly, to set the lenient ones against the strict one. For writing, a record goes through
 * SoapStringContext, which needs no transport, and the context's error code tells whether it was
 * refused.
 */
#include "PendrelTestMain.h"
#include "SoapStringContext.h"
#include "SoapTestProxy.h"

// The enumerations of the content records that a later server may extend:
// every value the console knows is read by its name, any other name as the
// member Unrecognised, within an answer that is read whole; Unrecognised is
// never written.

namespace {

// The record of a GetCplInformation reply whose elements State, Integrity and
// MainPictureEncoding hold the given texts.
int readLenientRecord(SoapTestProxy &test, const QByteArray &state, const QByteArray &integrity,
            const QByteArray &encoding, _ns1__GetCplInformationResponse &response)
{
    // What is read belongs to the context inside test, so the caller must keep test alive while it
    // uses the response. Title and TotalSizeInBytes stand after enumerations to show that reading
    // goes on past them.
    return test.reply(&sms_USCORE1Soap12::__ns1__GetCplInformation,
                      "<ns1:GetCplInformationResponse><ns1:GetCplInformationResult>0</ns1:GetCplInformationResult>"
                      "<ns1:cplInformation><ns1:Id>c</ns1:Id><ns1:State>" + state + "</ns1:State><ns1:Title>t</ns1:Title>"
                      "<ns1:Integrity>" + integrity + "</ns1:Integrity>"
                      "<ns1:MainPictureEncoding>" + encoding + "</ns1:MainPictureEncoding>"
                      "<ns1:TotalSizeInBytes>7</ns1:TotalSizeInBytes></ns1:cplInformation>"
                      "</ns1:GetCplInformationResponse>",
                      response);
}

// The values 0, 1 and 2 also serve as indexes into the arrays of valueInAnswer(), which must keep
// this order.
enum LenientField { StateField, IntegrityField, EncodingField };

} // namespace

class TestLenientEnumerations : public QObject
{
    Q_OBJECT
private slots:
    void valueInAnswer_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("code");

        // The loop index is the expected number, so the names must stand in the order of the
        // enumeration's values: BeingChecked, at index 3, must be read as 3. The same holds for
        // the two lists below.
        const char *const states[] = {"Idle", "SelectedInPlayer", "BeingIngested", "BeingChecked", "Deleted"};
        for (int i = 0; i < 5; ++i)
            QTest::addRow("ContentState %s", states[i]) << int(StateField) << QByteArray(states[i]) << i;
        const char *const integrities[] = {"NotChecked", "Valid", "Corrupted", "Incomplete"};
        for (int i = 0; i < 4; ++i)
            QTest::addRow("IntegrityState %s", integrities[i]) << int(IntegrityField) << QByteArray(integrities[i]) << i;
        const char *const encodings[] = {"Unknown", "Mpeg2", "Jpeg2000", "Jpeg2000_Stereoscopic"};
        for (int i = 0; i < 4; ++i)
            QTest::addRow("MainPictureEncodingType %s", encodings[i]) << int(EncodingField) << QByteArray(encodings[i]) << i;

        // The number of the member Unrecognised in each of the three enumerations, as the rows
        // compare plain integers.
        const int unrecognised = -1;
        QTest::newRow("ContentState a later name") << int(StateField) << QByteArray("Archived") << unrecognised;
        QTest::newRow("ContentState a name in another case") << int(StateField) << QByteArray("idle") << unrecognised;
        // Numbers are accepted in place of names, but only those of known members: ContentState
        // runs from 0 to 4, so 5 is unrecognised while 3 in the next row means BeingChecked.
        QTest::newRow("ContentState a number beyond the names") << int(StateField) << QByteArray("5") << unrecognised;
        QTest::newRow("ContentState the number of a name") << int(StateField) << QByteArray("3") << 3;
        QTest::newRow("IntegrityState a later name") << int(IntegrityField) << QByteArray("Repairing") << unrecognised;
        QTest::newRow("MainPictureEncodingType a later name") << int(EncodingField) << QByteArray("Hevc") << unrecognised;
    }
    void valueInAnswer()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, text);
        SoapTestProxy test;
        _ns1__GetCplInformationResponse response;
        // Only the field under test takes the row's text. The other two get the values that known
        // expects below.
        const QByteArray state = type == StateField ? text : QByteArray("Idle");
        const QByteArray integrity = type == IntegrityField ? text : QByteArray("Valid");
        const QByteArray encoding = type == EncodingField ? text : QByteArray("Jpeg2000");
        QCOMPARE(readLenientRecord(test, state, integrity, encoding, response), SOAP_OK);
        QVERIFY(response.cplInformation);
        const ns1__CplInformation &cpl = *response.cplInformation;
        // Converted to int so that three different enumeration types can be compared in one loop.
        const int read[] = {int(cpl.State), int(cpl.Integrity), int(cpl.MainPictureEncoding)};
        const int known[] = {ns1__ContentState__Idle, ns1__IntegrityState__Valid, ns1__MainPictureEncodingType__Jpeg2000};
        // For the row with "Archived", read[0] must be -1, while read[1] and read[2] must still be
        // Valid and Jpeg2000: an unknown name in one field must not disturb its neighbours. QTEST
        // compares with the row's code column.
        for (int t = StateField; t <= EncodingField; ++t) {
            if (t == type)
                QTEST(read[t], "code");
            else
                QCOMPARE(read[t], known[t]);
        }
        // The elements after it are read too.
        QCOMPARE(cpl.TotalSizeInBytes, ULONG64(7));
        QCOMPARE(cpl.Title, std::string("t"));
    }

    // An element without text is no value a server names: the answer stays
    // refused, as for every other enumeration.
    void emptyValueIsRefused()
    {
        SoapTestProxy test;
        _ns1__GetCplInformationResponse response;
        QCOMPARE(readLenientRecord(test, "", "Valid", "Jpeg2000", response), SOAP_EMPTY);
    }

    void textConversions()
    {
        SoapTestProxy test;
        struct soap *context = test.proxy.soap;
        // Starts from a known value other than the expected ones, so each conversion must visibly
        // change it.
        ns1__IntegrityState integrity = ns1__IntegrityState__Valid;
        // The converter with the trailing underscore is the lenient one: an unknown name is a
        // success that yields Unrecognised.
        QCOMPARE(soap_s2ns1__IntegrityState_(context, "Checking", &integrity), SOAP_OK);
        QCOMPARE(integrity, ns1__IntegrityState__Unrecognised);
        QCOMPARE(soap_s2ns1__IntegrityState_(context, "Corrupted", &integrity), SOAP_OK);
        QCOMPARE(integrity, ns1__IntegrityState__Corrupted);
        // The strict converter of the type stays strict.
        QCOMPARE(soap_s2ns1__IntegrityState(context, "Checking", &integrity), SOAP_TYPE);
        // On failure the strict converter leaves its target alone, so the value of the previous
        // conversion remains.
        QCOMPARE(integrity, ns1__IntegrityState__Corrupted);
        // The strict converter's failure stays in the context. Without this reset, the SOAP_TYPE
        // checked at the end could be left over from it instead of coming from the writing
        // converter.
        context->error = SOAP_OK;

        QCOMPARE(QByteArray(soap_ns1__ContentState_2s(context, ns1__ContentState__BeingChecked)),
                 QByteArray("BeingChecked"));
        QCOMPARE(soap_ns1__ContentState_2s(context, ns1__ContentState__Unrecognised), nullptr);
        QCOMPARE(context->error, SOAP_TYPE);
    }

    // A record holding Unrecognised is not written: the write fails, and no
    // element of the value goes out.
    void unrecognisedIsNeverWritten_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("ContentState") << int(StateField);
        QTest::newRow("IntegrityState") << int(IntegrityField);
        QTest::newRow("MainPictureEncodingType") << int(EncodingField);
    }
    void unrecognisedIsNeverWritten()
    {
        QFETCH(int, type);
        ns1__CplInformation cpl;
        SoapStringContext refusing;
        // Gives every field its default first, so that the one set to Unrecognised below is the
        // sole reason for a refusal.
        cpl.soap_default(refusing.context());
        cpl.Id = "c";
        if (type == StateField)
            cpl.State = ns1__ContentState__Unrecognised;
        else if (type == IntegrityField)
            cpl.Integrity = ns1__IntegrityState__Unrecognised;
        else
            cpl.MainPictureEncoding = ns1__MainPictureEncodingType__Unrecognised;
        const QByteArray refused = refusing.write(cpl, "ns1:CplInformation");
        QCOMPARE(refusing.context()->error, SOAP_TYPE);
        // The text may hold the part of the record written before the failure. It must not hold
        // -1, the number of Unrecognised, which a server could not read as a name.
        QVERIFY2(!refused.contains("-1"), refused.constData());

        // All three fields get known names, including the one just refused, to show that the same
        // record can be written once no Unrecognised is left.
        cpl.State = ns1__ContentState__Deleted;
        cpl.Integrity = ns1__IntegrityState__Incomplete;
        cpl.MainPictureEncoding = ns1__MainPictureEncodingType__Mpeg2;
        // A second context, because the first still carries its error and may have stopped in the
        // middle of a record.
        SoapStringContext writing;
        const QByteArray written = writing.write(cpl, "ns1:CplInformation");
        QCOMPARE(writing.context()->error, SOAP_OK);
        // Searching from the bracket before the value to the closing tag matches the element's
        // whole text, whatever attributes its opening tag has.
        QVERIFY2(written.contains(">Deleted</ns1:State>"), written.constData());
        QVERIFY2(written.contains(">Incomplete</ns1:Integrity>"), written.constData());
        QVERIFY2(written.contains(">Mpeg2</ns1:MainPictureEncoding>"), written.constData());
    }
};

PENDREL_TEST_MAIN(TestLenientEnumerations)
#include "tst_lenientenumerations.moc"
