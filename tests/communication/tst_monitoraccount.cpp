#include "CMonitorAccount.h"
#include "PendrelTestMain.h"
#include "TestLog.h"

#include <QFile>

// The monitoring account's password comes from a deployment file that only
// the console's user may open; anything else leaves no password.

class TestMonitorAccount : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        PendrelTest::startTestLog();
    }

    void readPassword_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("permissions");
        QTest::addColumn<QString>("password");
        const int owner = int(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QTest::newRow("owner only") << QByteArray("Monitor1234\n") << owner << QStringLiteral("Monitor1234");
        QTest::newRow("read-only for the owner") << QByteArray("Monitor1234") << int(QFileDevice::ReadOwner)
                                                 << QStringLiteral("Monitor1234");
        QTest::newRow("CRLF and a second line") << QByteArray("Monitor1234\r\nignored\n") << owner
                                                << QStringLiteral("Monitor1234");
        QTest::newRow("readable by the group") << QByteArray("Monitor1234") << int(owner | QFileDevice::ReadGroup)
                                               << QString();
        QTest::newRow("readable by others") << QByteArray("Monitor1234") << int(owner | QFileDevice::ReadOther)
                                            << QString();
        QTest::newRow("writable by others") << QByteArray("Monitor1234") << int(owner | QFileDevice::WriteOther)
                                            << QString();
        QTest::newRow("empty") << QByteArray() << owner << QString();
        QTest::newRow("too long") << QByteArray(CMonitorAccount::MAX_FILE_SIZE + 1, 'a') << owner << QString();
    }

    void readPassword()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, permissions);
        QFETCH(QString, password);
        const QString path = QStringLiteral("monitor-password");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        file.close();
        QVERIFY(file.setPermissions(QFileDevice::Permissions(permissions)));

        QCOMPARE(CMonitorAccount::readPassword(path), password);
        QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QVERIFY(file.remove());
    }

    void missingFileGivesNoPassword()
    {
        QCOMPARE(CMonitorAccount::readPassword(QStringLiteral("no-such-file")), QString());
        QVERIFY(PendrelTest::readLogFiles().contains(QStringLiteral("cannot read the password file")));
    }
};

PENDREL_TEST_MAIN(TestMonitorAccount)
#include "tst_monitoraccount.moc"
