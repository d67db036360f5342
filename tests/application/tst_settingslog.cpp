#include "CSettingsStore.h"
#include "CUtil.h"
#include "FileBytes.h"
#include "PendrelTestMain.h"
#include "TestLog.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

// The settings file is read before the log is set up: what is said about it
// then reaches the standard error at once and the log once it is set up.
// (A process of its own: the log is set up once per process.)

class TestSettingsLog : public QObject
{
    Q_OBJECT
private slots:
    void messagesBeforeTheLogReachIt()
    {
        const QString path = CSettingsStore::filePath();
        const QString converted = QStringLiteral("Settings file %1 was not all UTF-8: the bytes that were not are read as "
                                                 "Windows-1252").arg(path);
        const QString refused
            = QStringLiteral("Settings file %1 cannot be used - it is not text in UTF-8 or Windows-1252").arg(path);
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QVERIFY(PendrelTest::writeFileBytes(path, QByteArray("[Misc]\nName=caf\xe9\n")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^" + QRegularExpression::escape(converted)));
        QCOMPARE(CUtil::readSettingOption(QStringLiteral("Misc/Name")), QStringLiteral("caf\u00e9"));
        QVERIFY(PendrelTest::writeFileBytes(path, QByteArray("[\0M\0i\0s\0c\0]\0", 12)));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^" + QRegularExpression::escape(refused)));
        QCOMPARE(CUtil::readSettingOption(QStringLiteral("Misc/Name")), QString());

        PendrelTest::startTestLog();
        const QString log = PendrelTest::readLogFiles();
        QCOMPARE(log.count(QRegularExpression(" WARN .*" + QRegularExpression::escape(converted))), 1);
        QCOMPARE(log.count(QRegularExpression(" WARN .*" + QRegularExpression::escape(refused))), 1);
    }
};

PENDREL_TEST_MAIN(TestSettingsLog)
#include "tst_settingslog.moc"
