// Every file the console writes goes through one writer: written whole or
// not at all, the old file kept and nothing left behind on a failure, which
// comes back with its reason.
#include "CFileWriter.h"
#include "CSettingsStore.h"
#include "CWriteCallOff.h"
#include "FileBytes.h"
#include "PendrelTestMain.h"
#include "SmallFileSystem.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <thread>

using namespace PendrelTest;

Q_DECLARE_METATYPE(CFileWriter::Step)
Q_DECLARE_METATYPE(CWriteCallOff::Outcome)

namespace {

const QByteArray OldContent("old content\n");

// Long enough for a loaded sanitizer build; only a fault waits that long.
constexpr int WaitMs = 30000;

// The names in the folder: the target and nothing beside it.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden, QDir::Name);
}

} // namespace

class TestFileWriter : public QObject
{
    Q_OBJECT

private slots:
    void writesTheWholeContent_data();
    void writesTheWholeContent();
    void aFailedStepKeepsTheOldFile_data();
    void aFailedStepKeepsTheOldFile();
    void aFolderThatCannotHoldItFails();
    void aWriteCalledOffKeepsTheOldFile_data();
    void aWriteCalledOffKeepsTheOldFile();
    void aCallOffWaitsForNoDisk_data();
    void aCallOffWaitsForNoDisk();
    void aFullFileSystemKeepsTheOldFile_data();
    void aFullFileSystemKeepsTheOldFile();
    void itsOwnLeftoversGo_data();
    void itsOwnLeftoversGo();
    void aTrialLeavesTheFolderAsItWas_data();
    void aTrialLeavesTheFolderAsItWas();
};

void TestFileWriter::writesTheWholeContent_data()
{
    QTest::addColumn<bool>("existing");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("ownerOnly");
    QTest::newRow("new") << false << QByteArray("<a>\xc3\xa9</a>") << false;
    QTest::newRow("replacing, owner only") << true << QByteArray("x") << true;
    QTest::newRow("replacing with nothing") << true << QByteArray() << false;
    QTest::newRow("larger than any buffer") << false << QByteArray(3 * 1024 * 1024 + 7, 'b') << true;
}

void TestFileWriter::writesTheWholeContent()
{
    QFETCH(bool, existing);
    QFETCH(QByteArray, content);
    QFETCH(bool, ownerOnly);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("file.xml"));
    if (existing)
        QVERIFY(writeFileBytes(path, OldContent));
    const QFileDevice::Permissions ownerPermissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const CFileWriter::Result result
        = CFileWriter::write(path, content, ownerOnly ? ownerPermissions : QFileDevice::Permissions());
    QVERIFY2(result.written, qPrintable(result.reason));
    QVERIFY(result.reason.isEmpty());
    QCOMPARE(readFileBytes(path), content);
    QCOMPARE(QFileInfo(path).size(), content.size());
    if (ownerOnly)
        QCOMPARE(QFileInfo(path).permissions() & ~(QFile::ReadUser | QFile::WriteUser), ownerPermissions);
    QCOMPARE(entries(dir.path()), QStringList {QStringLiteral("file.xml")});
}

void TestFileWriter::aFailedStepKeepsTheOldFile_data()
{
    QTest::addColumn<CFileWriter::Step>("step");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("reason");
    QTest::newRow("open") << CFileWriter::Step::Open << EACCES << "it could not be created: Permission denied";
    QTest::newRow("write") << CFileWriter::Step::Write << ENOSPC << "writing it failed: No space left on device";
    QTest::newRow("flush") << CFileWriter::Step::Flush << ENOSPC << "writing it failed: No space left on device";
    QTest::newRow("sync") << CFileWriter::Step::Sync << EIO << "it could not be synced to the disk: Input/output error";
    QTest::newRow("rename") << CFileWriter::Step::Rename << EXDEV
                            << "it could not take the old file's place: Invalid cross-device link";
}

// Whatever step fails, the target is as it was (or still missing), no
// temporary file is left and the reason names the step and the error.
void TestFileWriter::aFailedStepKeepsTheOldFile()
{
    QFETCH(CFileWriter::Step, step);
    QFETCH(int, error);
    QFETCH(QString, reason);
    for (const bool existing : {true, false}) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kept.xml"));
        if (existing)
            QVERIFY(writeFileBytes(path, OldContent));
        CFileWriter::Result result;
        {
            const CFileWriter::InjectedFailure failure(step, error);
            result = CFileWriter::write(path, QByteArray("new content"));
        }
        QVERIFY(!result.written);
        QCOMPARE(result.reason, reason);
        QCOMPARE(QFileInfo::exists(path), existing);
        if (existing)
            QCOMPARE(readFileBytes(path), OldContent);
        QCOMPARE(entries(dir.path()), existing ? QStringList {QStringLiteral("kept.xml")} : QStringList());
        // The failure held only while it was injected.
        QVERIFY(CFileWriter::write(path, QByteArray("new content")).written);
        QCOMPARE(readFileBytes(path), QByteArray("new content"));
    }
}

void TestFileWriter::aWriteCalledOffKeepsTheOldFile_data()
{
    QTest::addColumn<bool>("existing");
    QTest::addColumn<bool>("calledOffBefore");
    QTest::newRow("called off before, replacing") << true << true;
    QTest::newRow("called off before, new") << false << true;
    QTest::newRow("called off once in place") << true << false;
}

// A write called off before its file took the target's place leaves the
// target as it was and nothing beside it; one called off later is written,
// and the call-off says so.
void TestFileWriter::aWriteCalledOffKeepsTheOldFile()
{
    QFETCH(bool, existing);
    QFETCH(bool, calledOffBefore);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kept.xml"));
    if (existing)
        QVERIFY(writeFileBytes(path, OldContent));
    CWriteCallOff callOff;
    if (calledOffBefore)
        QCOMPARE(callOff.callOff(), CWriteCallOff::Outcome::CalledOff);
    const CFileWriter::Result result
        = CFileWriter::write(path, QByteArray("new content"), QFileDevice::Permissions(), &callOff);
    QCOMPARE(result.written, !calledOffBefore);
    if (calledOffBefore) {
        QCOMPARE(result.reason, CFileWriter::calledOffReason());
        QCOMPARE(QFileInfo::exists(path), existing);
        if (existing)
            QCOMPARE(readFileBytes(path), OldContent);
        QCOMPARE(entries(dir.path()), existing ? QStringList {QStringLiteral("kept.xml")} : QStringList());
        return;
    }
    QCOMPARE(callOff.callOff(), CWriteCallOff::Outcome::Written);
    QCOMPARE(readFileBytes(path), QByteArray("new content"));
    QCOMPARE(entries(dir.path()), QStringList {QStringLiteral("kept.xml")});
}

void TestFileWriter::aCallOffWaitsForNoDisk_data()
{
    QTest::addColumn<CFileWriter::Step>("step");
    QTest::addColumn<CWriteCallOff::Outcome>("outcome");
    QTest::newRow("held in its sync") << CFileWriter::Step::Sync << CWriteCallOff::Outcome::CalledOff;
    QTest::newRow("held in its rename") << CFileWriter::Step::Rename << CWriteCallOff::Outcome::Renaming;
}

// A write held by a disk that does not answer, before its sync or within
// its rename: the call-off returns while it is still held, and says what
// it found. Once the disk answers, a write called off before its rename
// leaves the old file, one whose rename had begun is written.
void TestFileWriter::aCallOffWaitsForNoDisk()
{
    QFETCH(CFileWriter::Step, step);
    QFETCH(CWriteCallOff::Outcome, outcome);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kept.xml"));
    QVERIFY(writeFileBytes(path, OldContent));
    CWriteCallOff callOff;
    CFileWriter::HeldStep disk(step);
    CFileWriter::Result result;
    std::thread writing([&] { result = CFileWriter::write(path, "new content", QFileDevice::Permissions(), &callOff); });
    QVERIFY(disk.waitUntilHeld(WaitMs));

    std::atomic<bool> returned {false};
    std::atomic<bool> heldWhenReturned {false};
    CWriteCallOff::Outcome found = CWriteCallOff::Outcome::Written;
    std::thread callingOff([&] {
        found = callOff.callOff();
        heldWhenReturned = disk.waitUntilHeld(0);
        returned = true;
    });
    // A call-off that waits for the disk is let go by the disk's release.
    const bool inTime = QTest::qWaitFor([&] { return returned.load(); }, WaitMs);
    disk.release();
    callingOff.join();
    writing.join();
    QVERIFY2(inTime && heldWhenReturned, "the call-off waited for the disk");
    QCOMPARE(found, outcome);
    const bool written = outcome == CWriteCallOff::Outcome::Renaming;
    QCOMPARE(result.written, written);
    QCOMPARE(readFileBytes(path), written ? QByteArray("new content") : OldContent);
    QCOMPARE(entries(dir.path()), QStringList {QStringLiteral("kept.xml")});
}

void TestFileWriter::aFolderThatCannotHoldItFails()
{
    QTemporaryDir dir;
    QVERIFY(writeFileBytes(dir.filePath(QStringLiteral("plain")), "x"));
    for (const QString &name : {QStringLiteral("missing/file.xml"), QStringLiteral("plain/file.xml")}) {
        const CFileWriter::Result result = CFileWriter::write(dir.filePath(name), "content");
        QVERIFY(!result.written);
        QVERIFY2(result.reason.startsWith(QStringLiteral("it could not be created: ")), qPrintable(result.reason));
    }
    QCOMPARE(entries(dir.path()), QStringList {QStringLiteral("plain")});
}

void TestFileWriter::aFullFileSystemKeepsTheOldFile_data()
{
    QTest::addColumn<bool>("existing");
    QTest::addColumn<int>("size");
    // A small file fits in a buffer and fails only when that is written out.
    QTest::newRow("small, replacing") << true << 200;
    QTest::newRow("small, new") << false << 200;
    QTest::newRow("larger than a buffer, replacing") << true << 32 * 1024;
}

// On a real file system without a free byte: the write fails with the
// system's reason and leaves the old file whole; with space again, the
// next write replaces it.
void TestFileWriter::aFullFileSystemKeepsTheOldFile()
{
    QFETCH(bool, existing);
    QFETCH(int, size);
    SmallFileSystem disk;
    if (!disk.isMounted())
        QSKIP(qPrintable(QStringLiteral("no small file system to fill: %1").arg(disk.error())));
    const QString path = QDir(disk.path()).filePath(QStringLiteral("kept.xml"));
    if (existing)
        QVERIFY(writeFileBytes(path, OldContent));
    QVERIFY(disk.fill());
    const QByteArray content(size, 'n');

    const CFileWriter::Result result = CFileWriter::write(path, content);
    QVERIFY(!result.written);
    QVERIFY2(result.reason.endsWith(QStringLiteral("No space left on device")), qPrintable(result.reason));
    QCOMPARE(QFileInfo::exists(path), existing);
    if (existing)
        QCOMPARE(readFileBytes(path), OldContent);
    QStringList expected {QStringLiteral("fill")};
    if (existing)
        expected.append(QStringLiteral("kept.xml"));
    QCOMPARE(entries(disk.path()), expected);

    QVERIFY(disk.release());
    QVERIFY(CFileWriter::write(path, content).written);
    QCOMPARE(readFileBytes(path), content);
}

void TestFileWriter::aTrialLeavesTheFolderAsItWas_data()
{
    QTest::addColumn<bool>("existing");
    QTest::addColumn<bool>("full");
    QTest::newRow("room, replacing") << true << false;
    QTest::newRow("room, new") << false << false;
    QTest::newRow("full, replacing") << true << true;
    QTest::newRow("full, new") << false << true;
}

// A trial tells whether the write would go through on this file system
// now, as the write itself would, and leaves the target and its folder as
// they were either way.
void TestFileWriter::aTrialLeavesTheFolderAsItWas()
{
    QFETCH(bool, existing);
    QFETCH(bool, full);
    SmallFileSystem disk;
    if (!disk.isMounted())
        QSKIP(qPrintable(QStringLiteral("no small file system to fill: %1").arg(disk.error())));
    const QString path = QDir(disk.path()).filePath(QStringLiteral("settings.ini"));
    if (existing)
        QVERIFY(writeFileBytes(path, OldContent));
    if (full)
        QVERIFY(disk.fill());
    const QStringList before = entries(disk.path());

    const CFileWriter::Result result = CFileWriter::tryWrite(path, QByteArray(200, 'n'));
    QCOMPARE(result.written, !full);
    if (full)
        QVERIFY2(result.reason.endsWith(QStringLiteral("No space left on device")), qPrintable(result.reason));
    QCOMPARE(entries(disk.path()), before);
    if (existing)
        QCOMPARE(readFileBytes(path), OldContent);
}

void TestFileWriter::itsOwnLeftoversGo_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("the settings") << QFileInfo(CSettingsStore::filePath()).fileName();
    QTest::newRow("a kept show") << QStringLiteral("kept-show-media%2D1.xml");
}

// Beside the target, new files of earlier writes cut short (the console
// killed while it wrote, its machine down): the next write of the target
// removes those it named itself that no write holds any more, its own
// process's and an ended one's, and nothing else: not a running process's,
// not another target's, not a folder, not a name that only looks alike.
void TestFileWriter::itsOwnLeftoversGo()
{
    QFETCH(QString, name);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    QVERIFY(writeFileBytes(path, OldContent));
    // A process that has ended: the id of a writer killed before its rename.
    QProcess ended;
    ended.start(QStringLiteral("true"), QStringList());
    QVERIFY(ended.waitForStarted());
    const QString endedId = QString::number(ended.processId());
    QVERIFY(ended.waitForFinished());
    const QString own = QString::number(QCoreApplication::applicationPid());
    const auto leftover = [&name](const QString &processId, const QString &letters) {
        return QStringLiteral(".%1.%2-%3.new-content").arg(name, processId, letters);
    };
    const QStringList gone {leftover(endedId, QStringLiteral("Ab3dEf")), leftover(own, QStringLiteral("x9Yz0Q"))};
    const QStringList kept {
        // The system's first process runs for good.
        leftover(QStringLiteral("1"), QStringLiteral("Ab3dEf")),
        name + QStringLiteral(".backup"),
        name + QStringLiteral(".Ab3dEf"),
        leftover(endedId, QStringLiteral("Ab3dE")),
        leftover(endedId, QStringLiteral("Ab3dEf")) + QStringLiteral(".old"),
        leftover(endedId + QStringLiteral("x"), QStringLiteral("Ab3dEf")),
        QStringLiteral(".other.xml.%1-Ab3dEf.new-content").arg(endedId),
    };
    for (const QString &file : gone + kept)
        QVERIFY(writeFileBytes(dir.filePath(file), "cut short"));
    const QString folder = leftover(endedId, QStringLiteral("F0lder"));
    QVERIFY(QDir(dir.path()).mkdir(folder));

    QVERIFY(CFileWriter::write(path, QByteArray("new content")).written);
    QCOMPARE(readFileBytes(path), QByteArray("new content"));
    QStringList expected = kept;
    expected << name << folder;
    expected.sort();
    QStringList found = entries(dir.path());
    found.sort();
    QCOMPARE(found, expected);
    for (const QString &file : kept)
        QCOMPARE(readFileBytes(dir.filePath(file)), QByteArray("cut short"));
}

PENDREL_TEST_MAIN(TestFileWriter)
#include "tst_filewriter.moc"
