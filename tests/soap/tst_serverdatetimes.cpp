#include "PendrelTestMain.h"
#include "ScopedTimeZone.h"
#include "SoapServerTimeZone.h"
#include "SoapStringContext.h"
#include "SoapTestProxy.h"

// The dates of an answer through the console's reader, whatever the console
// machine's time zone: a date without a zone is the server's local time, read
// at the server's offset (the last one its main status gave); a date with a
// zone means what it says. The console writes its dates in UTC with "Z".

namespace {

const qint64 NoonUtc = 1709294400; // 2024-03-01 12:00:00 UTC

// The server's offset for the lifetime of the object (none: minutes
// unset), then the one before.
class ScopedServerOffset
{
public:
    explicit ScopedServerOffset(const QVariant &minutes)
        : m_hadPrevious(SoapServerTimeZone::offsetInSeconds(&m_previousSeconds))
    {
        if (minutes.isValid())
            SoapServerTimeZone::setOffsetInMinutes(minutes.toInt());
        else
            SoapServerTimeZone::forget();
    }
    ~ScopedServerOffset()
    {
        if (m_hadPrevious)
            SoapServerTimeZone::setOffsetInMinutes(int(m_previousSeconds / 60));
        else
            SoapServerTimeZone::forget();
    }
    ScopedServerOffset(const ScopedServerOffset &) = delete;
    ScopedServerOffset &operator=(const ScopedServerOffset &) = delete;

private:
    long long m_previousSeconds = 0;
    bool m_hadPrevious;
};

// The IssueDate of a GetCplInformation reply holding `date`.
int readIssueDate(const QByteArray &date, qint64 &seconds)
{
    SoapTestProxy test;
    _ns1__GetCplInformationResponse response;
    const int error = test.reply(&sms_USCORE1Soap12::__ns1__GetCplInformation,
                                 "<ns1:GetCplInformationResponse><ns1:GetCplInformationResult>0"
                                 "</ns1:GetCplInformationResult><ns1:cplInformation><ns1:IssueDate>"
                                     + date + "</ns1:IssueDate><ns1:Title>t</ns1:Title></ns1:cplInformation>"
                                              "</ns1:GetCplInformationResponse>",
                                 response);
    if (error == SOAP_OK && response.cplInformation)
        seconds = qint64(response.cplInformation->IssueDate);
    return error;
}

} // namespace

class TestServerDateTimes : public QObject
{
    Q_OBJECT
private slots:
    void dateOfAnswer_data()
    {
        QTest::addColumn<QByteArray>("consoleZone");
        QTest::addColumn<QVariant>("serverMinutes");
        QTest::addColumn<QByteArray>("date");
        QTest::addColumn<qint64>("seconds");

        struct Shape
        {
            const char *name;
            const char *date;
            qint64 utc;        // the instant, for a date with a zone
            bool zoneless;     // else: the server's wall-clock time, as UTC seconds
        };
        const Shape shapes[] = {
            {"no zone", "2024-03-01T12:00:00", NoonUtc, true},
            {"no zone, fraction", "2024-03-01T12:00:00.75", NoonUtc, true},
            {"no zone, white space around", " \n2024-03-01T12:00:00\t", NoonUtc, true},
            {"no zone, date only", "2024-03-01", NoonUtc - 12 * 3600, true},
            {"Z", "2024-03-01T12:00:00Z", NoonUtc, false},
            {"Z, fraction", "2024-03-01T12:00:00.5Z", NoonUtc, false},
            {"+hh:mm", "2024-03-01T21:00:00+09:00", NoonUtc, false},
            {"-hh:mm", "2024-03-01T06:30:00-05:30", NoonUtc, false},
            {"+hh:mm, fraction", "2024-03-01T13:30:00.999+01:30", NoonUtc, false},
            {"-00:00", "2024-03-01T12:00:00-00:00", NoonUtc, false},
        };
        for (const char *zone : {"UTC", "Asia/Tokyo"}) {
            for (int minutes : {60, -300}) {
                for (const Shape &shape : shapes) {
                    const qint64 expected = shape.zoneless ? shape.utc - qint64(minutes) * 60 : shape.utc;
                    QTest::addRow("%s, console %s, server %+d min", shape.name, zone, minutes)
                        << QByteArray(zone) << QVariant(minutes) << QByteArray(shape.date) << expected;
                }
            }
        }
        // Before a main status gave the server's offset, a date without a
        // zone is read in the console's time zone (as gSOAP reads it).
        QTest::newRow("no zone, console UTC, no offset read yet")
            << QByteArray("UTC") << QVariant() << QByteArray("2024-03-01T12:00:00") << NoonUtc;
        QTest::newRow("no zone, console Asia/Tokyo, no offset read yet")
            << QByteArray("Asia/Tokyo") << QVariant() << QByteArray("2024-03-01T12:00:00") << NoonUtc - 9 * 3600;
        QTest::newRow("Z, console Asia/Tokyo, no offset read yet")
            << QByteArray("Asia/Tokyo") << QVariant() << QByteArray("2024-03-01T12:00:00Z") << NoonUtc;
        // An offset of 0 read from the server is one: UTC, not the console's.
        QTest::newRow("no zone, console Asia/Tokyo, server 0 min")
            << QByteArray("Asia/Tokyo") << QVariant(0) << QByteArray("2024-03-01T12:00:00") << NoonUtc;
    }
    void dateOfAnswer()
    {
        QFETCH(QByteArray, consoleZone);
        QFETCH(QVariant, serverMinutes);
        QFETCH(QByteArray, date);
        PendrelTest::ScopedTimeZone timeZone(consoleZone);
        ScopedServerOffset offset(serverMinutes);
        qint64 seconds = 0;
        QCOMPARE(readIssueDate(date, seconds), SOAP_OK);
        QTEST(seconds, "seconds");
    }

    // What no reading makes a date stays refused, with or without a zone.
    void notADateIsRefused_data()
    {
        QTest::addColumn<QByteArray>("date");
        QTest::addColumn<int>("error");
        QTest::newRow("words") << QByteArray("March 2024") << SOAP_TYPE;
        QTest::newRow("no seconds") << QByteArray("2024-03-01T12:00") << SOAP_TYPE;
        QTest::newRow("after the zone") << QByteArray("2024-03-01T12:00:00+09:00x") << SOAP_TYPE;
        QTest::newRow("empty") << QByteArray() << SOAP_EMPTY;
    }
    void notADateIsRefused()
    {
        QFETCH(QByteArray, date);
        ScopedServerOffset offset(60);
        qint64 seconds = 0;
        QTEST(readIssueDate(date, seconds), "error");
    }

    void datesAreWrittenInUtc_data()
    {
        QTest::addColumn<QByteArray>("consoleZone");
        QTest::addColumn<QVariant>("serverMinutes");
        QTest::newRow("console UTC, no offset read") << QByteArray("UTC") << QVariant();
        QTest::newRow("console Asia/Tokyo, server +60 min") << QByteArray("Asia/Tokyo") << QVariant(60);
        QTest::newRow("console UTC, server -300 min") << QByteArray("UTC") << QVariant(-300);
    }
    void datesAreWrittenInUtc()
    {
        QFETCH(QByteArray, consoleZone);
        QFETCH(QVariant, serverMinutes);
        PendrelTest::ScopedTimeZone timeZone(consoleZone);
        ScopedServerOffset offset(serverMinutes);
        SoapStringContext context;
        _ns1__GetSchedule request;
        request.soap_default(context.context());
        request.startDate = time_t(NoonUtc);
        const QByteArray written = context.write(request);
        QVERIFY2(written.contains("<ns1:startDate>2024-03-01T12:00:00Z</ns1:startDate>"), written.constData());
    }
};

PENDREL_TEST_MAIN(TestServerDateTimes)
#include "tst_serverdatetimes.moc"
