#include "CMonitorAccount.h"
#include "OddFiles.h"
#include "PendrelTestMain.h"
#include "TestLog.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>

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

    // Nothing but a regular file is read: a FIFO in its place would hold the
    // start until someone wrote to it, /dev/zero is no password file.
    void oddFileGivesNoPassword_data()
    {
        QTest::addColumn<int>("odd");
        QTest::addColumn<QString>("told");
        QTest::newRow("FIFO") << int(PendrelTest::OddFile::Fifo) << QString("is not a regular file - ignored");
        QTest::newRow("link to /dev/zero") << int(PendrelTest::OddFile::DeviceLink)
                                           << QString("is not a regular file - ignored");
        QTest::newRow("directory") << int(PendrelTest::OddFile::Directory) << QString("is not a regular file - ignored");
        QTest::newRow("unreadable") << int(PendrelTest::OddFile::Unreadable)
                                    << QString("cannot read the password file");
    }
    void oddFileGivesNoPassword()
    {
        QFETCH(int, odd);
        QFETCH(QString, told);
        const QString path = QDir::current().filePath(QStringLiteral("monitor-password"));
        QVERIFY(PendrelTest::makeOddFile(PendrelTest::OddFile(odd), path));
        const auto removeOdd = qScopeGuard([&] { PendrelTest::removeOddFile(path); });
        const qsizetype logStart = PendrelTest::readLogFiles().size();
        QString password = QStringLiteral("unset");
        QVERIFY(PendrelTest::returnsWithoutWaiting(path, [&] {
            const PendrelTest::ScopedFilePermissions permissions;
            password = CMonitorAccount::readPassword(path);
        }));
        QCOMPARE(password, QString());
        const QString log = PendrelTest::readLogFiles().mid(logStart);
        QVERIFY2(log.contains(path + QLatin1Char(' ') + told) || log.contains(told + QLatin1Char(' ') + path),
                 qPrintable(log));
    }
};

PENDREL_TEST_MAIN(TestMonitorAccount)
#include "tst_monitoraccount.moc"
