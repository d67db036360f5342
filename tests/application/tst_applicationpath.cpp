/*
 * Checks how CApplication stores its path and where the default path comes from. The second test
 * reads PENDREL_APP_DIR from its own environment and expects it to be set when it starts.
 */
#include "CApplication.h"
#include "PendrelTestMain.h"

class TestApplicationPath : public QObject
{
    Q_OBJECT
private slots:
    void appendsSlash_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("stored");
        // An empty path stays empty; a slash added to it would name the root folder.
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("no slash") << "/home/kvrn/sms/pendrel" << "/home/kvrn/sms/pendrel/";
        QTest::newRow("slash") << "/tmp/app/" << "/tmp/app/";
    }
    void appendsSlash()
    {
        QFETCH(QString, given);
        QFETCH(QString, stored);
        CApplication::setApplicationPath(given);
        QCOMPARE(CApplication::getApplicationPath(), stored);
    }
    void overrideFromEnvironment()
    {
        const QByteArray directory = qgetenv("PENDREL_APP_DIR");
        QCOMPARE(CApplication::defaultApplicationPath("pendrel"), QString::fromLocal8Bit(directory));
        qunsetenv("PENDREL_APP_DIR");
        const QString withoutOverride = CApplication::defaultApplicationPath("pendrel");
        // Put back before the comparisons, since a failing QCOMPARE returns at once and would
        // leave the variable unset for whatever runs later in the process.
        qputenv("PENDREL_APP_DIR", directory);
        QCOMPARE(withoutOverride, QString("/home/kvrn/sms/pendrel"));
        QCOMPARE(qgetenv("PENDREL_APP_DIR"), directory);
    }
};

PENDREL_TEST_MAIN(TestApplicationPath)
#include "tst_applicationpath.moc"
