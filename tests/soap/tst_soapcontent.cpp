/*
 * Most tests hand a reply body to SoapTestProxy together with the client method that reads it,
 * then check the response record: a null pointer for an absent or nil record or list, an empty
 * vector for an empty list. Elements the records do not know are skipped, and missing ones leave
 * defaults. The last two tests use a gSOAP context on string streams instead, to compare the
 * written text itself and, for the clip list, to read it back.
 */
#include "PendrelTestMain.h"
#include "SoapTestProxy.h"

#include <sstream>

// The content records and lists: absent, empty and nil lists and records,
// lax reading of record children, and how a server writes a content list.

namespace {
const QByteArray ServiceNamespace = PENDREL_SOAP_NAMESPACE;
// Marks a null item in the id lists, so that it can't be mistaken for an item whose id is empty.
const QByteArray Nil = "<nil>";

QByteArray kdm(const QByteArray &id)
{
    // Only the id is given, which is enough for kdmList, as it compares nothing else of an item.
    return "<ns1:KdmInformation><ns1:Id>" + id + "</ns1:Id></ns1:KdmInformation>";
}

// The ids of a list's items, Nil for a null item.
QByteArrayList idsOf(const std::vector<ns1__KdmInformation *> &items)
{
    QByteArrayList ids;
    for (const ns1__KdmInformation *item : items)
        ids << (item ? QByteArray::fromStdString(item->Id) : Nil);
    return ids;
}

ns1__SpecialClipInformation clip(const std::string &title, ns1__SpecialClipType type, ULONG64 duration)
{
    // StereoscopicOutputMode is left unset, which is why the expected text in
    // listResponseWithNullItem has it as an empty element.
    ns1__SpecialClipInformation c;
    c.Title = title;
    c.Type = type;
    c.ContentKind = "Feature";
    c.DurationInMilliseconds = duration;
    return c;
}
} // namespace

class TestSoapContent : public QObject
{
    Q_OBJECT
private slots:
    void kdmList_data()
    {
        // The rows keep apart three outcomes: a list with items, a list that is present but empty,
        // and no list at all. The last two have the same ids and differ only in the present flag.
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<bool>("present");
        QTest::addColumn<QByteArrayList>("ids");

        // The nil item keeps its place as a null pointer, so this list has three entries. Code
        // that walks such a list has to check each item.
        QTest::newRow("items with a nil one")
            << "<ns1:list>" + kdm("k1") + "<ns1:KdmInformation xsi:nil=\"true\"/>" + kdm("k3") + "</ns1:list>"
            << true << QByteArrayList{"k1", Nil, "k3"};
        // An unknown element does not end the list: the items before and after the notes end up in
        // one vector, in their order.
        QTest::newRow("items between other elements")
            << "<ns1:list><ns1:Note>x</ns1:Note>" + kdm("k1") + "<ns1:Note/>" + kdm("k2") + "</ns1:list>"
            << true << QByteArrayList{"k1", "k2"};
        // Both spellings of an empty element must give a list object with no items, not a null
        // pointer.
        QTest::newRow("empty list closed in its start tag") << QByteArray("<ns1:list/>") << true << QByteArrayList();
        QTest::newRow("empty list") << QByteArray("<ns1:list></ns1:list>") << true << QByteArrayList();
        QTest::newRow("no list") << QByteArray() << false << QByteArrayList();
    }
    void kdmList()
    {
        QFETCH(QByteArray, list);
        QFETCH(bool, present);
        SoapTestProxy test;
        _ns1__GetKdmListResponse response;
        // The pointer to a client method chooses the operation whose reader gets this body, and
        // the result is put in the response. The root element and the response type must belong to
        // that operation.
        QCOMPARE(test.reply(&sms_USCORE1Soap12::__ns1__GetKdmList,
                            "<ns1:GetKdmListResponse><ns1:GetKdmListResult>0</ns1:GetKdmListResult>" + list +
                                "</ns1:GetKdmListResponse>",
                            response),
                 SOAP_OK);
        // Presence is compared first, as the ids can only be read through a list that exists. For
        // an absent list this comparison is the whole test.
        QCOMPARE(response.list != nullptr, present);
        if (response.list)
            QTEST(idsOf(response.list->KdmInformation), "ids");
    }

    // A nil record in the middle of a key must leave its pointer null without disturbing the
    // members that follow it, so the test also checks values read after it.
    void kdmWithoutWindowRecord()
    {
        SoapTestProxy test;
        _ns1__GetKdmInformationResponse response;
        QCOMPARE(test.reply(&sms_USCORE1Soap12::__ns1__GetKdmInformation,
                            "<ns1:GetKdmInformationResponse><ns1:GetKdmInformationResult>0</ns1:GetKdmInformationResult>"
                            "<ns1:kdmInformation><ns1:Id>k1</ns1:Id><ns1:TimeWindow xsi:nil=\"true\"/>"
                            "<ns1:NotValidBefore>2024-03-01T00:00:00Z</ns1:NotValidBefore>"
                            "<ns1:State>Deleted</ns1:State><ns1:CKdmFreePlayStartingFrameIndex>2147483647"
                            "</ns1:CKdmFreePlayStartingFrameIndex>"
                            "<ns1:MatchingCertificateKind>immersive_sound_renderer</ns1:MatchingCertificateKind>"
                            "</ns1:kdmInformation></ns1:GetKdmInformationResponse>",
                            response),
                 SOAP_OK);
        const ns1__KdmInformation *k = response.kdmInformation;
        QVERIFY(k);
        QCOMPARE(k->TimeWindow, nullptr);
        QCOMPARE(k->Id, std::string("k1"));
        // Midnight UTC at the start of 1 March 2024. The date ends in "Z", so the time zone of the
        // test machine plays no part.
        QCOMPARE(qint64(k->NotValidBefore), qint64(1709251200));
        QCOMPARE(k->State, ns1__ContentState__Deleted);
        // The largest signed 32-bit number must arrive unchanged in this unsigned member.
        QCOMPARE(k->CKdmFreePlayStartingFrameIndex, 2147483647u);
        // The certificate kind is a plain string and not an enumeration, so the text arrives as
        // the server sent it.
        QCOMPARE(k->MatchingCertificateKind, std::string("immersive_sound_renderer"));
    }

    // Two compositions in one reply: the first has little more than an id and shows what missing
    // elements become, the second fills the lists and nested records.
    void compositionRecord()
    {
        SoapTestProxy test;
        _ns1__GetCplListResponse response;
        QCOMPARE(test.reply(&sms_USCORE1Soap12::__ns1__GetCplList,
                            "<ns1:GetCplListResponse><ns1:GetCplListResult>0</ns1:GetCplListResult><ns1:list>"
                            "<ns1:CplInformation><ns1:Id>c1</ns1:Id>"
                            "<ns1:MainSoundSamplingFrequencyInHertz>1</ns1:MainSoundSamplingFrequencyInHertz>"
                            "<ns1:TotalSizeInBytes>5497558138880</ns1:TotalSizeInBytes></ns1:CplInformation>"
                            "<ns1:CplInformation><ns1:Id>c2</ns1:Id>"
                            "<ns1:MainSoundSamplingFrequencyInHerz>48000</ns1:MainSoundSamplingFrequencyInHerz>"
                            "<ns1:ClosedSubtitleLanguages><ns1:string>fr</ns1:string><ns1:string>de</ns1:string>"
                            "</ns1:ClosedSubtitleLanguages><ns1:ClosedCaptionLanguages/>"
                            "<ns1:MaturityRatings><ns1:Rating><ns1:Agency>MPAA</ns1:Agency><ns1:Label>PG</ns1:Label>"
                            "</ns1:Rating></ns1:MaturityRatings><ns1:TimeWindows><ns1:TimeWindowInformation>"
                            "<ns1:CKdmMaximumPlaybackCount>3</ns1:CKdmMaximumPlaybackCount></ns1:TimeWindowInformation>"
                            "</ns1:TimeWindows></ns1:CplInformation></ns1:list></ns1:GetCplListResponse>",
                            response),
                 SOAP_OK);
        QVERIFY(response.list);
        // Later lines index both items, and a failed comparison leaves the test here, before they
        // do.
        QCOMPARE(response.list->CplInformation.size(), size_t(2));
        const ns1__CplInformation *bare = response.list->CplInformation[0];
        QCOMPARE(bare->MainSoundSamplingFrequencyInHerz, 0u); // a misspelt element is unknown
        // This is 5 times 2 to the power of 40; its low 32 bits are all zero, so a size cut to 32
        // bits would read as 0.
        QCOMPARE(quint64(bare->TotalSizeInBytes), quint64(5497558138880)); // 5 TiB
        // None of these three elements is in the reply: an enumeration that is missing takes its
        // default value, and the read still succeeds.
        QCOMPARE(bare->State, ns1__ContentState__Idle);
        QCOMPARE(bare->Integrity, ns1__IntegrityState__NotChecked);
        QCOMPARE(bare->MainPictureEncoding, ns1__MainPictureEncodingType__Unknown);
        // Lists that the reply leaves out are null pointers, so code that uses a composition must
        // check them before looking inside.
        QCOMPARE(bare->ClosedSubtitleLanguages, nullptr);
        QCOMPARE(bare->ClosedCaptionLanguages, nullptr);
        QCOMPARE(bare->MaturityRatings, nullptr);
        QCOMPARE(bare->TimeWindows, nullptr);

        const ns1__CplInformation *full = response.list->CplInformation[1];
        QCOMPARE(full->MainSoundSamplingFrequencyInHerz, 48000u);
        // QVERIFY returns from the test when it fails, so the next line never follows a null
        // pointer.
        QVERIFY(full->ClosedSubtitleLanguages);
        QCOMPARE(full->ClosedSubtitleLanguages->string, std::vector<std::string>({"fr", "de"}));
        // The element was sent empty, so the list exists with no strings, unlike the null one of
        // the first composition.
        QVERIFY(full->ClosedCaptionLanguages);
        QVERIFY(full->ClosedCaptionLanguages->string.empty());
        // The pointer is tested before the size in one expression, so a missing list fails the
        // check instead of being followed.
        QVERIFY(full->MaturityRatings && full->MaturityRatings->Rating.size() == 1);
        QCOMPARE(full->MaturityRatings->Rating[0]->Label, std::string("PG"));
        QVERIFY(full->TimeWindows && full->TimeWindows->TimeWindowInformation.size() == 1);
        QCOMPARE(full->TimeWindows->TimeWindowInformation[0]->CKdmMaximumPlaybackCount, 3u);
    }

    // Strings are held by value here, not by pointer, so a nil item can't be null as in kdmList:
    // it becomes an empty string and still takes its place. The unknown element after "b" does not
    // end the list. The reply also has no result element, and it is read all the same.
    void idListItemsAnywhere()
    {
        SoapTestProxy test;
        _ns1__GetCplIdListResponse response;
        QCOMPARE(test.reply(&sms_USCORE1Soap12::__ns1__GetCplIdList,
                            "<ns1:GetCplIdListResponse><ns1:idList><ns1:string>a</ns1:string><ns1:string>b</ns1:string>"
                            "<ns1:Note>x</ns1:Note><ns1:string xsi:nil=\"true\"/><ns1:string>c</ns1:string></ns1:idList>"
                            "</ns1:GetCplIdListResponse>",
                            response),
                 SOAP_OK);
        QVERIFY(response.idList);
        // Four entries from five child elements: the note is dropped, the nil string is kept as
        // "".
        QCOMPARE(response.idList->string, std::vector<std::string>({"a", "b", "", "c"}));
    }

    void errorList_data()
    {
        // As with the keys, an empty error list and an absent one both hold no codes, and only the
        // present flag tells them apart.
        QTest::addColumn<QByteArray>("element");
        QTest::addColumn<bool>("present");
        QTest::addColumn<QList<uint>>("codes");
        QTest::newRow("codes") << QByteArray("<ns1:errorList><ns1:unsignedInt>7</ns1:unsignedInt><ns1:unsignedInt>9"
                                             "</ns1:unsignedInt></ns1:errorList>")
                               << true << QList<uint>{7, 9};
        QTest::newRow("empty") << QByteArray("<ns1:errorList/>") << true << QList<uint>();
        QTest::newRow("absent") << QByteArray() << false << QList<uint>();
    }
    void errorList()
    {
        QFETCH(QByteArray, element);
        QFETCH(bool, present);
        SoapTestProxy test;
        _ns1__GetDeleteKdmErrorsResponse response;
        QCOMPARE(test.reply(&sms_USCORE1Soap12::__ns1__GetDeleteKdmErrors,
                            "<ns1:GetDeleteKdmErrorsResponse><ns1:GetDeleteKdmErrorsResult>0</ns1:GetDeleteKdmErrorsResult>" +
                                element + "</ns1:GetDeleteKdmErrorsResponse>",
                            response),
                 SOAP_OK);
        QCOMPARE(response.errorList != nullptr, present);
        if (response.errorList) {
            // The codes are copied into a QList because QTEST needs the same type as the data
            // column.
            const std::vector<unsigned int> &codes = response.errorList->unsignedInt;
            QTEST(QList<uint>(codes.begin(), codes.end()), "codes");
        }
    }

    // A server that refuses a request still sends a well-formed answer, so the call itself returns
    // SOAP_OK. The refusal is only in the result number, and the record is null: callers have to
    // look at both before they use the record.
    void refusedRecordRequest()
    {
        SoapTestProxy test;
        _ns1__GetShowInformationResponse response;
        QCOMPARE(test.reply(&sms_USCORE1Soap12::__ns1__GetShowInformation,
                            "<ns1:GetShowInformationResponse><ns1:GetShowInformationResult>404</ns1:GetShowInformationResult>"
                            "<ns1:showInformation xsi:nil=\"true\"/></ns1:GetShowInformationResponse>",
                            response),
                 SOAP_OK);
        QCOMPARE(response.GetShowInformationResult, 404u);
        QCOMPARE(response.showInformation, nullptr);
    }

    // The id of the composition is read as plain text: one that is not a GUID neither fails the
    // read nor gets changed.
    void checkStatusGuid()
    {
        SoapTestProxy test;
        _ns1__GetCplCheckStatusResponse response;
        QCOMPARE(test.reply(&sms_USCORE1Soap12::__ns1__GetCplCheckStatus,
                            "<ns1:GetCplCheckStatusResponse><ns1:status><ns1:IsRunning>true</ns1:IsRunning>"
                            "<ns1:CplId>not-a-guid</ns1:CplId><ns1:Options><ns1:string>hash</ns1:string></ns1:Options>"
                            "</ns1:status></ns1:GetCplCheckStatusResponse>",
                            response),
                 SOAP_OK);
        QVERIFY(response.status);
        QVERIFY(response.status->IsRunning);
        QCOMPARE(response.status->CplId, std::string("not-a-guid"));
        QCOMPARE(response.status->Options->string, std::vector<std::string>({"hash"}));
    }

    // A server writing a special clip list with a null item leaves the item
    // out; a client reads the written list back item for item.
    void listResponseWithNullItem()
    {
        // With this flag gSOAP takes the bytes of strings as UTF-8. The accented title below is
        // given as UTF-8 bytes and must come out and back in as the same bytes.
        soap *context = soap_new1(SOAP_C_UTFSTRING);
        ns1__SpecialClipInformation black = clip("Black 5s", ns1__SpecialClipType__Black, 5000);
        ns1__SpecialClipInformation placeholder = clip("P\xc3\xa9rim\xc3\xa8tre", ns1__SpecialClipType__Placeholder, 0);
        ns1__ArrayOfSpecialClipInformation list;
        // The list only points to the two clips on the stack, so they must outlive the write. The
        // null item stands between them to show that writing goes on after it.
        list.SpecialClipInformation = {&black, nullptr, &placeholder};
        _ns1__GetSpecialClipListResponse written;
        written.list = &list;

        std::ostringstream out;
        // While os is set, gSOAP writes to this stream. It is taken off again after the write, so
        // the context keeps no pointer to a local.
        context->os = &out;
        QCOMPARE(soap_write__ns1__GetSpecialClipListResponse(context, &written), SOAP_OK);
        context->os = nullptr;
        const QByteArray xml = QByteArray::fromStdString(out.str());
        // Drops whatever the writer puts ahead of the root element, such as an XML declaration, so
        // that only the element is compared.
        const QByteArray element = xml.mid(xml.indexOf("<ns1:GetSpecialClipListResponse"));
        // The start tag is everything up to the first closing bracket, as no attribute value
        // contains one. It is compared apart from the content, and the order of the namespace
        // declarations counts.
        QCOMPARE(element.left(element.indexOf('>') + 1),
                 "<ns1:GetSpecialClipListResponse xmlns:SOAP-ENV=\"http://www.w3.org/2003/05/soap-envelope\""
                 " xmlns:SOAP-ENC=\"http://www.w3.org/2003/05/soap-encoding\""
                 " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
                 " xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\""
                 " xmlns:ns2=\"http://microsoft.com/wsdl/types/\""
                 " xmlns:ns1=\"" + ServiceNamespace + "\">");
        // The content holds two items and no trace of the null one. The result element is 0
        // although it was never set, and the accented letters are plain UTF-8 bytes, not character
        // references.
        QCOMPARE(element.mid(element.indexOf('>') + 1),
                 "<ns1:GetSpecialClipListResult>0</ns1:GetSpecialClipListResult><ns1:list>"
                 "<ns1:SpecialClipInformation><ns1:Title>Black 5s</ns1:Title><ns1:Type>Black</ns1:Type>"
                 "<ns1:ContentKind>Feature</ns1:ContentKind><ns1:DurationInMilliseconds>5000</ns1:DurationInMilliseconds>"
                 "<ns1:StereoscopicOutputMode/></ns1:SpecialClipInformation>"
                 "<ns1:SpecialClipInformation><ns1:Title>P\xc3\xa9rim\xc3\xa8tre</ns1:Title><ns1:Type>Placeholder</ns1:Type>"
                 "<ns1:ContentKind>Feature</ns1:ContentKind><ns1:DurationInMilliseconds>0</ns1:DurationInMilliseconds>"
                 "<ns1:StereoscopicOutputMode/></ns1:SpecialClipInformation>"
                 "</ns1:list></ns1:GetSpecialClipListResponse>");

        // The same context now reads the text it wrote, and the records it creates belong to it.
        std::istringstream in(out.str());
        context->is = &in;
        _ns1__GetSpecialClipListResponse read;
        QCOMPARE(soap_read__ns1__GetSpecialClipListResponse(context, &read), SOAP_OK);
        context->is = nullptr;
        QVERIFY(read.list);
        // Three entries were written and two come back, so the placeholder moves from index 2 to
        // index 1. Positions in a written list can't be relied on when it holds null items.
        QCOMPARE(read.list->SpecialClipInformation.size(), size_t(2));
        QCOMPARE(read.list->SpecialClipInformation[1]->Title, placeholder.Title);
        QCOMPARE(read.list->SpecialClipInformation[1]->Type, ns1__SpecialClipType__Placeholder);
        // The order matters: first the C++ objects that the context created, then its other data,
        // and the context itself last. The pointers inside the read response are no longer valid
        // after this.
        soap_destroy(context);
        soap_end(context);
        soap_free(context);
    }

    // Both records are written as constructed, with nothing filled in, to show which members
    // appear in the text even when unset and in what form.
    void recordOccurrenceOnWriting()
    {
        soap *context = soap_new1(SOAP_C_UTFSTRING);
        ns1__KdmInformation key;
        ns1__CplInformation composition;
        std::ostringstream out;
        context->os = &out;
        // Both records go to the same stream one after the other, so the text below holds two root
        // elements and is searched for fragments, not parsed.
        QCOMPARE(soap_write_ns1__KdmInformation(context, &key), SOAP_OK);
        QCOMPARE(soap_write_ns1__CplInformation(context, &composition), SOAP_OK);
        context->os = nullptr;
        const QByteArray xml = QByteArray::fromStdString(out.str());
        // Three ways to write an unset member of the key: an empty text closes in its start tag, a
        // null record is marked nil, and a date of 0 is the first second of 1970.
        QVERIFY(xml.contains("<ns1:AnnotationText/><ns1:TimeWindow xsi:nil=\"true\"/><ns1:NotValidBefore>"
                             "1970-01-01T00:00:00Z</ns1:NotValidBefore>"));
        // In the composition an unset flag is written as false and an unset size as 0; neither is
        // left out.
        QVERIFY(xml.contains("<ns1:MainCaptionLanguage/><ns1:IsEncrypted>false</ns1:IsEncrypted>"
                             "<ns1:TotalSizeInBytes>0</ns1:TotalSizeInBytes>"));
        // The enumerations are written with the same defaults that compositionRecord finds after
        // reading a composition without them.
        QVERIFY(xml.contains("<ns1:State>Idle</ns1:State><ns1:Integrity>NotChecked</ns1:Integrity>"));
        soap_free(context);
    }
};

PENDREL_TEST_MAIN(TestSoapContent)
#include "tst_soapcontent.moc"
