/*
 * Checks the records around the parsing of an external storage: the options, the report that
 * carries them and the collection of compositions, keys and shows that were found. The options are
 * held by value, so a report and its copies do not influence each other. The collection keeps
 * three separate lists that are searched by id, and passes one local time on to all of them.
 * Progress updates reach all compositions with an id, while lookup and removal stop at the first.
 */
#include "CExternalStorageParsingInformation.h"
#include "CParsingOptions.h"
#include "CParsingReport.h"
#include "KeyWindows.h"
#include "PendrelTestMain.h"

using namespace PendrelTest;

namespace {

// Sets just the id and title, so the remaining size starts at 0, which cplTitles() shows as "=0".
CCplInfo cpl(const QString &id, const QString &title)
{
    CCplInfo record;
    record.setId(id);
    record.setTitle(title);
    return record;
}

// Joins title and remaining size, as in "first=42", so that one comparison covers which entries
// are left, their order and their progress.
QStringList cplTitles(CExternalStorageParsingInformation &info)
{
    QStringList result;
    for (const CCplInfo &record : *info.getCplInfoList())
        result << record.getTitle() + "=" + QString::number(record.getIngestRemainingSizeInBytes());
    return result;
}

} // namespace

class TestParsingRecords : public QObject
{
    Q_OBJECT
private slots:
    void optionsDefaultsAndEmptyMap()
    {
        CParsingOptions options;
        QCOMPARE(options.getMaximumFolderDepth(), 10u);
        QVERIFY(options.areMxfFilesParsed());
        QVERIFY(options.areAssetmapSubFoldersParsed());
        // Comparing whole maps also fails on an extra key, which checking the values one by one
        // would not notice.
        QCOMPARE(options.toJsonVariantMap(),
                 (QMap<QString, QVariant>{{"maximumFolderDepth", 10u},
                                          {"areMxfFilesParsed", true},
                                          {"areAssetmapSubFoldersParsed", true}}));
        // A missing key reads as 0 or false, not as the default.
        options.fromJsonVariantMap({});
        QCOMPARE(options.getMaximumFolderDepth(), 0u);
        QVERIFY(!options.areMxfFilesParsed());
        QVERIFY(!options.areAssetmapSubFoldersParsed());
    }

    void optionsRoundTrip()
    {
        CParsingOptions options;
        options.setMaximumFolderDepth(3);
        options.setAreMxfFilesParsed(false);
        // Starts with the defaults 10, true and true, so the 3 and the false can only come from
        // the map. The flag left at true must be written as well, since a missing key would read
        // as false.
        CParsingOptions copy;
        copy.fromJsonVariantMap(options.toJsonVariantMap());
        QCOMPARE(copy.getMaximumFolderDepth(), 3u);
        QVERIFY(!copy.areMxfFilesParsed());
        QVERIFY(copy.areAssetmapSubFoldersParsed());
    }

    void reportCarriesItsOptions()
    {
        CParsingReport report;
        QCOMPARE(report.getParsingStatus(), ParsingState::Idle);
        QCOMPARE(report.getParsingOption()->getMaximumFolderDepth(), 10u);

        CParsingOptions options;
        options.setMaximumFolderDepth(4);
        report.setParsingOption(&options);
        // Passing null keeps the options set before; it does not bring back the defaults.
        report.setParsingOption(nullptr);
        // Changed after it was handed over: the report must still say 4, because it took a copy
        // and does not keep the pointer.
        options.setMaximumFolderDepth(5);
        QCOMPARE(report.getParsingOption()->getMaximumFolderDepth(), 4u);

        CParsingReport copy = report;
        // The getter gives access to the report's own options. If the copy shared them, it would
        // see this change too.
        report.getParsingOption()->setAreMxfFilesParsed(false);
        QVERIFY(copy.getParsingOption()->areMxfFilesParsed());
        QCOMPARE(copy.getParsingOption()->getMaximumFolderDepth(), 4u);
    }

    void reportVariantMap()
    {
        CParsingReport report;
        report.setParsingStatus(ParsingState::Completed);
        report.setProcessedFilesCount(7);
        report.setCplCount(2);
        const QMap<QString, QVariant> map = report.toJsonVariantMap();
        // QMap sorts its keys, so the list is alphabetical. Readers of the map depend on the
        // spelling, which differs between "processedFileCount" and "totalFilesCount".
        QCOMPARE(map.keys(), QStringList({"cplCount", "error", "kdmCount", "parsingOptions", "parsingState",
                                          "processedFileCount", "showCount", "totalFilesCount"}));
        // The state is written as a number, and Completed is 3. Renumbering the enum would change
        // what the map says.
        QCOMPARE(map.value("parsingState").toInt(), 3);
        QCOMPARE(map.value("processedFileCount").toUInt(), 7u);
        QCOMPARE(map.value("parsingOptions").toMap().value("maximumFolderDepth").toUInt(), 10u);
    }

    void storageDefaults()
    {
        CExternalStorageParsingInformation info;
        const QMap<QString, QVariant> map = info.toJsonVariantMap();
        // The keys are checked first because a missing entry would also read as an empty list or
        // as 0, and the checks below could not tell the difference.
        QCOMPARE(map.keys(), QStringList({"cpllist", "error", "externalStorageUrl", "kdmlist", "parsingState",
                                          "processedFileCount", "showlist", "totalFilesCount"}));
        for (const char *list : {"cpllist", "kdmlist", "showlist"})
            QVERIFY(map.value(list).toList().isEmpty());
        QCOMPARE(map.value("parsingState").toInt(), 0);
        QCOMPARE(map.value("error").toUInt(), 0u);
        QCOMPARE(map.value("totalFilesCount").toUInt(), 0u);
        QCOMPARE(map.value("processedFileCount").toUInt(), 0u);
    }

    void duplicateCompositions()
    {
        CExternalStorageParsingInformation info;
        info.addCplInfo(cpl("urn:a", "first"));
        info.addCplInfo(cpl("urn:b", "other"));
        info.addCplInfo(cpl("urn:a", "second"));

        // Sets the size on both entries with this id, not just the first. The unknown id and the
        // one in capitals match nothing, so neither 7 nor 9 appears in the result.
        info.updateIngestRemainingSizeInBytes("urn:a", 42);
        info.updateIngestRemainingSizeInBytes("urn:missing", 7);
        info.updateIngestRemainingSizeInBytes("URN:A", 9);
        QCOMPARE(cplTitles(info), QStringList({"first=42", "other=0", "second=42"}));

        CCplInfo found = cpl("none", "untouched");
        QVERIFY(!info.getCplInfo("URN:A", found));
        QCOMPARE(found.getTitle(), QString("untouched"));
        // With two matches the earlier entry is returned. The failed lookup before it left the
        // caller's record untouched.
        QVERIFY(info.getCplInfo("urn:a", found));
        QCOMPARE(found.getTitle(), QString("first"));

        QVERIFY(info.cplExists("urn:b"));
        QVERIFY(!info.cplExists("urn:B"));
        // Takes out one entry per call, so the second composition with this id survives.
        info.removeCplInfo("urn:a");
        QCOMPARE(cplTitles(info), QStringList({"other=0", "second=42"}));
        // Removing by record looks at the id alone; the empty title does not prevent the match.
        info.removeCplInfo(cpl("urn:a", ""));
        QVERIFY(!info.cplExists("urn:a"));
    }

    void keysAndShows()
    {
        CExternalStorageParsingInformation info;
        CKdmInfo kdm;
        kdm.setId("k1");
        info.addKdmInfo(kdm);
        CShowInfo show;
        show.setId("s1");
        show.setTitle("Show");
        info.addShowInfo(show);

        QVERIFY(info.kdmExists("k1"));
        // A show's id is not found among the keys, since the lists are searched separately.
        QVERIFY(!info.kdmExists("s1"));
        QVERIFY(info.showExists("s1"));

        CShowInfo out;
        out.setTitle("untouched");
        QVERIFY(!info.getShowInfo("unknown", out));
        QCOMPARE(out.getTitle(), QString("untouched"));
        QVERIFY(info.getShowInfo("s1", out));
        QCOMPARE(out.getTitle(), QString("Show"));

        info.removeKdmInfo(kdm);
        info.removeShowInfo("s1");
        QVERIFY(info.getKdmInfoList()->isEmpty());
        QVERIFY(info.getShowInfoList()->isEmpty());
    }

    // The local time reaches compositions, keys and shows alike.
    void localTimeReachesEveryList()
    {
        CExternalStorageParsingInformation info;
        CCplInfo composition;
        composition.setEncrypted(true);
        // The composition and the show take the window whole, while the key takes its two bounds
        // one by one. All three describe the same span, so a single local time must give the same
        // verdict.
        composition.addTimeWindow(validWindow());
        info.addCplInfo(composition);
        CKdmInfo kdm;
        kdm.setNotValidBefore(validWindow().notValidBefore);
        kdm.setNotValidAfter(validWindow().notValidAfter);
        info.addKdmInfo(kdm);
        CShowInfo show;
        show.setHasEncryptedClips(true);
        show.addTimeWindow(validWindow());
        info.addShowInfo(show);

        // The time is handed down as 32 bits, so BaseTime has to fit in them for the windows to
        // match. It is set after the records are added, so it has to reach the entries already
        // held.
        info.setLocalTime(quint32(BaseTime));
        const QMap<QString, QVariant> map = info.toJsonVariantMap();
        for (const char *list : {"cpllist", "kdmlist", "showlist"})
            QCOMPARE(map.value(list).toList().first().toMap().value("validity").toInt(), int(ItemValidity::Valid));
    }
};

PENDREL_TEST_MAIN(TestParsingRecords)
#include "tst_parsingrecords.moc"
