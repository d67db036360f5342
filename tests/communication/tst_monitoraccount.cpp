/*
 * Puts a password file on disk, lets the account class read it, then checks both the returned
 * password and the log. Tables supply ordinary files with varying bytes and permissions, and
 * objects that are not readable regular files. The log must be started before the first read, as
 * the warnings are looked up in the log files. The table-driven tests note the log's length before
 * the read and judge only the text added after it, so rows do not affect each other.
 */
#include "CMonitorAccount.h"
#include "OddFiles.h"
#include "PendrelTestMain.h"
#include "TestLog.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QStringEncoder>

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
        // What the warning says after the file's path; empty: no warning.
        QTest::addColumn<QString>("told");
        // Kept as an int to match the column's type; the test turns it back into permission flags
        // before applying it.
        const int owner = int(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QTest::newRow("owner only") << QByteArray("Monitor1234\n") << owner << QStringLiteral("Monitor1234")
                                    << QString();
        QTest::newRow("read-only for the owner") << QByteArray("Monitor1234") << int(QFileDevice::ReadOwner)
                                                 << QStringLiteral("Monitor1234") << QString();
        // Only the first line is the password, and the carriage return before its line feed does
        // not belong to it.
        QTest::newRow("CRLF and a second line") << QByteArray("Monitor1234\r\nignored\n") << owner
                                                << QStringLiteral("Monitor1234") << QString();
        // The three mark bytes are dropped and the two bytes C3 B6 become the one character
        // U+00F6, so the password has 7 characters.
        QTest::newRow("UTF-8 with byte order mark") << QByteArray("\xef\xbb\xbfM\xc3\xb6nitor\n") << owner
                                                    << QStringLiteral("M\u00f6nitor") << QString();
        QTest::newRow("readable by the group") << QByteArray("Monitor1234") << int(owner | QFileDevice::ReadGroup)
                                               << QString() << QStringLiteral("is open to the group or to others");
        QTest::newRow("readable by others") << QByteArray("Monitor1234") << int(owner | QFileDevice::ReadOther)
                                            << QString() << QStringLiteral("is open to the group or to others");
        QTest::newRow("writable by others") << QByteArray("Monitor1234") << int(owner | QFileDevice::WriteOther)
                                            << QString() << QStringLiteral("is open to the group or to others");
        QTest::newRow("empty") << QByteArray() << owner << QString() << QStringLiteral("is not used - it is empty");
        // The first line decides: a password on the second line is not taken in its place.
        QTest::newRow("empty first line") << QByteArray("\nMonitor1234\n") << owner << QString()
                                          << QStringLiteral("is not used - it is empty");
        // One byte over the limit, 4097 bytes, is enough for refusal; the content is not cut to
        // the permitted size.
        QTest::newRow("too long") << QByteArray(CMonitorAccount::MAX_FILE_SIZE + 1, 'a') << owner << QString()
                                  << QStringLiteral("is too long - ignored - it is larger than 4096 bytes");
        QStringEncoder littleEndian(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
        QTest::newRow("UTF-16 with byte order mark")
            << QByteArray(littleEndian.encode(QStringLiteral("Monitor1234\r\n"))) << owner << QString()
            << QStringLiteral("is not used - it is not UTF-8 text (it is UTF-16)");
        // Without the flag the encoder writes no mark, so the file begins with 00 4D for 'M'. The
        // warning must still name UTF-16, which here can only be told from the content.
        QStringEncoder bigEndian(QStringConverter::Utf16BE);
        QTest::newRow("UTF-16 without byte order mark")
            << QByteArray(bigEndian.encode(QStringLiteral("Monitor1234"))) << owner << QString()
            << QStringLiteral("is not used - it is not UTF-8 text (it is UTF-16)");
        // The byte F6 cannot occur in UTF-8, so the file is refused instead of giving a password
        // with a replacement character.
        QTest::newRow("Latin-1") << QByteArray("M\xf6nitor\n") << owner << QString()
                                 << QStringLiteral("is not used - it is not UTF-8 text");
    }

    void readPassword()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, permissions);
        QFETCH(QString, password);
        QFETCH(QString, told);
        const QString path = QStringLiteral("monitor-password");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        file.close();
        // Set only after the content is written and the file closed, because a file that is
        // read-only for its owner could not normally be opened for writing.
        QVERIFY(file.setPermissions(QFileDevice::Permissions(permissions)));

        // The length before the call marks where the new log text begins; a warning from an
        // earlier row can then neither satisfy nor break the check.
        const qsizetype logStart = PendrelTest::readLogFiles().size();
        QCOMPARE(CMonitorAccount::readPassword(path), password);
        const QString log = PendrelTest::readLogFiles().mid(logStart);
        // An accepted file must leave no line about the account. A refused one must leave a
        // warning with the path directly followed by the row's text.
        if (told.isEmpty())
            QVERIFY2(!log.contains(QStringLiteral("Monitoring account")), qPrintable(log));
        else
            QVERIFY2(log.contains(QStringLiteral(" WARN root <> - Monitoring account: the password file %1 %2")
                                      .arg(path, told)),
                     qPrintable(log));
        // Write permission comes back first because some platforms do not delete a read-only file.
        // The removal lets the next row create its file anew, without the permissions of this one.
        QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QVERIFY(file.remove());
    }

    void missingFileGivesNoPassword()
    {
        QCOMPARE(CMonitorAccount::readPassword(QStringLiteral("no-such-file")), QString());
        // The whole log can be searched here, as no other test uses this file name.
        QVERIFY(PendrelTest::readLogFiles().contains(
            QStringLiteral("cannot read the password file no-such-file - it does not exist - ")));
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
        // A failed check returns from the test at once; the guard removes the object on that way
        // out too, so the next row finds the path free.
        const auto removeOdd = qScopeGuard([&] { PendrelTest::removeOddFile(path); });
        const qsizetype logStart = PendrelTest::readLogFiles().size();
        // The preset value shows that the read really ran and returned an empty password; an empty
        // start value would pass even if nothing had been assigned.
        QString password = QStringLiteral("unset");
        // Opening a FIFO for reading normally blocks until a writer opens it, so the read runs
        // inside this check instead of being called directly. The permissions object lives for the
        // length of the callback and so spans the whole read.
        QVERIFY(PendrelTest::returnsWithoutWaiting(path, [&] {
            const PendrelTest::ScopedFilePermissions permissions;
            password = CMonitorAccount::readPassword(path);
        }));
        QCOMPARE(password, QString());
        const QString log = PendrelTest::readLogFiles().mid(logStart);
        // The two kinds of warning place the path differently: it stands before "is not a regular
        // file" but after "cannot read the password file". Either order is accepted.
        QVERIFY2(log.contains(path + QLatin1Char(' ') + told) || log.contains(told + QLatin1Char(' ') + path),
                 qPrintable(log));
    }
};

PENDREL_TEST_MAIN(TestMonitorAccount)
#include "tst_monitoraccount.moc"
