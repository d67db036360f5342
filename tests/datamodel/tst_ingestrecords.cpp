/*
 * Checks the records behind content ingest: jobs and their list, batches of requests for new jobs,
 * and external storages. Jobs are added by pointer, found by id and written to maps for JSON, and
 * the tests pin what happens with duplicate ids, unknown ids and null pointers. Requests are also
 * read back from a map, and storages are removed by URL. Each test creates its own lists, so the
 * slots can run in any order.
 */
#include "CAddIngestJobInformation.h"
#include "CExternalStorageInformation.h"
#include "CIngestJobInformation.h"
#include "PendrelTestMain.h"

#include <limits>

namespace {

CIngestJobInfo job(const QString &id, const QString &title)
{
    CIngestJobInfo job;
    job.setId(id);
    job.setTitle(title);
    return job;
}

// Titles serve as markers here, since they can differ between jobs that share an id.
QStringList titles(CIngestJobInformation &jobs)
{
    QStringList result;
    for (const CIngestJobInfo &job : *jobs.getIngestJobList())
        result << job.getTitle();
    return result;
}

} // namespace

class TestIngestRecords : public QObject
{
    Q_OBJECT
private slots:
    void progress_data()
    {
        QTest::addColumn<quint64>("total");
        QTest::addColumn<quint64>("remaining");
        QTest::addColumn<int>("percentage");
        // A total of zero must give 0 per cent without dividing by it, whatever the remaining size
        // is.
        QTest::newRow("empty job") << quint64(0) << quint64(0) << 0;
        QTest::newRow("empty job with a remaining size") << quint64(0) << quint64(50) << 0;
        QTest::newRow("nothing done") << quint64(100) << quint64(100) << 0;
        QTest::newRow("all done") << quint64(100) << quint64(0) << 100;
        QTest::newRow("one of three") << quint64(3) << quint64(2) << 33;
        // The expected 28 fits a fraction taken in double precision: 29 / 100 * 100 gives
        // 28.999999999999996, and the cut drops it to 28. Integer arithmetic, 29 * 100 / 100,
        // would give 29 and fail this row.
        QTest::newRow("29 of 100 truncates below 29") << quint64(100) << quint64(71) << 28;
        QTest::newRow("57 of 100") << quint64(100) << quint64(43) << 56;
        // 99.9 per cent is cut to 99, so 100 is not shown while a byte is still missing.
        QTest::newRow("999 of 1000 is never rounded up") << quint64(1000) << quint64(1) << 99;
        // The sizes are unsigned, so 100 - 101 would wrap to a huge number. The result has to be 0
        // instead.
        QTest::newRow("remaining above total") << quint64(100) << quint64(101) << 0;
        // Here the wrapped difference would be just 2, which is 200 per cent of a total of 1. A
        // check for huge values alone would miss it.
        QTest::newRow("remaining far above total") << quint64(1) << std::numeric_limits<quint64>::max() << 0;
        // Multiplying this size by 100 in 64 bits would overflow, so the order and type of the
        // calculation matter.
        QTest::newRow("largest sizes, all done")
            << std::numeric_limits<quint64>::max() << quint64(0) << 100;
    }
    void progress()
    {
        QFETCH(quint64, total);
        QFETCH(quint64, remaining);
        QFETCH(int, percentage);
        CIngestJobInfo job;
        job.setIngestTotalSizeInBytes(total);
        job.setIngestRemainingSizeInBytes(remaining);
        QCOMPARE(job.getProgressPercentage(), percentage);
        QCOMPARE(job.getProgressPercentageStr(), QString::number(percentage));
    }

    void defaultJob()
    {
        const CIngestJobInfo job;
        // None is 6, not 0, so zero-initialising the state would not pass.
        QCOMPARE(job.getState(), IngestJobState::None);
        QCOMPARE(job.getItemType(), ItemType::Unknown);
        QCOMPARE(job.getEndDate(), quint64(0));
        QCOMPARE(job.getTransferSpeedInBytesPerSecond(), quint64(0));
    }

    void jobDatesAreWidenedWithTheirSign()
    {
        CIngestJobInfo job;
        // A negative date must stay negative in 64 bits; widened as unsigned it would become
        // 4294967291.
        job.setIssueDate(-5);
        job.setStartDate(std::numeric_limits<qint32>::max());
        const QMap<QString, QVariant> map = job.toJsonVariantMap();
        QCOMPARE(map.value("issueDate").toLongLong(), qint64(-5));
        QCOMPARE(map.value("startDate").toLongLong(), qint64(std::numeric_limits<qint32>::max()));
        QCOMPARE(map.size(), 14);
        // Pins that reading a map leaves the id of a job untouched, unlike the batch requests
        // below, which survive a round trip.
        job.fromJsonVariantMap({{"id", "x"}});
        QCOMPARE(job.getId(), QString());
    }

    // An update takes out the entry with the same id and appends the new one. Updating "a" in a,
    // b, c therefore gives b, c, a2, and an id not in the list is simply appended.
    void updateMovesJobToTheEnd_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("listed id moves to the end") << "a" << QStringList({"b", "c", "a2"});
        QTest::newRow("unlisted id is appended") << "d" << QStringList({"a", "b", "c", "a2"});
        QTest::newRow("id differing in case is not the job") << "A" << QStringList({"a", "b", "c", "a2"});
    }
    void updateMovesJobToTheEnd()
    {
        QFETCH(QString, id);
        QFETCH(QStringList, order);
        CIngestJobInformation jobs;
        for (const QString &name : QStringList({"a", "b", "c"})) {
            // This job ends with each pass of the loop. The list must keep a copy, because a
            // stored pointer would dangle by the time the titles are read.
            const CIngestJobInfo added = job(name, name);
            jobs.addIngestJob(&added);
        }
        const CIngestJobInfo updated = job(id, "a2");
        jobs.updateIngestJob(&updated);
        QCOMPARE(titles(jobs), order);
        QVERIFY(jobs.exist(&updated));
    }

    void duplicateIdsActOnTheFirst()
    {
        CIngestJobInformation jobs;
        const CIngestJobInfo first = job("same", "first");
        const CIngestJobInfo second = job("same", "second");
        jobs.addIngestJob(&first);
        jobs.addIngestJob(&second);
        CIngestJobInfo found;
        QVERIFY(jobs.getIngestJob("same", found));
        QCOMPARE(found.getTitle(), QString("first"));
        // Removal by id takes out one entry, not all that match, so "second" is still there for
        // the pointer overload to remove.
        jobs.removeIngestJob("same");
        QCOMPARE(titles(jobs), QStringList({"second"}));
        jobs.removeIngestJob(&second);
        QVERIFY(jobs.getIngestJobList()->isEmpty());
    }

    void unknownAndNullJobsChangeNothing()
    {
        CIngestJobInformation jobs;
        QVERIFY(!jobs.exist(nullptr));
        const CIngestJobInfo added = job("id", "t");
        QVERIFY(!jobs.exist(&added));
        jobs.addIngestJob(nullptr);
        jobs.addIngestJob(&added);
        // The cast spells out that the pointer overload is meant, as there is also one that takes
        // an id.
        jobs.removeIngestJob(static_cast<const CIngestJobInfo *>(nullptr));
        // An unlisted job would be appended by this call, but null must not add an entry.
        jobs.updateIngestJob(nullptr);
        QCOMPARE(titles(jobs), QStringList({"t"}));

        // A failed look-up returns false and leaves the output as it was. "ID" fails because ids
        // are compared with case.
        CIngestJobInfo out = job("kept", "kept");
        QVERIFY(!jobs.getIngestJob("ID", out));
        QCOMPARE(out.getTitle(), QString("kept"));
        // This look-up has no success flag: an unknown id yields a job with default values, so
        // callers must use exist() or getIngestJob() to tell the difference.
        const CIngestJobInfo missing = jobs.getIngestJobInfo("missing");
        QVERIFY(missing.getTitle().isEmpty());
        QCOMPARE(missing.getIngestTotalSizeInBytes(), quint64(0));
    }

    void jobListMapAndCopies()
    {
        CIngestJobInformation jobs;
        QCOMPARE(jobs.toJsonVariantMap().value("ingestJoblist").toList().size(), 0);
        const CIngestJobInfo added = job("id", "t");
        jobs.addIngestJob(&added);
        CIngestJobInformation copy(jobs);
        // The list is reached through a pointer, so a copy that shared it would change the title
        // in the original too.
        copy.getIngestJobList()->first().setTitle("changed");
        QCOMPARE(titles(jobs), QStringList({"t"}));
        const QList<QVariant> list = jobs.toJsonVariantMap().value("ingestJoblist").toList();
        QCOMPARE(list.size(), 1);
        QCOMPARE(list.first().toMap().value("title").toString(), QString("t"));
    }

    void addIngestBatchRoundTrip()
    {
        CAddIngestJobInformation batch;
        for (int i = 0; i < 2; ++i) {
            CAddIngestJobInfo request;
            request.setTitle(QString("title %1").arg(i));
            request.setExternalStorageUrl("usb://1");
            request.setItemId(QString("item %1").arg(i));
            request.setItemType(i == 0 ? ItemType::CPL : ItemType::KDM);
            batch.addNewIngestJob(request);
        }
        CAddIngestJobInformation read;
        // This entry is there to be replaced. If reading appended to the list, the result would
        // hold three requests instead of two.
        read.addNewIngestJob(CAddIngestJobInfo());
        read.fromJsonVariantMap(batch.toJsonVariantMap());
        QCOMPARE(read.toJsonVariantMap(), batch.toJsonVariantMap());
        QCOMPARE(read.getAddIngestJobList()->at(1).getItemType(), ItemType::KDM);

        // A map without the list key empties the batch rather than leaving the old requests in
        // place.
        read.fromJsonVariantMap({});
        QVERIFY(read.getAddIngestJobList()->isEmpty());
    }

    void externalStorageRemovedByUrl()
    {
        CExternalStorageInformation storages;
        CExternalStorageInfo usb;
        usb.setUrl("usb://1");
        usb.setName("first");
        CExternalStorageInfo other;
        other.setUrl("usb://2");
        storages.addExternalStorageInfo(usb);
        storages.addExternalStorageInfo(other);
        storages.removeExternalStorageInfo(nullptr);
        // A separate object with no name set, so the match can rest neither on the address nor on
        // the name.
        CExternalStorageInfo sameUrl;
        sameUrl.setUrl("usb://1");
        storages.removeExternalStorageInfo(&sameUrl);
        QCOMPARE(storages.getExternalStorageInfoList()->size(), 1);
        QCOMPARE(storages.getExternalStorageInfoList()->first().getUrl(), QString("usb://2"));
        const QList<QVariant> list = storages.toJsonVariantMap().value("externalStorageList").toList();
        QCOMPARE(list.size(), 1);
        // Each storage writes six entries; adding a field to the map means updating this number.
        QCOMPARE(list.first().toMap().size(), 6);
    }
};

PENDREL_TEST_MAIN(TestIngestRecords)
#include "tst_ingestrecords.moc"
