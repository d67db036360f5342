/*
 * Checks that a version is compared by its numbers, whether it was read from text or built from
 * two integers. The comparison test starts from a text and asks for a required major and minor;
 * the read-back test starts from the numbers and goes through the text and the comparison. Qt Test
 * runs each test once per row of the function with the same name plus _data.
 */
#include "CInterfaceVersion.h"
#include "PendrelTestMain.h"

#include <QObject>

// The server's interface version, read once as numbers: the comparison the
// adapter makes on every answer gives what comparing the texts part by part
// gives.
class TestInterfaceVersion : public QObject
{
    Q_OBJECT
private slots:
    void comparesAsNumbers_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<bool>("atLeast");
        QTest::newRow("equal") << QStringLiteral("1.1") << 1 << 1 << true;
        QTest::newRow("higher minor") << QStringLiteral("1.2") << 1 << 1 << true;
        QTest::newRow("lower minor") << QStringLiteral("1.1") << 1 << 2 << false;
        // Compared as texts, "1.10" would sort below "1.9", because '1' comes before '9'; as
        // numbers 10 is above 9.
        QTest::newRow("1.10 above 1.9") << QStringLiteral("1.10") << 1 << 9 << true;
        QTest::newRow("1.9 below 1.10") << QStringLiteral("1.9") << 1 << 10 << false;
        QTest::newRow("higher major, lower minor") << QStringLiteral("2.0") << 1 << 2 << true;
        QTest::newRow("lower major, higher minor") << QStringLiteral("0.9") << 1 << 0 << false;
        QTest::newRow("missing minor counts 0") << QStringLiteral("1") << 1 << 0 << true;
        QTest::newRow("missing minor below 1.1") << QStringLiteral("1") << 1 << 1 << false;
        QTest::newRow("further part above") << QStringLiteral("1.1.7") << 1 << 1 << true;
        QTest::newRow("further part zero") << QStringLiteral("1.1.0") << 1 << 1 << true;
        // The first two parts equal the required 1.1, so only the third part can make this false.
        QTest::newRow("further part below zero") << QStringLiteral("1.1.-1") << 1 << 1 << false;
        QTest::newRow("not a number counts 0") << QStringLiteral("1.x") << 1 << 0 << true;
        // An unknown version meets no requirement, not even 0.0, so it differs from a version
        // whose numbers are all 0.
        QTest::newRow("unknown") << QString() << 1 << 0 << false;
        QTest::newRow("unknown below 0.0") << QString() << 0 << 0 << false;
    }

    void comparesAsNumbers()
    {
        QFETCH(QString, version);
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(bool, atLeast);
        const CInterfaceVersion read = CInterfaceVersion::fromText(version);
        QCOMPARE(read.isAtLeast(major, minor), atLeast);
        // Both overloads must give the same answer for the same numbers.
        QCOMPARE(read.isAtLeast(CInterfaceVersion(major, minor)), atLeast);
        // Only the empty text is unknown: "1.x" stays known, with 0 as its minor.
        QCOMPARE(read.isKnown(), !version.isEmpty());
    }

    // As the server sends it: two unsigned numbers, also above the range of
    // an int.
    void serverNumbersReadBack_data()
    {
        QTest::addColumn<qint64>("major");
        QTest::addColumn<qint64>("minor");
        QTest::addColumn<QString>("text");
        QTest::newRow("1.2") << qint64(1) << qint64(2) << QStringLiteral("1.2");
        QTest::newRow("1.10") << qint64(1) << qint64(10) << QStringLiteral("1.10");
        // 4294967295 is the largest unsigned 32-bit number and does not fit a 32-bit int, hence
        // the qint64 columns.
        QTest::newRow("largest minor") << qint64(1) << qint64(4294967295) << QStringLiteral("1.4294967295");
    }

    void serverNumbersReadBack()
    {
        QFETCH(qint64, major);
        QFETCH(qint64, minor);
        QFETCH(QString, text);
        const CInterfaceVersion version(major, minor);
        QVERIFY(version.isKnown());
        QCOMPARE(version.toString(), text);
        QVERIFY(version.isAtLeast(major, minor));
        // For the largest minor this asks for 4294967296. Cut to 32 bits it would become 0, and
        // the version would wrongly meet the requirement.
        QVERIFY(!version.isAtLeast(major, minor + 1));
        QVERIFY(!CInterfaceVersion().isAtLeast(version));
        QCOMPARE(CInterfaceVersion().toString(), QString());
    }
};

PENDREL_TEST_MAIN(TestInterfaceVersion)
#include "tst_interfaceversion.moc"
