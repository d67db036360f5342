/*
 * Builds small XML documents as strings and hands them to two parsers, one filling a map of error
 * definitions keyed by code, the other a list of status messages. The helpers put the same Error
 * elements under either root name, so a test can set the two results side by side. A parser writes
 * straight into the target given to its constructor, and its read call returns whether the
 * document was accepted. The tests therefore check that result first, then the target, and for
 * refused documents also the log. A slot ending in _data supplies the rows for the slot of the
 * same name.
 */
#include "CErrorMessageInformation.h"
#include "CErrorMessageMap.h"
#include "CErrorMessageMapParser.h"
#include "CErrorMessageParser.h"
#include "PendrelTestMain.h"
#include "TestLog.h"

namespace {

// One "Error" element; a null text leaves its child element out.
QString errorElement(const QString &numericalValue, const QString &severity,
                     const QString &category = QString(), const QString &shortName = QString())
{
    // The test is for null, not for empty: an empty but non-null text still writes its attribute
    // or element. The severity rows need this, because an empty Severity element and a missing one
    // give different results.
    QString text = shortName.isNull() ? QStringLiteral("<Error>")
                                      : QStringLiteral("<Error ShortName=\"%1\">").arg(shortName);
    if (!numericalValue.isNull())
        text += QStringLiteral("<NumericalValue>%1</NumericalValue>").arg(numericalValue);
    text += QStringLiteral("<Description>text of %1</Description>").arg(numericalValue);
    if (!severity.isNull())
        text += QStringLiteral("<Severity>%1</Severity>").arg(severity);
    if (!category.isNull())
        text += QStringLiteral("<Category>%1</Category>").arg(category);
    return text + QStringLiteral("</Error>");
}

QString document(const QString &root, const QString &content)
{
    // The two-argument form of arg fills both places in one pass, so a percent sequence inside the
    // content would not be replaced in turn.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<%1>\n%2\n</%1>\n").arg(root, content);
}

// These root names are what tells the two documents apart; a parser refuses the other's root even
// when the elements inside are the same.
QString definitions(const QString &content) { return document("ErrorsDefinition", content); }
QString messages(const QString &content) { return document("ErrorMessages", content); }

// Entities nested ten deep, each holding its predecessor ten times: a few
// hundred bytes that expand to ten thousand million characters.
QString nestedEntities(const QString &root)
{
    QString text = QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE %1 [\n<!ENTITY e0 \"lol\">\n").arg(root);
    for (int level = 1; level <= 10; ++level) {
        text += QStringLiteral("<!ENTITY e%1 \"").arg(level);
        // An entity refers only to the one declared just before it, so the length grows tenfold
        // per level: e0 has 3 characters, e1 has 30, e2 has 300.
        for (int i = 0; i < 10; ++i)
            text += QStringLiteral("&e%1;").arg(level - 1);
        text += QStringLiteral("\">\n");
    }
    return text + QStringLiteral("]>\n<%1><Error><Description>&e10;</Description></Error></%1>\n").arg(root);
}

// One entity just under the expansion limit of the XML reader, referenced
// many times: 150 KB of text that expand to 200 million characters.
QString repeatedEntity(const QString &root)
{
    QString text = QStringLiteral("<!DOCTYPE %1 [<!ENTITY big \"%2\">]><%1><Error><Description>")
                       .arg(root, QString(4000, QLatin1Char('x')));
    for (int i = 0; i < 50000; ++i)
        text += QStringLiteral("&big;");
    return text + QStringLiteral("</Description></Error></%1>").arg(root);
}

// Gives both targets one comparable form. QVariantMap compares by value, so a copy taken before a
// read can be checked against the content after it.
QVariantMap contentOf(CErrorMessageMap &map) { return map.toJsonVariantMap(); }
QVariantMap contentOf(CErrorMessageInformation &list) { return list.toJsonVariantMap(); }

} // namespace

class TestErrorDocuments : public QObject
{
    Q_OBJECT
private slots:
    // The two severity scales side by side; a null text is a missing element.
    void severity_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("definitionSeverity");
        QTest::addColumn<int>("messageSeverity");

        // The first three rows differ only in letter case and expect the same levels: words are
        // matched without regard to case. The numbers are the enum values, and Error is 2 for a
        // definition but 3 for a message.
        QTest::newRow("ERROR") << "ERROR" << 2 << 3;
        QTest::newRow("error") << "error" << 2 << 3;
        QTest::newRow("Error") << "Error" << 2 << 3;
        QTest::newRow("warning") << "warning" << 1 << 2;
        QTest::newRow("Maintenance") << "Maintenance" << 3 << 1;
        // The highest level of a definition, yet 0 for a message, which is also what a message
        // gets for an unknown word.
        QTest::newRow("CRITICAL") << "CRITICAL" << 4 << 0;
        QTest::newRow("SUCCESS") << "SUCCESS" << 0 << 0;
        // Severity words are not trimmed: with the trailing space this is an unknown word and
        // gives 0 and 0, not the 2 and 3 of "ERROR".
        QTest::newRow("trailing space") << "ERROR " << 0 << 0;
        QTest::newRow("unknown word") << "FATAL" << 0 << 0;
        QTest::newRow("empty") << "" << 0 << 0;
        // Without the element the target's default stays, which is Error on both scales (2 and 3),
        // whereas the empty element above is read as an unknown word and gives 0.
        QTest::newRow("missing") << QString() << 2 << 3;
    }
    void severity()
    {
        QFETCH(QString, text);
        QFETCH(int, definitionSeverity);
        QFETCH(int, messageSeverity);

        CErrorMessageMap map;
        QVERIFY(CErrorMessageMapParser(map).readXmlString(definitions(errorElement("7", text))));
        CErrorInfo info;
        QVERIFY(map.getErrorInfo(7, info));
        QCOMPARE(int(info.getErrorSeverityLevel()), definitionSeverity);

        CErrorMessageInformation list;
        QVERIFY(CErrorMessageParser(&list).readXmlString(messages(errorElement("7", text))));
        // Checked before first() is called below, which must not be used on an empty list; a
        // failed QCOMPARE leaves the test function.
        QCOMPARE(list.getErrorMessageList().size(), 1);
        QCOMPARE(int(list.getErrorMessageList().first().getErrorSeverityLevel()), messageSeverity);
    }

    void category_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("category");

        // Hardware is 0 and is also the fallback, so the OPERATIONAL row alone shows that a word
        // was recognised. The row with a leading space shows that categories are not trimmed
        // either.
        QTest::newRow("hardware") << "hardware" << 0;
        QTest::newRow("OPERATIONAL") << "OPERATIONAL" << 1;
        QTest::newRow("Operational with space") << " Operational" << 0;
        QTest::newRow("other") << "Network" << 0;
        QTest::newRow("missing") << QString() << 0;
    }
    void category()
    {
        QFETCH(QString, text);
        QFETCH(int, category);

        CErrorMessageInformation list;
        QVERIFY(CErrorMessageParser(&list).readXmlString(messages(errorElement("7", "ERROR", text))));
        QCOMPARE(int(list.getErrorMessageList().first().getErrorCategory()), category);
    }

    // The map keeps the later definition of a code, the list keeps both
    // messages in document order; neither target is cleared first.
    void duplicateCodes()
    {
        const QString content = errorElement("5", "WARNING", "Hardware", "FIRST")
                                + errorElement("5", "CRITICAL", "Operational", "SECOND");
        CErrorMessageMap map;
        // An entry under another code, put in before the read, shows whether reading adds to the
        // map or starts it afresh.
        map.addErrorInfo(9, "held before");
        QVERIFY(CErrorMessageMapParser(map).readXmlString(definitions(content)));
        CErrorInfo info;
        QVERIFY(map.getErrorInfo(5, info));
        QCOMPARE(info.getErrorShortName(), QString("SECOND"));
        QCOMPARE(info.getErrorSeverityLevel(), ErrorSeverityLevel::Critical);
        // Two entries: code 9 from before and a single one for code 5, although the document
        // defines 5 twice.
        QCOMPARE(contentOf(map).value("errorMessageMap").toList().size(), 2);
        QVERIFY(map.getErrorInfo(9, info));

        CErrorMessageInformation list;
        CErrorMessageInfo held;
        held.setErrorShortName("HELD");
        list.addErrorMessageInfo(held);
        QVERIFY(CErrorMessageParser(&list).readXmlString(messages(content)));
        const QList<CErrorMessageInfo> read = list.getErrorMessageList();
        // One message held before plus two read. New ones go behind the held one, which is why the
        // positions below are fixed.
        QCOMPARE(read.size(), 3);
        QCOMPARE(read.at(0).getErrorShortName(), QString("HELD"));
        QCOMPARE(read.at(1).getErrorShortName(), QString("FIRST"));
        QCOMPARE(read.at(2).getErrorShortName(), QString("SECOND"));
        QCOMPARE(read.at(2).getErrorCategory(), ErrorCategory::Operational);
        QCOMPARE(read.at(2).getErrorNumericalValue(), 5);
    }

    // Missing elements keep the defaults: code -1 in both documents (a status
    // message without a code gets -1 too), no short name without the attribute.
    void defaults()
    {
        // Six pieces, of which three count. The first Error has no code and gets -1. In the
        // second, a ShortName child is ignored because only the attribute is read, and "0x10"
        // gives 0, not 16. In the third, spaces around 42 do no harm, unlike spaces around a
        // severity word. The Error inside Group is passed over because it is not a direct child of
        // the root, and "error" because element names are case-sensitive.
        const QString content =
            errorElement(QString(), QString()) + QStringLiteral("<!-- a comment -->")
            + QStringLiteral("<Error><ShortName>CHILD</ShortName><NumericalValue>0x10</NumericalValue></Error>")
            + QStringLiteral("<Error ShortName=\"SPACED\"><NumericalValue> 42 </NumericalValue></Error>")
            + QStringLiteral("<Group><Error><NumericalValue>77</NumericalValue></Error></Group>")
            + QStringLiteral("<error><NumericalValue>78</NumericalValue></error>");

        CErrorMessageMap map;
        QVERIFY(CErrorMessageMapParser(map).readXmlString(definitions(content)));
        CErrorInfo info;
        QVERIFY(map.getErrorInfo(-1, info));
        // QString() also equals an empty string, so this holds whether the short name is null or
        // merely empty.
        QCOMPARE(info.getErrorShortName(), QString());
        QCOMPARE(info.getErrorSeverityLevel(), ErrorSeverityLevel::Error);
        QVERIFY(map.getErrorInfo(0, info));
        QCOMPARE(info.getErrorShortName(), QString());
        QVERIFY(map.getErrorInfo(42, info));
        QCOMPARE(info.getErrorShortName(), QString("SPACED"));
        QVERIFY(!map.getErrorInfo(77, info));
        QVERIFY(!map.getErrorInfo(78, info));
        QCOMPARE(contentOf(map).value("errorMessageMap").toList().size(), 3);

        CErrorMessageInformation list;
        QVERIFY(CErrorMessageParser(&list).readXmlString(messages(content)));
        const QList<CErrorMessageInfo> read = list.getErrorMessageList();
        QCOMPARE(read.size(), 3);
        QCOMPARE(read.at(0).getErrorNumericalValue(), -1);
        QCOMPARE(read.at(0).getErrorSeverityLevel(), StatusMessageSeverityLevel::Error);
        QCOMPARE(read.at(0).getErrorCategory(), ErrorCategory::Hardware);
        QCOMPARE(read.at(1).getErrorNumericalValue(), 0);
        QCOMPARE(read.at(2).getErrorNumericalValue(), 42);
    }

    // A document that cannot be read leaves the target as it was: the wrong
    // document for the parser, malformed text, a prefixed root, a document
    // type, and documents whose entities would expand enormously (the
    // repeated entity stays under the XML reader's own expansion limit, so
    // only the refusal of document types keeps it from being built).
    void refusedDocuments_data()
    {
        QTest::addColumn<QString>("definitionsText");
        QTest::addColumn<QString>("messagesText");

        const QString one = errorElement("3", "ERROR");
        QTest::newRow("swapped roots") << messages(one) << definitions(one);
        // Chopping four characters takes "on>" and the line end off the closing tag, leaving
        // "</ErrorsDefiniti": the Error element is complete, and the fault comes only at the very
        // end. A parser that filled its target while reading would already have changed it by
        // then.
        QTest::newRow("malformed") << definitions(one).chopped(4) << messages(one).chopped(4);
        QTest::newRow("prefixed root") << document("x:ErrorsDefinition", one)
                                       << document("x:ErrorMessages", one);
        // The root name is compared with its case, unlike the severity and category words.
        QTest::newRow("root in lower case") << document("errorsdefinition", one)
                                            << document("errormessages", one);
        QTest::newRow("empty text") << QString() << QString();
        // section drops the first line, the XML declaration. That may stand only at the very start
        // of a document, so keeping it behind the document type would make the text malformed and
        // the row would test something else.
        QTest::newRow("document type") << "<!DOCTYPE ErrorsDefinition>" + definitions(one).section('\n', 1)
                                       << "<!DOCTYPE ErrorMessages>" + messages(one).section('\n', 1);
        QTest::newRow("nested entities") << nestedEntities("ErrorsDefinition")
                                         << nestedEntities("ErrorMessages");
        QTest::newRow("repeated entity") << repeatedEntity("ErrorsDefinition")
                                         << repeatedEntity("ErrorMessages");
    }
    void refusedDocuments()
    {
        QFETCH(QString, definitionsText);
        QFETCH(QString, messagesText);
        PendrelTest::startTestLog();
        // The log can already hold text from earlier rows, so its length is noted before either
        // parser runs and only what follows is examined below.
        const qsizetype logBefore = PendrelTest::readLogFiles().size();

        CErrorMessageMap map;
        // The target must not be empty here: a parser that cleared it before refusing would
        // otherwise pass the comparison unnoticed.
        map.addErrorInfo(9, "held before");
        const QVariantMap mapBefore = contentOf(map);
        QVERIFY(!CErrorMessageMapParser(map).readXmlString(definitionsText));
        QCOMPARE(contentOf(map), mapBefore);

        CErrorMessageInformation list;
        list.addErrorMessageInfo(CErrorMessageInfo());
        const QVariantMap listBefore = contentOf(list);
        QVERIFY(!CErrorMessageParser(&list).readXmlString(messagesText));
        QCOMPARE(contentOf(list), listBefore);

        // Each refusal is one warning in the log, naming the document.
        const QStringList warnings
            = PendrelTest::readLogFiles().mid(logBefore).split(QLatin1Char('\n')).filter(QStringLiteral(" WARN "));
        // Exactly two, one per parser, in the order of the calls above. This check also keeps the
        // at(0) and at(1) below within range.
        QCOMPARE(warnings.size(), 2);
        // The name in the warning is the root the parser expects, not the one it found: in the
        // swapped roots row the text has the root ErrorMessages, yet this warning names
        // ErrorsDefinition.
        QVERIFY2(warnings.at(0).contains("CXmlDocumentParser: a document for ErrorsDefinition was refused - "),
                 qPrintable(warnings.at(0)));
        QVERIFY2(warnings.at(1).contains("CXmlDocumentParser: a document for ErrorMessages was refused - "),
                 qPrintable(warnings.at(1)));
    }

    void readFile()
    {
        QFile file("errors.xml");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(definitions(errorElement("12", "WARNING", QString(), "FROM_FILE")).toUtf8());
        // Closing writes out what QFile still buffers; the parser opens the file by its name and
        // could otherwise find it incomplete.
        file.close();

        CErrorMessageMap map;
        QVERIFY(CErrorMessageMapParser(map).readFile("errors.xml"));
        CErrorInfo info;
        QVERIFY(map.getErrorInfo(12, info));
        QCOMPARE(info.getErrorShortName(), QString("FROM_FILE"));
        QVERIFY(!CErrorMessageMapParser(map).readFile("missing.xml"));

        CErrorMessageInformation list;
        // The file exists and is well formed, but its root is ErrorsDefinition, so the message
        // parser refuses it just as it does the same text given as a string.
        QVERIFY(!CErrorMessageParser(&list).readFile("errors.xml"));
        QVERIFY(list.getErrorMessageList().isEmpty());
    }
};

PENDREL_TEST_MAIN(TestErrorDocuments)
#include "tst_errordocuments.moc"
