#include "CSoapListPaths.h"
#include "PendrelTestMain.h"
#include "soapStub.h"

#include <QObject>

// The lists below a response's element, found from the service's schema:
// every element gSOAP reads item by item, by its path of local names from
// the response's element; an element of a list's name where the schema has
// a text field, or a record, is none.
class TestSoapListPaths : public QObject
{
    Q_OBJECT
private slots:
    void listsOfTheSchema_data()
    {
        QTest::addColumn<QString>("response");
        // Local names from the response's element, separated by '/'.
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("list");
        const auto row = [](const char *response, const char *path, bool list) {
            QTest::addRow("%s: %s", response, path)
                << QString::fromLatin1(response) << QString::fromLatin1(path) << list;
        };
        row("_ns1__GetCplListResponse", "list", true);
        row("_ns1__GetCplListResponse", "list/CplInformation", false);
        row("_ns1__GetCplListResponse", "list/CplInformation/ClosedSubtitleLanguages", true);
        row("_ns1__GetCplListResponse", "list/CplInformation/TimeWindows", true);
        row("_ns1__GetCplListResponse", "list/CplInformation/Id", false);
        row("_ns1__GetKdmIdListResponse", "idList", true);
        row("_ns1__GetDeleteKdmErrorsResponse", "errorList", true);
        row("_ns1__GetCplCheckOptionsResponse", "supportedOptions", true);
        row("_ns1__GetShowAndCplListResponse", "cplList", true);
        row("_ns1__GetRAIDStatusResponse", "status", false);
        row("_ns1__GetRAIDStatusResponse", "status/HDDList", true);
        row("_ns1__GetLiveIpStreamingDetectionStatusResponse", "status/AudioPID", true);
        // A text field of the same name elsewhere.
        row("_ns1__GetInputClipListResponse", "list/InputClipInformation/AudioPID", false);
        // A record of a list's name elsewhere.
        row("_ns1__GetParsingReportResponse", "report/Options", false);
        row("_ns1__GetMainStatusResponse", "status", false);
        row("_ns1__GetMainStatusResponse", "list", false);
        row("_ns1__NoSuchResponse", "list", false);
    }
    void listsOfTheSchema()
    {
        QFETCH(QString, response);
        QFETCH(QString, path);
        QFETCH(bool, list);
        const CAnswerXmlListPaths paths = CSoapListPaths::of(response.toLatin1().constData());
        int node = CAnswerXmlListPaths::Root;
        for (const QString &name : path.split(QLatin1Char('/')))
            node = paths.child(node, name.toStdString());
        QCOMPARE(paths.isList(node), list);
    }

    // The response's type names its element's lists as its class does.
    void responseTypeNamesItsClass()
    {
        const CAnswerXmlListPaths paths = CSoapListPaths::of(typeid(_ns1__GetKdmIdListResponse));
        QVERIFY(paths.isList(paths.child(CAnswerXmlListPaths::Root, "idList")));
    }
};

PENDREL_TEST_MAIN(TestSoapListPaths)
#include "tst_soaplistpaths.moc"
