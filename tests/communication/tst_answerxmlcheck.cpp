#include "CAnswerXmlCheck.h"
#include "PendrelTestMain.h"

// The XML check of an answer's content, fed the way answers arrive: in
// pieces of any size, cut anywhere (within a tag, a name, a multi-byte
// character).

class TestAnswerXmlCheck : public QObject
{
    Q_OBJECT
private slots:
    void piecesOfEverySize_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("wellFormed");
        QTest::addColumn<bool>("complete");
        const QByteArray envelope = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                                    "<e:Envelope xmlns:e=\"urn:e\"><e:Body><t a=\"caf\xC3\xA9\">\xE2\x98\x95 &amp; &#x41;"
                                    "<![CDATA[<<]]></t></e:Body></e:Envelope>";
        QTest::newRow("whole answer") << envelope << true << true;
        QTest::newRow("trailing white space") << envelope + "\r\n" << true << true;
        QTest::newRow("cut short") << envelope.left(envelope.size() / 2) << true << false;
        QTest::newRow("envelope never closed") << envelope.left(envelope.indexOf("</e:Envelope>")) << true << false;
        QTest::newRow("text holding <<") << QByteArray(envelope).replace("&amp;", "<<") << false << false;
        QTest::newRow("mismatched end tag") << QByteArray(envelope).replace("</t>", "</u>") << false << false;
        QTest::newRow("undefined entity") << QByteArray(envelope).replace("&amp;", "&bogus;") << false << false;
        QTest::newRow("undeclared prefix") << QByteArray(envelope).replace("<t ", "<x:t ").replace("</t>", "</x:t>")
                                           << false << false;
    }
    void piecesOfEverySize()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, wellFormed);
        QFETCH(bool, complete);
        for (int pieceSize = 1; pieceSize <= content.size(); ++pieceSize) {
            CAnswerXmlCheck check;
            QVERIFY(check.add(content.constData(), 3)); // idle: takes nothing
            check.begin();
            bool accepted = true;
            for (qsizetype at = 0; at < content.size(); at += pieceSize)
                accepted = check.add(content.constData() + at, std::size_t(qMin<qsizetype>(pieceSize, content.size() - at)))
                           && accepted;
            QVERIFY2(accepted == wellFormed, qPrintable(QString("pieces of %1: %2").arg(pieceSize).arg(check.reason())));
            QVERIFY2(check.isComplete() == complete, qPrintable(QString("pieces of %1").arg(pieceSize)));
            QCOMPARE(check.reason().isEmpty(), wellFormed);
        }
    }

    // A new answer starts afresh, whatever the last one was.
    void beginForgetsTheLastAnswer()
    {
        CAnswerXmlCheck check;
        check.begin();
        QVERIFY(!check.add("<a></b>", 7));
        check.stop();
        QVERIFY(check.add("HTTP/1.1 200 OK\r\n", 17));
        check.begin();
        QVERIFY(check.add("<a/>", 4));
        QVERIFY(check.isComplete());
    }
};

PENDREL_TEST_MAIN(TestAnswerXmlCheck)
#include "tst_answerxmlcheck.moc"
