/*
 * Each row of roundTrip_data holds a function made by readAndWrite, the child elements to read and
 * the children expected back. roundTrip calls that function, which parses into a fresh record,
 * writes the record again and returns the bytes, so element order, defaults, escaping and nil
 * marks all count in the comparison. playerTimeWindows goes the other way: it writes a record
 * built in C++ and reads it back, to tell an absent list from an empty one.
 */
#include "PendrelTestMain.h"
#include "SoapStringContext.h"

#include <functional>

// Records of the storage, projector, automation, input, ingest and system
// areas read from a server's text and written again: what is read is what is
// written, lists present but empty stay present, nil records stay nil, and
// wide numbers and texts pass whole.

// Reads the children into a new record and returns the children it writes.
using RoundTrip = std::function<QByteArray(const QByteArray &)>;
// Qt Test keeps column values in QVariant, which needs the metatype of a std::function declared
// before addColumn and QFETCH use it.
Q_DECLARE_METATYPE(RoundTrip)

namespace {

// The record type is fixed here, while the returned function has the same signature for every
// record, so one data column can hold them all. Only the pointer of the name is captured, so the
// name has to outlive the function, as a string literal does.
template <typename Record> RoundTrip readAndWrite(const char *name)
{
    return [name](const QByteArray &children) {
        // gSOAP allocates nested records and lists in the context, so the context has to live
        // until the record is written.
        SoapStringContext soap;
        Record record;
        const QByteArray tag = QByteArray("ns1:") + name;
        // A failed read is returned as text in place of the children, so the row fails in the
        // comparison and shows the gSOAP error number.
        if (soap.read(SoapStringContext::element(name, children), record, tag.constData()) != SOAP_OK)
            return QByteArray("read error ") + QByteArray::number(soap.context()->error);
        return SoapStringContext::children(soap.write(record, tag.constData()));
    };
}

QByteArray e(const QByteArray &name, const QByteArray &text)
{
    // The text goes in as it is: it may be nested elements, and special characters must already be
    // escaped by the caller.
    return "<ns1:" + name + ">" + text + "</ns1:" + name + ">";
}

// An empty text, as the writer closes it in its start tag.
QByteArray empty(const QByteArray &name)
{
    // Not the same bytes as e(name, ""), which gives a start tag and an end tag. The rows expect
    // this form for empty texts and the other for empty lists.
    return "<ns1:" + name + "/>";
}

} // namespace

class TestRecordRoundTrip : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip_data()
    {
        // The order and types of the columns bind every row below: the function, then what is
        // read, then what is written.
        QTest::addColumn<RoundTrip>("roundTrip");
        QTest::addColumn<QByteArray>("read");
        QTest::addColumn<QByteArray>("written");

        // The reader takes 1 and 0 as well as the words, but the writer gives only words: 1, 0,
        // true comes back as true, false, true.
        const QByteArray flags = e("boolean", "true") + e("boolean", "false") + e("boolean", "true");
        QTest::newRow("GPIO flags, one list empty")
            << readAndWrite<ns1__GpioStatus>("GpioStatus")
            << e("InputStates", e("boolean", "1") + e("boolean", "0") + e("boolean", "true"))
                + e("OutputStates", "")
            << e("InputStates", flags) + e("OutputStates", "");
        // Lists that are absent on reading leave no element on writing, unlike the empty
        // OutputStates of the row above.
        QTest::newRow("GPIO without lists")
            << readAndWrite<ns1__GpioStatus>("GpioStatus") << QByteArray() << QByteArray();

        // The values test widths and signs: -1 needs a signed port number, 18000000000000 does not
        // fit in 32 bits, and 4294967295 is the largest unsigned 32-bit number.
        const QByteArray disk = e("HDDStatus",
            e("PortNumber", "-1") + e("IsPresent", "true") + e("SerialNumber", "S1") + e("Model", "M")
                + e("SizeInBytes", "18000000000000") + e("Error", "4294967295"));
        QTest::newRow("RAID disk of 18 TB") << readAndWrite<ns1__RAIDStatus>("RAIDStatus")
                                            << e("State", "Online") + e("Error", "0") + e("HDDList", disk)
                                            << e("State", "Online") + e("Error", "0") + e("HDDList", disk);
        // A missing number comes back as 0, but a missing list stays missing.
        QTest::newRow("RAID without disks")
            << readAndWrite<ns1__RAIDStatus>("RAIDStatus") << e("State", "InError")
            << e("State", "InError") + e("Error", "0");
        // 4294967296 is 2 to the power of 32, so a size cut to 32 bits would come back as 0.
        const QByteArray storage = e("State", "Rebuilding") + e("Error", "0")
            + e("TotalSizeInBytes", "8000000000000") + e("UsedSizeInBytes", "4294967296")
            + e("RebuildProgression", "10000");
        QTest::newRow("storage sizes above 32 bits")
            << readAndWrite<ns1__StorageStatus>("StorageStatus") << storage << storage;

        // The twelve elements that follow Title when only Title was read: numbers become 0 and
        // texts become empty elements. The PIDs are single texts here, but lists of strings in the
        // detection record below.
        const QByteArray clipDefaults = e("DurationInMilliseconds", "0") + empty("ContentKind")
            + empty("ProjectorMacro") + empty("InputType") + empty("SourceIpAddress") + e("SourcePort", "0")
            + empty("NetworkInterface") + empty("VideoPID") + empty("AudioPID") + empty("TextPID")
            + e("AudioDelayInMilliseconds", "0") + e("Error", "0");
        QTest::newRow("input clip writes all thirteen elements") << readAndWrite<ns1__InputClipInformation>(
            "InputClipInformation") << e("Title", "HDMI 1") << e("Title", "HDMI 1") + clipDefaults;
        // TextPID is left out on purpose: as a list it must stay absent on writing, not turn into
        // an empty element.
        const QByteArray detection = e("IsRunning", "true") + e("SourceIpAddress", "239.0.0.1")
            + e("SourcePort", "5000") + e("NetworkInterface", "eth1") + e("VideoPID", e("string", "0x100"))
            + e("AudioPID", e("string", "0x101") + e("string", "0x102")) + e("Error", "0");
        QTest::newRow("detection without text PIDs")
            << readAndWrite<ns1__LiveIpStreamingDetectionStatus>("LiveIpStreamingDetectionStatus")
            << detection << detection;

        const QByteArray counts = e("TotalFileCount", "12") + e("ProcessedFileCount", "11") + e("Error", "0")
            + e("CplCount", "3") + e("KdmCount", "2") + e("ShowCount", "1");
        // A missing options record is written as a nil element, whereas a missing list is not
        // written at all.
        QTest::newRow("parsing report without options")
            << readAndWrite<ns1__ParsingReport>("ParsingReport")
            << e("State", "UpdateInprogress") + counts + "<ns1:Options xsi:nil=\"true\"/>"
            << e("State", "UpdateInprogress") + counts + "<ns1:Options xsi:nil=\"true\"/>";
        const QByteArray options = e("MaximumFolderDepth", "4") + e("AreMxfFilesParsed", "true")
            + e("AreAssetmapSubFoldersParsed", "false");
        QTest::newRow("parsing report with options")
            << readAndWrite<ns1__ParsingReport>("ParsingReport")
            << e("State", "Completed") + counts + e("Options", options)
            << e("State", "Completed") + counts + e("Options", options);
        // There is no CplList here, and none may appear. The next row adds an empty one to the
        // same elements, and it must survive.
        const QByteArray progress = e("State", "ScanInProgress") + e("TotalFileCount", "0")
            + e("ProcessedFileCount", "0") + e("Error", "0");
        QTest::newRow("parsing status, nothing found yet")
            << readAndWrite<ns1__ParsingStatus>("ParsingStatus") << progress << progress;
        QTest::newRow("parsing status, empty composition list") << readAndWrite<ns1__ParsingStatus>(
            "ParsingStatus") << progress + e("CplList", "") << progress + e("CplList", "");

        // The spaces around the 0 must survive; an Error read as a number would lose them.
        QTest::newRow("certificate error is a text")
            << readAndWrite<ns1__CertificateInformation>("CertificateInformation")
            << e("Kind", "zolt_id") + e("Id", "7") + e("Error", " 0 ")
            << e("Kind", "zolt_id") + e("Id", "7") + e("Error", " 0 ");
        // The title is unescaped to "A & B" on reading and must be escaped again on writing.
        const QByteArray job = empty("Id") + e("Title", "A &amp; B") + e("ExternalStorageUrl", "usb://sdb1")
            + e("ItemId", "urn:uuid:1") + e("ItemType", "KDM");
        QTest::newRow("jobs to add, one job")
            << readAndWrite<_ns1__AddIngestJobs>("AddIngestJobs") << e("jobList", e("IngestJobToAdd", job))
            << e("jobList", e("IngestJobToAdd", job));
        QTest::newRow("jobs to add, empty list")
            << readAndWrite<_ns1__AddIngestJobs>("AddIngestJobs") << e("jobList", "") << e("jobList", "");
        // Nothing is read, so the record pointer stays null, and the writer marks it nil.
        QTest::newRow("job to add, nil") << readAndWrite<_ns1__AddIngestJob>("AddIngestJob") << QByteArray()
                                         << QByteArray("<ns1:jobToAdd xsi:nil=\"true\"/>");
        // Only the id is read. The rest shows the defaults: Pending and Unknown for the
        // enumerations, second 0 of 1970 for the dates, and 0 or an empty text otherwise.
        QTest::newRow("ingest job without state and item type")
            << readAndWrite<ns1__IngestJobStatus>("IngestJobStatus") << e("Id", "j1")
            << e("State", "Pending") + e("Id", "j1") + empty("Title") + empty("ExternalStorageUrl")
                + empty("ItemId") + e("ItemType", "Unknown") + empty("Issuer")
                + e("IssueDate", "1970-01-01T00:00:00Z") + e("StartDate", "1970-01-01T00:00:00Z")
                + e("EndDate", "1970-01-01T00:00:00Z") + e("IngestRemainingSizeInBytes", "0")
                + e("IngestTotalSizeInBytes", "0") + e("TransferSpeedInBytesPerSecond", "0")
                + e("Error", "0");

        // The date lies past January 2038, where signed 32-bit seconds end, and falls on a leap
        // day. The low bound is the smallest signed 32-bit number.
        const QByteArray secureTime = e("GetSecureTimeResult", "0") + e("time", "2040-02-29T12:00:00Z")
            + e("adjustmentLowBound", "-2147483648") + e("adjustmentHighBound", "300");
        QTest::newRow("secure time, negative bound")
            << readAndWrite<_ns1__GetSecureTimeResponse>("GetSecureTimeResponse") << secureTime << secureTime;
        // The settings are one text, not child elements. Angle brackets and the ampersand must be
        // escaped again, while the quotes stay plain, as element text allows.
        const QByteArray settings = e("data", "&lt;SmsSettings a=\"1&amp;2\"&gt;&lt;/SmsSettings&gt;");
        QTest::newRow("settings document as escaped text")
            << readAndWrite<_ns1__UpdateSettings>("UpdateSettings") << settings << settings;
        const QByteArray page
            = e("url", "usb://sdb1") + e("firstItemIndex", "4294967295") + e("maximumItemCount", "50");
        QTest::newRow("parsed-list page request")
            << readAndWrite<_ns1__GetParsedCplListPage>("GetParsedCplListPage") << page << page;
        const QByteArray lightOutput = e("IsCLOEnabled", "true") + e("IsLampDimmingInPercent", "false")
            + e("LampDimming", "255") + e("TargetFootlambert", "1400");
        QTest::newRow("light output mode")
            << readAndWrite<_ns1__SetProjectorLightOutputMode>("SetProjectorLightOutputMode")
            << e("lightOutputMode", lightOutput) << e("lightOutputMode", lightOutput);
    }
    void roundTrip()
    {
        // This local hides the slot of the same name, so the call below runs the row's function
        // and not the slot itself.
        QFETCH(RoundTrip, roundTrip);
        QFETCH(QByteArray, read);
        QTEST(roundTrip(read), "written");
    }

    void playerTimeWindows_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<int>("count");

        // The first two rows both have a count of 0, so only the present flag tells a null list
        // pointer from an empty list.
        QTest::newRow("absent") << false << 0;
        QTest::newRow("empty") << true << 0;
        QTest::newRow("two") << true << 2;
    }
    void playerTimeWindows()
    {
        QFETCH(bool, present);
        QFETCH(int, count);
        SoapStringContext soap;
        ns1__TimeWindowInformation window;
        // The first second of the year 2100 in UTC, too large for signed 32-bit seconds.
        window.NotValidAfter = 4'102'444'800;
        ns1__ArrayOfTimeWindowInformation windows;
        // The list holds plain pointers: with a count of 2 both entries point to the one window
        // above, which must outlive the write.
        windows.TimeWindowInformation.assign(size_t(count), &window);
        ns1__PlayerStatus written;
        written.SelectionTimeWindows = present ? &windows : nullptr;
        const QByteArray text = soap.write(written);
        // The tag is searched without its closing bracket, so it is found whether the element is
        // closed in its start tag or not.
        QCOMPARE(text.contains("<ns1:SelectionTimeWindows"), present);

        ns1__PlayerStatus read;
        QCOMPARE(soap.read(text, read), SOAP_OK);
        QCOMPARE(read.SelectionTimeWindows != nullptr, present);
        // Without a list there is nothing more to compare, and the lines below would follow a null
        // pointer.
        if (!present)
            return;
        QCOMPARE(read.SelectionTimeWindows->TimeWindowInformation.size(), size_t(count));
        for (const ns1__TimeWindowInformation *item : read.SelectionTimeWindows->TimeWindowInformation)
            QCOMPARE(qint64(item->NotValidAfter), qint64(4'102'444'800));
    }
};

PENDREL_TEST_MAIN(TestRecordRoundTrip)
#include "tst_recordroundtrip.moc"
