/*
 * Writes small diagnostics documents to disk, has the parser read them into a record and compares
 * the record's whole content as a list of lines. One test covers which elements are taken and
 * which are skipped, the other covers documents that must be refused. Both put an item into the
 * record first, to show what a read does to content that is already there. The refusals are also
 * checked against the log text added by that read.
 */
#include "CMonitoringInformation.h"
#include "CMonitoringParser.h"
#include "FileBytes.h"
#include "PendrelTestMain.h"
#include "TestLog.h"

namespace {

// The item names, each followed by its properties as name=value[unit].
QStringList contentOf(const CMonitoringInformation &information)
{
    QStringList lines;
    for (const QString &item : information.getItemList()) {
        lines << item;
        for (const CMonitoringInfo &property : information.getItemProperties(item))
            lines << QStringLiteral("  %1=%2[%3]").arg(property.getName(), property.getValue(), property.getUnit());
    }
    return lines;
}

} // namespace

class TestMonitoringParser : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { PendrelTest::startTestLog(); }

    void readsItemsAndProperties()
    {
        // Mixes entries that are taken with ones that must leave no trace: an unknown element, an
        // item inside an item, a property outside any item, and an element whose name differs only
        // in case.
        const QByteArray file = R"(<?xml version="1.0" encoding="UTF-8"?>
<diagnostics>
  <item name="Projector">
    <property name="Temperature" value="12.5" unit="C"/>
    <property name="Fan" value="on"/>
    <other name="skipped" value="x"/>
    <item name="nested"><property name="n" value="1" unit=""/></item>
  </item>
  <property name="direct" value="1" unit="u"/>
  <item name="Projector"><property name="Second" value="2" unit="s"/></item>
  <item><property value="7" unit="V">text is not read</property></item>
  <Item name="Capital"/>
  <item name="Audio"/>
</diagnostics>
)";
        QVERIFY(PendrelTest::writeFileBytes("Diagnostic.xml", file));
        CMonitoringInformation information;
        information.addItem("Held");
        QVERIFY(CMonitoringParser(information).readFile("Diagnostic.xml"));
        // The item without a name is kept under an empty name, and its nameless property becomes
        // "=7[V]". Items come out sorted by name, properties in document order. The second
        // Projector adds nothing to the first, and the missing unit of Fan is read as empty.
        const QStringList expected = {"", "  =7[V]", "Audio", "Held", "Projector",
                                      "  Temperature=12.5[C]", "  Fan=on[]"};
        QCOMPARE(contentOf(information), expected);
    }

    // Each failure leaves the record untouched; the file cases go to the
    // debug log, another root element fails silently.
    void refused_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("logged");

        // Empty content stands for no file at all: the test then writes none.
        QTest::newRow("missing file") << QByteArray() << "Error: Cannot read file Diagnostic.xml";
        QTest::newRow("capital root") << QByteArray("<Diagnostics><item name=\"a\"/></Diagnostics>") << "";
        QTest::newRow("other document") << QByteArray("<ErrorMessages/>") << "";
        // The item "a" opens before the error is reached, so a parser that filled the record while
        // reading would leave it behind.
        QTest::newRow("malformed") << QByteArray("<diagnostics><item name=\"a\"></diagnostics>")
                                   << "Error: the document is not well-formed XML: ";
        QTest::newRow("document type")
            << QByteArray("<!DOCTYPE diagnostics [<!ENTITY a \"b\">]><diagnostics><item name=\"&a;\"/></diagnostics>")
            << "Error: the document declares a document type";
    }
    void refused()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, logged);

        // The file of the row or test before would otherwise still be there, and the missing-file
        // row would read it.
        QFile::remove("Diagnostic.xml");
        if (!file.isEmpty())
            QVERIFY(PendrelTest::writeFileBytes("Diagnostic.xml", file));
        const int logBefore = PendrelTest::readLogFiles().size();
        CMonitoringInformation information;
        information.addItem("Held");
        QVERIFY(!CMonitoringParser(information).readFile("Diagnostic.xml"));
        // Neither a part of the document may be added nor the held item be lost.
        QCOMPARE(contentOf(information), QStringList{"Held"});
        const QString newLog = PendrelTest::readLogFiles().mid(logBefore);
        // Rows without a text demand that the read logs no error at all.
        if (logged.isEmpty())
            QVERIFY2(!newLog.contains("Error:"), qPrintable(newLog));
        else
            QVERIFY2(newLog.contains(logged), qPrintable(newLog));
    }
};

PENDREL_TEST_MAIN(TestMonitoringParser)
#include "tst_monitoringparser.moc"
