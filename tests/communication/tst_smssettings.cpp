/*
 * Checks how CSmsSettingsParser::parseUISettings turns a settings document into one flag. The data
 * rows wrap small fragments in the expected elements, or deliberately in others, and the test
 * parses each text twice, once with the flag false beforehand and once with it true. This
 * separates a flag that was set from one that was left alone.
 */
#include "CSmsSettingsParser.h"
#include "PendrelTestMain.h"

class TestSmsSettings : public QObject
{
    Q_OBJECT
private slots:
    // The flag read from a settings document, starting from either value.
    void downloadCertificateFlag_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<bool>("enabled"); // when readable

        const auto settings = [](const QString &content) {
            return "<?xml version=\"1.0\"?><SmsSettings>" + content + "</SmsSettings>";
        };
        const auto web = [](const QString &attributes) {
            return "<OpenSettings><WebPendrel " + attributes + "/></OpenSettings>";
        };
        // Only the exact text "true" switches the flag on; capitals count as false.
        QTest::newRow("true") << settings(web("IsDownloadCertificateEnabled=\"true\"")) << true << true;
        QTest::newRow("false") << settings(web("IsDownloadCertificateEnabled=\"false\"")) << true << false;
        QTest::newRow("TRUE in capitals") << settings(web("IsDownloadCertificateEnabled=\"TRUE\"")) << true << false;
        // A WebPendrel element without the attribute gives false, whereas a document without that
        // element gives true. The two cases must not be merged into one default.
        QTest::newRow("attribute missing") << settings(web("Other=\"true\"")) << true << false;
        QTest::newRow("no WebPendrel") << settings("<OpenSettings><Other/></OpenSettings>") << true << true;
        QTest::newRow("no OpenSettings") << settings("") << true << true;
        // The element counts only inside OpenSettings. Its "false" is ignored here, and the flag
        // takes the value for a missing element.
        QTest::newRow("WebPendrel outside OpenSettings")
            << settings("<WebPendrel IsDownloadCertificateEnabled=\"false\"/>") << true << true;
        // The later element wins, whether it stands in a second OpenSettings or, as in the next
        // row, beside the first one.
        QTest::newRow("last one wins")
            << settings(web("IsDownloadCertificateEnabled=\"false\"") + web("IsDownloadCertificateEnabled=\"true\""))
            << true << true;
        QTest::newRow("last one wins, false")
            << settings("<OpenSettings><WebPendrel IsDownloadCertificateEnabled=\"true\"/>"
                        "<WebPendrel IsDownloadCertificateEnabled=\"false\"/></OpenSettings>")
            << true << false;
        QTest::newRow("other root") << "<Settings>" + web("IsDownloadCertificateEnabled=\"true\"") + "</Settings>"
                                    << false << false;
        // chopped removes the final ">", so the text breaks after the attribute has already been
        // seen, and the flag must still keep its old value.
        QTest::newRow("malformed") << settings(web("IsDownloadCertificateEnabled=\"true\"")).chopped(1)
                                   << false << false;
        QTest::newRow("empty text") << "" << false << false;
        QTest::newRow("document type")
            << "<!DOCTYPE SmsSettings>" + settings(web("IsDownloadCertificateEnabled=\"true\"")) << false << false;
    }
    void downloadCertificateFlag()
    {
        QFETCH(QString, text);
        QFETCH(bool, readable);
        QFETCH(bool, enabled);

        // A readable document must give the same result from both starting values, even when the
        // element is missing. A refused one must leave each starting value as it was.
        for (const bool before : {false, true}) {
            bool flag = before;
            QCOMPARE(CSmsSettingsParser::parseUISettings(text, flag), readable);
            QCOMPARE(flag, readable ? enabled : before);
        }
    }
};

PENDREL_TEST_MAIN(TestSmsSettings)
#include "tst_smssettings.moc"
