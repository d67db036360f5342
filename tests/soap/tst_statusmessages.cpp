/*
 * Sends SOAP records through SoapStringContext, out to text and back into a fresh record, and
 * compares what arrives with what was sent. For the main status, fill() gives the members values
 * to tell them apart, so writing the read record again and comparing the two texts stands in for
 * comparing the members one by one. The ingest list starts from a reply put together by hand
 * instead, since the writer leaves null items out and could not produce one. The class keeps no
 * state between tests; each makes its own context.
 */
#include "PendrelTestMain.h"
#include "ScopedTimeZone.h"
#include "SoapStringContext.h"

#include <QRegularExpression>

#include <numeric>

// The status, player, monitoring and ingest records written to and read from
// strings: nil records, 64-bit times, negative offsets, nil list items and
// long lists.

namespace {

// A main status whose every member differs from its default and from every
// other member of the same type, so that a member read into the wrong place
// or left out changes the record's text.
void fill(ns1__MainStatus &s, time_t base, int timeZoneOffset)
{
    s.LocalTime = base;
    s.TimeZoneOffsetInMinutes = timeZoneOffset;
    // The angle brackets and the ampersand have to be escaped on writing and restored on reading,
    // or the text would not be well-formed XML.
    s.AuditoriumName = "Salle 3 <Dolby & co>";
    s.MainState = ns1__MainState__UpdateInProgress;
    s.FileSystemState = ns1__FileSystemState__DatabaseUpdateRunning;
    s.IsRunningInFailsafeMode = true;
    s.UpdateProgressionPercentage = 42;
    // The change times count up from base, from base + 1 here to base + 16 for the USB devices, so
    // two swapped times show. A new time member needs an offset not yet used.
    s.MainMessagesLastChangeTime = base + 1;
    s.UserListLastChangeTime = base + 2;
    s.ProjectorState = ns1__ProjectorState__MaintenanceRequired;
    s.IsProjectorLampOn = true;
    s.IsProjectorDowserClosed = true;
    s.ProjectorActiveTestPattern = "Framing";
    s.ProjectorActiveMacro = "Flat";
    s.PlayerLastChangeTime = base + 3;
    s.PlayerSelectedShowLastChangeTime = base + 4;
    s.PlayerMode = ns1__PlayerMode__ManualRepeat;
    s.PlayerMode2 = ns1__PlayerMode2__Slave;
    s.PlayerState = ns1__PlayerState__PreparingToClear;
    s.PlayerError = 7;
    s.PlayerContentTitle = "Feature";
    // Above 4'294'967'295, as the other position and size values are, so a cut to 32 bits would
    // change the number.
    s.PlayerContentDurationInMilliseconds = 7'200'000'001ULL;
    s.PlayerCurrentPositionInMilliseconds = 5'000'000'002ULL;
    s.SchedulerLastChangeTime = base + 5;
    s.NextScheduleTitle = "Matinee";
    s.NextScheduleStartTime = base + 6;
    s.IngestJobsLastChangeTime = base + 7;
    s.CurrentIngestJobState = ns1__IngestJobState__None;
    s.CurrentIngestJobTitle = "Trailer";
    s.CurrentIngestJobId = "0b8e5c2e-2f4b-4e4a-9d3c-1a2b3c4d5e6f";
    s.CurrentIngestJobTotalSizeInBytes = 3'000'000'000'003ULL;
    s.CurrentIngestJobDoneSizeInBytes = 1'000'000'000'004ULL;
    // The largest unsigned 64-bit value: it does not survive a signed 64-bit type on the way.
    s.CurrentIngestJobTransferSpeedInBytesPerSecond = 18'446'744'073'709'551'615ULL;
    s.IsLocalStorageDisabled = true;
    s.LocalStorageTotalSizeInBytes = 8'000'000'000'005ULL;
    s.LocalStorageUsedSizeInBytes = 6'000'000'000'006ULL;
    s.StorageStatusLastChangeTime = base + 8;
    s.SplListLastChangeTime = base + 9;
    s.CplListLastChangeTime = base + 10;
    s.KdmListLastChangeTime = base + 11;
    s.SpecialClipListLastChangeTime = base + 12;
    s.InputClipListLastChangeTime = base + 13;
    s.OutputCueListLastChangeTime = base + 14;
    s.ExternalStorageListLastChangeTime = base + 15;
    s.NewUsbDeviceConnectionLastChangeTime = base + 16;
    s.IsConfiguredAsASlave = true;
    s.IsConfiguredAsAMaster = true;
    s.IsImmersiveSoundConfigured = true;
    s.IsImmersiveSoundContentSelected = true;
    s.IsImmersiveSoundRendererConnected = true;
    s.IsImmersiveSoundRendereringValid = true;
}

// Both arguments go into the XML as they are, without escaping, so callers pass plain text only.
// The other members are fixed, and the list test checks them against the same literals.
QByteArray ingestJob(const QByteArray &id, const QByteArray &totalSize)
{
    return "<ns1:IngestJobStatus><ns1:State>Running</ns1:State><ns1:Id>" + id
        + "</ns1:Id>"
          "<ns1:ItemType>CPL</ns1:ItemType><ns1:IssueDate>2031-05-06T07:08:09Z</ns1:IssueDate>"
          "<ns1:IngestTotalSizeInBytes>"
        + totalSize + "</ns1:IngestTotalSizeInBytes></ns1:IngestJobStatus>";
}

} // namespace

class TestStatusMessages : public QObject
{
    Q_OBJECT
private slots:
    void mainStatusWithoutCurrentUserWritesNil()
    {
        SoapStringContext soap;
        ns1__MainStatus status;
        fill(status, 1'700'000'000, 60);
        const QByteArray text = soap.write(status);

        // Matching the closing tag before and the opening tag after pins the place of the nil
        // element as well as its presence. Any whitespace between the elements would break the
        // match.
        static const QRegularExpression nilBetweenNeighbours(
            "</ns1:MainMessagesLastChangeTime><ns1:CurrentUser "
            "xsi:nil=\"true\"/><ns1:UserListLastChangeTime>");
        QVERIFY2(nilBetweenNeighbours.match(QString::fromUtf8(text)).hasMatch(), text.constData());

        ns1__MainStatus read;
        // The record starts with a user already set, so the null pointer checked below can only
        // come from reading the nil element, not from the record's initial state.
        read.CurrentUser = soap_new_ns1__UserInformation(soap.context());
        QCOMPARE(soap.read(text, read), SOAP_OK);
        QCOMPARE(read.CurrentUser, nullptr);
    }

    void mainStatusReadsBackAsWritten_data()
    {
        // base feeds all the times of fill(), and localTimeText is base alone as UTC text. The
        // first two rows expect the same text for offsets of 60 and -300 minutes: the offset is
        // carried as a number of its own and does not shift LocalTime.
        QTest::addColumn<qint64>("base");
        QTest::addColumn<int>("timeZoneOffset");
        QTest::addColumn<QByteArray>("localZone");
        QTest::addColumn<QByteArray>("localTimeText");

        QTest::newRow("UTC+1") << qint64(1'700'000'000) << 60 << QByteArray("UTC")
                               << QByteArray("2023-11-14T22:13:20Z");
        QTest::newRow("negative offset")
            << qint64(1'700'000'000) << -300 << QByteArray("UTC") << QByteArray("2023-11-14T22:13:20Z");
        QTest::newRow("largest negative offset, console in Paris") << qint64(
            1'700'000'000) << -720 << QByteArray("Europe/Paris") << QByteArray("2023-11-14T22:13:20Z");
        QTest::newRow("after 2038, console in New York")
            << qint64(4'102'444'800) << 330 << QByteArray("America/New_York")
            << QByteArray("2100-01-01T00:00:00Z");
        // The last second of year 9999 is 253'402'300'799, so base + 16, the latest time fill()
        // sets, still has a four-digit year (23:46:56).
        QTest::newRow("year 9999") << qint64(253'402'300'000) << 0 << QByteArray("UTC")
                                   << QByteArray("9999-12-31T23:46:40Z");
        // Zero is a time like the others here: it has to appear in the text, not be left out as if
        // unset.
        QTest::newRow("epoch") << qint64(0) << 0 << QByteArray("UTC") << QByteArray("1970-01-01T00:00:00Z");
    }
    void mainStatusReadsBackAsWritten()
    {
        QFETCH(qint64, base);
        QFETCH(int, timeZoneOffset);
        QFETCH(QByteArray, localZone);
        QFETCH(QByteArray, localTimeText);
        // Set before anything is written and kept until the function ends, so writing and reading
        // both run under the row's zone. A slip into local time would show: in Paris the November
        // rows' 22:13:20Z would read 23:13:20.
        PendrelTest::ScopedTimeZone zone(localZone);

        SoapStringContext soap;
        ns1__UserInformation user;
        // UTF-8 bytes spelled out, so the text does not depend on the source file's encoding. The
        // letter after each escape is no hex digit, which is what ends the escape.
        user.Name = "J\xc3\xa9r\xc3\xb4me";
        user.Role = ns1__UserRole__ShowManager;
        user.SessionInfo = "console";
        ns1__MainStatus written;
        fill(written, time_t(base), timeZoneOffset);
        // The record only points at the local user, which therefore has to live until the write is
        // done.
        written.CurrentUser = &user;
        const QByteArray text = soap.write(written);
        QVERIFY2(text.contains("<ns1:LocalTime>" + localTimeText + "</ns1:LocalTime>"), text.constData());

        ns1__MainStatus read;
        QCOMPARE(soap.read(text, read), SOAP_OK);
        QCOMPARE(qint64(read.LocalTime), base);
        QCOMPARE(qint64(read.NewUsbDeviceConnectionLastChangeTime), base + 16);
        QCOMPARE(read.TimeZoneOffsetInMinutes, timeZoneOffset);
        QVERIFY(read.CurrentUser);
        QCOMPARE(read.CurrentUser->Name, user.Name);
        QCOMPARE(read.CurrentUser->Role, ns1__UserRole__ShowManager);
        // Every member has its own value: the same text again means every
        // member was read into its own place.
        QCOMPARE(soap.write(read), text);
    }

    void ingestJobListWithNilItem()
    {
        SoapStringContext soap;
        // The nil item stands between two full ones: if the reader dropped it, the list would have
        // two items and "c" would move from index 2 to 1.
        const QByteArray reply = SoapStringContext::element("GetIngestJobListResponse",
            "<ns1:GetIngestJobListResult>0</ns1:GetIngestJobListResult><ns1:list>"
                + ingestJob("a", "5000000000000") + "<ns1:IngestJobStatus xsi:nil=\"true\"/>"
                + ingestJob("c", "1") + "</ns1:list>");
        _ns1__GetIngestJobListResponse response;
        QCOMPARE(soap.read(reply, response), SOAP_OK);
        QVERIFY(response.list);
        const std::vector<ns1__IngestJobStatus *> &jobs = response.list->IngestJobStatus;
        QCOMPARE(jobs.size(), size_t(3));
        QVERIFY(jobs[0] && jobs[2]);
        QCOMPARE(jobs[1], nullptr);
        QCOMPARE(jobs[0]->Id, std::string("a"));
        QCOMPARE(jobs[0]->State, ns1__IngestJobState__Running);
        QCOMPARE(jobs[0]->ItemType, ns1__ItemType__CPL);
        // 2031-05-06 is day 22'405 after the epoch: 22'405 * 86'400 + 25'689 seconds for 07:08:09
        // gives 1'935'817'689.
        QCOMPARE(qint64(jobs[0]->IssueDate), qint64(1'935'817'689));
        QCOMPARE(jobs[0]->IngestTotalSizeInBytes, 5'000'000'000'000ULL);
        QCOMPARE(jobs[2]->Id, std::string("c"));

        // A null item is not written at all.
        const QByteArray written = soap.write(*response.list, "ns1:list");
        // Three items in, two out: a list with a null item does not come back with the same length
        // or positions after writing. The search is for the full opening tag, so a nil element,
        // which carries an attribute, is not counted but caught by the next check.
        QCOMPARE(written.count("<ns1:IngestJobStatus>"), 2);
        QVERIFY(!written.contains("nil"));
    }

    void monitoringValues_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("present");

        // Both this row and the next have no items; they differ in whether the pointer is null,
        // and reading has to keep the two apart.
        QTest::newRow("absent") << 0 << false;
        QTest::newRow("empty") << 0 << true;
        QTest::newRow("one") << 1 << true;
        QTest::newRow("100 000") << 100'000 << true;
    }
    void monitoringValues()
    {
        QFETCH(int, count);
        QFETCH(bool, present);
        SoapStringContext soap;
        ns1__ArrayOfInt values;
        values.int_.resize(size_t(count));
        // Centred on zero to cover both signs: 100'000 items run from -50'000 to 49'999. A single
        // item is 0, as -1 / 2 rounds towards zero.
        std::iota(values.int_.begin(), values.int_.end(), -count / 2);
        _ns1__GetMonitoringValuesResponse written;
        written.GetMonitoringValuesResult = 3;
        written.timestamp = 1'700'000'123;
        written.values = present ? &values : nullptr;
        const QByteArray text = soap.write(written);
        // The tag is left open in the search so that an empty list counts as present however its
        // element is closed.
        QCOMPARE(text.contains("<ns1:values"), present);

        _ns1__GetMonitoringValuesResponse read;
        QCOMPARE(soap.read(text, read), SOAP_OK);
        QCOMPARE(read.GetMonitoringValuesResult, 3u);
        QCOMPARE(qint64(read.timestamp), qint64(1'700'000'123));
        QCOMPARE(read.values != nullptr, present);
        // Without a list, read.values is null, as just checked, and must not be followed.
        if (present)
            QVERIFY(read.values->int_ == values.int_);
    }

    // The runtime reads at most SOAP_MAXOCCURS + 1 items of a list (the
    // context's maxoccurs); one more fails the whole reply with SOAP_OCCURS.
    void listLengthLimitOfTheRuntime_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("error");

        QTest::newRow("at the limit") << SOAP_MAXOCCURS + 1 << SOAP_OK;
        QTest::newRow("above the limit") << SOAP_MAXOCCURS + 2 << SOAP_OCCURS;
    }
    void listLengthLimitOfTheRuntime()
    {
        QFETCH(int, count);
        SoapStringContext soap;
        ns1__ArrayOfInt values;
        // The items stay zero, since only their number matters to the limit.
        values.int_.resize(size_t(count));
        _ns1__GetMonitoringValuesResponse written;
        written.values = &values;
        _ns1__GetMonitoringValuesResponse read;
        // QTEST compares the result of the read with the row's "error" column, so one body serves
        // both the accepted and the refused length.
        QTEST(soap.read(soap.write(written), read), "error");
    }
};

PENDREL_TEST_MAIN(TestStatusMessages)
#include "tst_statusmessages.moc"
