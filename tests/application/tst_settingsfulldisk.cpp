// The settings file on a nearly full disk: at every free space from none up
// to the size of the settings and a kept show beside them, a change of the
// settings leaves every file of the folder as it was or whole and new, and
// a change that is not in the file is told in the log.
#include "CSettingsStore.h"
#include "CUtil.h"
#include "FileBytes.h"
#include "PendrelTestMain.h"
#include "SmallFileSystem.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QRect>
#include <QSettings>
#include <QtTest>

#include <QSet>

#include <algorithm>

using Values = QMap<QString, QVariant>;

namespace {

constexpr qint64 BlockSize = 4096;

// A settings file of 8 groups as the console leaves it after some use.
const QByteArray SettingsBytes("[Host-Default]\nHost=media-one:43758\n\n[Host-Info]\n0=media-one:43758\n"
                               "1=media-two:43758\n\n[Language-Info]\nLanguage=de\n\n[Last-Successful-User]\n"
                               "UserName=operator\n\n[MainWindow-Geometry]\nH=900\nW=1440\nX=40\nY=30\n\n"
                               "[MainWindow-State]\nStates=0\n\n[QSS-Info]\nPath=:/qss/basicwidgetstyle\n\n"
                               "[Scheduler-Preferences]\nAutoSaveTimeInterval=300\n");
// A kept show beside them, of three blocks.
const QString KeptShowName = QStringLiteral("kept-show.xml");
const QByteArray KeptShowBytes = "<show>" + QByteArray(3 * BlockSize - 13, 'k') + "</show>";

QMutex g_warningsMutex;
QStringList g_warnings;
QtMessageHandler g_previousHandler = nullptr;

void catchWarnings(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtWarningMsg) {
        QMutexLocker lock(&g_warningsMutex);
        g_warnings.append(text);
    }
    g_previousHandler(type, context, text);
}

// The file's values as Qt reads them, from a copy of a name of its own
// (Qt keeps what it read of a file while its size and time stay).
Values valuesOf(const QString &path)
{
    static int copies = 0;
    const QString copy = QDir(PendrelTest::sandboxDirectory()).filePath(QStringLiteral("copy-%1.ini").arg(++copies));
    if (!PendrelTest::writeFileBytes(copy, PendrelTest::readFileBytes(path)))
        return {{QStringLiteral("uncopied"), true}};
    const QSettings settings(copy, QSettings::IniFormat);
    Values values;
    const QStringList keys = settings.allKeys();
    for (const QString &key : keys)
        values.insert(key, settings.value(key));
    return values;
}

// The values after each change in turn, the first being the file's values
// before any.
QList<Values> statesAfter(const Values &before, const QList<Values> &changes)
{
    QList<Values> states {before};
    for (const Values &change : changes) {
        Values next = states.last();
        next.insert(change);
        states.append(next);
    }
    return states;
}

} // namespace

class TestSettingsFullDisk : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!m_disk.isMounted())
            QSKIP(qPrintable(QStringLiteral("no small file system to fill: %1").arg(m_disk.error())));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_disk.path());
        QVERIFY(CSettingsStore::filePath().startsWith(m_disk.path()));
        g_previousHandler = qInstallMessageHandler(catchWarnings);
    }
    void cleanupTestCase() { qInstallMessageHandler(g_previousHandler); }

    // The roads that change the settings: the window's place and state kept
    // as the console ends (Close, a stop signal), and the language chosen
    // before a restart.
    void everyFreeSpace_data()
    {
        QTest::addColumn<int>("blocks");
        QTest::addColumn<QString>("road");
        const int most = int((SettingsBytes.size() + KeptShowBytes.size()) / BlockSize) + 2;
        for (const char *road : {"end", "language"}) {
            for (int blocks = 0; blocks <= most; ++blocks)
                QTest::addRow("%s, %d blocks free", road, blocks) << blocks << QString::fromLatin1(road);
        }
    }
    void everyFreeSpace()
    {
        QFETCH(int, blocks);
        QFETCH(QString, road);
        const QString path = CSettingsStore::filePath();
        QDir folder = QFileInfo(path).absoluteDir();
        QVERIFY(m_disk.release() || !QFileInfo::exists(QDir(m_disk.path()).filePath(QStringLiteral("fill"))));
        QVERIFY(QDir().mkpath(folder.path()));
        for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden))
            QVERIFY(folder.remove(name));
        QVERIFY(PendrelTest::writeFileBytes(path, SettingsBytes));
        QVERIFY(PendrelTest::writeFileBytes(folder.filePath(KeptShowName), KeptShowBytes));
        const Values before = valuesOf(path);
        QCOMPARE(before.size(), 12);
        QVERIFY(m_disk.fill(blocks * BlockSize));
        {
            QMutexLocker lock(&g_warningsMutex);
            g_warnings.clear();
        }

        QList<Values> changes;
        bool told = true; // by the caller's result, where there is one
        if (road == QLatin1String("end")) {
            CUtil::saveApplicationGeometry(QRect(50, 60, 1280, 720));
            CUtil::saveApplicationWindowStates(2);
            changes = {{{"MainWindow-Geometry/X", "50"}, {"MainWindow-Geometry/Y", "60"},
                           {"MainWindow-Geometry/W", "1280"}, {"MainWindow-Geometry/H", "720"}},
                {{"MainWindow-State/States", "2"}}};
        } else {
            told = CUtil::saveSettingOption(CUtil::LanguageKey, QStringLiteral("fr"));
            changes = {{{"Language-Info/Language", "fr"}}};
        }
        const QList<Values> states = statesAfter(before, changes);

        // Nothing but the two files and the filling beside them: no lock
        // file, no new file left behind.
        QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name),
            (QStringList {QStringLiteral("Pendrel.ini"), KeptShowName}));
        QCOMPARE(PendrelTest::readFileBytes(folder.filePath(KeptShowName)), KeptShowBytes);
        const QByteArray after = PendrelTest::readFileBytes(path);
        const Values afterValues = valuesOf(path);
        QVERIFY2(after == SettingsBytes || states.contains(afterValues),
            qPrintable(QStringLiteral("the settings file holds %1 bytes: %2").arg(after.size()).arg(QString::fromUtf8(after))));
        if (afterValues == states.last()) {
            QVERIFY(told);
            return;
        }
        // Not all is in the file: the caller was told, and the log says why.
        QVERIFY(!told || road == QLatin1String("end"));
        const QString failure = CSettingsStore::writeFailure();
        QVERIFY(!failure.isEmpty());
        const QString said = QStringLiteral("Settings file %1 could not be written - %2 - ").arg(path, failure);
        QMutexLocker lock(&g_warningsMutex);
        const bool saidNow = std::any_of(g_warnings.cbegin(), g_warnings.cend(),
            [&](const QString &warning) { return warning.startsWith(said); });
        QVERIFY2(saidNow || m_toldBefore.contains(said), qPrintable(g_warnings.join(QLatin1Char('\n'))));
        m_toldBefore.insert(said);
    }

private:
    PendrelTest::SmallFileSystem m_disk;
    // What the log said in an earlier row: a failure is told once.
    QSet<QString> m_toldBefore;
};

PENDREL_TEST_MAIN(TestSettingsFullDisk)
#include "tst_settingsfulldisk.moc"
