/*
 * Feeds answers to CDocumentTypeGuard in pieces and checks that the verdict does not depend on
 * where they are cut. Each row goes through a new guard for every split point, then through one
 * more guard byte by byte. An answer counts as accepted only if every call accepted its piece.
 */
#include "CDocumentTypeGuard.h"
#include "PendrelTestMain.h"

#include <QObject>

// The guard sees a document type declaration wherever the answer's pieces
// split it, and nothing in answers without one.
class TestDocumentTypeGuard : public QObject
{
    Q_OBJECT
private slots:
    void declarationIsSeenAcrossPieces_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("plain answer")
            << QByteArray("<?xml version=\"1.0\"?><Envelope>&lt;!DOCTYPE</Envelope>") << true;
        QTest::newRow("declaration") << QByteArray(
            "<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY a \"b\">]><x/>")
                                     << false;
        QTest::newRow("lower case is no declaration") << QByteArray("<x><!doctype</x>") << true;
        QTest::newRow("declaration at the very end") << QByteArray("<x/><!DOCTYPE") << false;
        QTest::newRow("declaration at the very start") << QByteArray("<!DOCTYPE x><x/>") << false;
        QTest::newRow("after other markup declarations")
            << QByteArray("<x><!-- ! --><![CDATA[!<!]]>!!</x><!DOCTYPE x>") << false;
        // The second "<" breaks off one match and begins the next; a matcher that merely dropped
        // it would miss the declaration.
        QTest::newRow("begun twice") << QByteArray("<x/><!DOC<!DOCTYPE x>") << false;
        QTest::newRow("marks without a declaration")
            << QByteArray("<x>!</x><!-- <!DOCTYP --><![CDATA[<!DOCTYPe]]>!") << true;
        QTest::newRow("declaration cut short at the end") << QByteArray("<x/><!DOCTYP") << true;
    }

    void declarationIsSeenAcrossPieces()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, accepted);
        // Every split into two pieces, and one byte at a time.
        for (int split = 0; split <= answer.size(); ++split) {
            // A match can carry over from one piece to the next, so each split needs its own
            // guard. The first and last splits also pass an empty piece.
            CDocumentTypeGuard guard;
            const bool first = guard.accepts(answer.constData(), std::size_t(split));
            const bool second = guard.accepts(answer.constData() + split, std::size_t(answer.size() - split));
            QVERIFY2((first && second) == accepted, qPrintable(QStringLiteral("split at %1").arg(split)));
        }
        CDocumentTypeGuard guard;
        // The guard is called before `all` is looked at, so it gets every byte even after a
        // refusal.
        bool all = true;
        for (char c : answer)
            all = guard.accepts(&c, 1) && all;
        QCOMPARE(all, accepted);
    }
};

PENDREL_TEST_MAIN(TestDocumentTypeGuard)
#include "tst_documenttypeguard.moc"
