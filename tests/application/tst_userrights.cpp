/*
 * Checks which role may do what, and how the XML access file changes the built-in levels. The
 * tests ask the one shared CCredentialManager, which answers from the file's level where it has a
 * usable one and from the built-in level otherwise, and which adds the levels asked for to its
 * document until saveFile() writes it. Because that state outlives a test, init() clears both the
 * file and the manager, and a test that writes its own file calls reset() before asking. Later
 * tests cover failures: a full disk, an unknown directory, and things in the file's place that
 * cannot be read as an access document.
 */
#include "CApplication.h"
#include "CCredentialManager.h"
#include "CUserAccessSettings.h"
#include "CSettings.h"
#include "FileBytes.h"
#include "OddFiles.h"
#include "PendrelTestMain.h"
#include "SmallFileSystem.h"
#include "TestLog.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>

namespace {

QString appDirectory()
{
    return PendrelTest::sandboxDirectory() + "/app";
}

// Built from the sandbox and not from the application path, so a test that changes that path can
// still check that nothing appeared at the usual place.
QString accessFile()
{
    return appDirectory() + "/user_accessmanagement.xml";
}

CCredentialManager *rights()
{
    return CCredentialManager::getInstance();
}

// The children of the access file's root, one line each: the tag and its
// attributes in name order ("player Read=1 ReadWrite=2").
QStringList accessEntries()
{
    // Parsed anew from the disk at each call, so the result shows what was saved and not what the
    // manager holds in memory. A missing or broken file gives the one entry "<not parsable>",
    // which differs from the empty list of a valid document without children.
    QDomDocument document;
    if (!document.setContent(PendrelTest::readFileBytes(accessFile())))
        return {"<not parsable>"};
    QStringList entries;
    // Steps through elements only: comments and text between them are passed over, and a test that
    // cares for those has to look at the file's bytes.
    for (QDomElement element = document.documentElement().firstChildElement(); !element.isNull();
         element = element.nextSiblingElement()) {
        QStringList attributes;
        const QDomNamedNodeMap map = element.attributes();
        for (int i = 0; i < map.count(); ++i)
            attributes << map.item(i).nodeName() + "=" + map.item(i).nodeValue();
        // QDomNamedNodeMap promises no order, so the attributes are sorted to make the line
        // comparable. "Read=1" sorts before "ReadWrite=2" because '=' comes before 'W'.
        attributes.sort();
        entries << (QStringList {element.tagName()} + attributes).join(' ');
    }
    return entries;
}

// Logs the role in and leaves it so: a later plain IsAllowed() is answered for the same role until
// setUserLevel(), forgetUser() or reset() changes it.
bool allowed(int role, const QString &group, AccessLevel level)
{
    rights()->setUserLevel(role);
    return rights()->IsAllowed(group, level);
}

} // namespace

class TestUserRights : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs this before each test function and each data row. The path is set every time
    // because some tests point it elsewhere, and the reset comes last so that the manager starts
    // with the old file already gone.
    void init()
    {
        CApplication::setApplicationPath(appDirectory());
        QFile::remove(accessFile());
        rights()->reset();
    }

    // Every group with its built-in levels, checked for every role. The role
    // None and numbers outside the roles get what an anonymous user gets.
    void defaultMatrix_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<int>("read");
        QTest::addColumn<int>("readWrite");
        // Each number is the lowest role that is let through for that kind of access. The two are
        // independent: "ingest" with 3 and 2 gives role 2 ReadWrite but refuses it Read, and
        // "monitoring.syslog" with 1 and 0 gives even role 0 ReadWrite.
        const struct
        {
            const char *group;
            int read;
            int readWrite;
        } levels[] = {
            {"player", 1, 2},
            {"player.play", 0, 2},
            {"player.pause", 0, 2},
            {"player.stop", 0, 2},
            {"player.clipSelection", 0, 2},
            {"player.clear", 0, 2},
            {"player.changeMode", 0, 2},
            {"automation", 1, 2},
            {"automation.unlock", 0, 2},
            {"control.zolt", 0, 3},
            {"control.lens", 0, 3},
            {"control.light", 0, 3},
            {"control.patterns", 0, 3},
            {"contentBrowser", 1, 2},
            {"contentBrowser.deleteShow", 0, 3},
            {"contentBrowser.openShowInPlayer", 0, 2},
            {"contentBrowser.deleteClip", 0, 3},
            {"contentBrowser.deleteKeys", 0, 3},
            {"contentBrowser.deleteMultiple", 0, 3},
            {"contentBrowser.openClipInPlayer", 0, 2},
            {"ingest", 3, 2},
            {"ingest.ingestNewContent", 0, 3},
            {"ingest.abortAndDelete", 0, 3},
            {"ingest.startIngestNow", 0, 3},
            {"ingest.retryIngest", 0, 3},
            {"ingest.playNow", 0, 2},
            {"ingest.getExternalStorageList", 3, 2},
            {"showEditor", 1, 2},
            {"showEditor.deleteShow", 0, 3},
            {"showEditor.editShow", 0, 3},
            {"showEditor.openShowInPlayer", 0, 2},
            {"showEditor.addShowInPlayList", 0, 3},
            {"showEditor.openClipInPlayer", 0, 2},
            {"showEditor.addClipInPlayList", 0, 3},
            {"showEditor.addSpecialClipInPlayList", 0, 3},
            {"showEditor.addCueInPlayList", 0, 3},
            {"showEditor.CreateShow", 0, 3},
            {"showEditor.AlternativeContent", 0, 3},
            {"scheduler", 3, 3},
            {"monitoring", 1, 3},
            {"monitoring.syslog", 1, 0},
            {"logging", 1, 2},
            {"aboutTo", 1, 2},
            {"about.retrieveCertificate", 0, 3},
            {"about.retrieveImmersiveCertificate", 0, 3},
            // Names are case-sensitive; groups without a built-in level are
            // for administrators only.
            {"showEditor.createShow", 5, 5},
            {"no.such.group", 5, 5},
        };
        for (const auto &level : levels)
            QTest::newRow(level.group) << QString(level.group) << level.read << level.readWrite;
    }
    void defaultMatrix()
    {
        QFETCH(QString, group);
        QFETCH(int, read);
        QFETCH(int, readWrite);
        // The numbers from 6 on and -1 lie outside the roles and count as 0. For "player" with 1
        // and 2, role 1 gets Read only, role 3 gets both, and role 1000 gets neither, although a
        // plain comparison of 1000 with 2 would let it through.
        for (int role : {0, 1, 2, 3, 4, 5, 6, -1, 7, 1000}) {
            const int effective = role >= 0 && role <= 5 ? role : 0;
            QCOMPARE(allowed(role, group, AccessLevel::Read), effective >= read);
            QCOMPARE(allowed(role, group, AccessLevel::ReadWrite), effective >= readWrite);
        }
    }

    void noneIsRefused()
    {
        QVERIFY(!allowed(toInt(UserRoles::None), "player", AccessLevel::Read));
        QVERIFY(!allowed(toInt(UserRoles::None), "scheduler", AccessLevel::ReadWrite));
        // The counterpart to the refusals: the same group is open to a real role, so the manager
        // does not simply refuse everything.
        QVERIFY(allowed(toInt(UserRoles::Monitoring), "player", AccessLevel::Read));
    }

    void unknownAccessLevelIsRefusedWithoutTouchingTheDocument()
    {
        // 7 is cast in as an access level the manager does not know. Even the administrator is
        // refused, so the refusal comes from the level and not from the role.
        QVERIFY(!allowed(toInt(UserRoles::Administrator), "player", static_cast<AccessLevel>(7)));
        rights()->saveFile();
        // An empty list means that the file was written with its root alone: the refused question
        // has left no "player" element behind.
        QCOMPARE(accessEntries(), QStringList());
    }

    // A file created at quit holds exactly the entries asked, in ask order.
    void createdFileHoldsAskedEntries()
    {
        // The file must be missing here, or the entries below could come from it instead of from
        // the questions.
        QVERIFY(!QFile::exists(accessFile()));
        rights()->IsAllowed("scheduler", AccessLevel::ReadWrite);
        rights()->IsAllowed("player", AccessLevel::Read);
        rights()->IsAllowed("player.play", AccessLevel::ReadWrite);
        // Joins the "player" element made two questions earlier instead of adding a second one;
        // the repeated Read after it changes nothing. That is why "player" stays in second place
        // with both attributes.
        rights()->IsAllowed("player", AccessLevel::ReadWrite);
        rights()->IsAllowed("player", AccessLevel::Read);
        // A group without a built-in level is recorded as well, with the administrators' level 5.
        rights()->IsAllowed("no.such.group", AccessLevel::Read);
        rights()->saveFile();
        QCOMPARE(accessEntries(),
            (QStringList {"scheduler ReadWrite=3", "player Read=1 ReadWrite=2", "player.play ReadWrite=2",
                "no.such.group Read=5"}));
        QVERIFY(CUserAccessSettings::CheckAccessMgtFileValid(accessFile()));
    }

    // A run that asks nothing still leaves a valid access document.
    void nothingAskedWritesEmptyAccessDocument()
    {
        // The manager was reset by init() and has not been asked anything, so saving must make the
        // document by itself.
        rights()->saveFile();
        QVERIFY(CUserAccessSettings::CheckAccessMgtFileValid(accessFile()));
        QCOMPARE(accessEntries(), QStringList());
    }

    // A file that is not an access document is never rewritten; the
    // built-in levels apply meanwhile.
    void invalidFileLeftUnchanged_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("truncated") << QByteArray("<UserAccess>\n <player Read=\"0");
        QTest::newRow("other root") << QByteArray("<Access>\n <player Read=\"0\"/>\n</Access>\n");
        // The file exists but holds no bytes, which is not the same as a missing file: it too has
        // to stay as it is.
        QTest::newRow("empty") << QByteArray();
    }
    void invalidFileLeftUnchanged()
    {
        QFETCH(QByteArray, content);
        QVERIFY(PendrelTest::writeFileBytes(accessFile(), content));
        // init() reset the manager before this file existed; a second reset makes it look at the
        // content just written.
        rights()->reset();
        // The first two rows carry Read="0", which would let the anonymous user in if any of it
        // were used. The refusal shows that the built-in level 1 applies.
        QVERIFY(!allowed(toInt(UserRoles::Anonymous), "player", AccessLevel::Read));
        QVERIFY(allowed(toInt(UserRoles::Monitoring), "player", AccessLevel::Read));
        rights()->saveFile();
        QCOMPARE(PendrelTest::readFileBytes(accessFile()), content);
    }

    // A level that is not a number uses the built-in level and stays as it is.
    void malformedLevelUsesDefault()
    {
        // Only Read is malformed. It falls back to the built-in 1, while the ReadWrite beside it
        // still counts and raises the built-in 2 to 5.
        QVERIFY(PendrelTest::writeFileBytes(
            accessFile(), "<UserAccess>\n <player Read=\"everyone\" ReadWrite=\"5\"/>\n</UserAccess>\n"));
        rights()->reset();
        QVERIFY(!allowed(toInt(UserRoles::Anonymous), "player", AccessLevel::Read));
        QVERIFY(allowed(toInt(UserRoles::Monitoring), "player", AccessLevel::Read));
        QVERIFY(!allowed(toInt(UserRoles::SuperUser), "player", AccessLevel::ReadWrite));
        QVERIFY(allowed(toInt(UserRoles::Administrator), "player", AccessLevel::ReadWrite));
        rights()->saveFile();
        // Saving must not put the number 1 in place of the text "everyone".
        QCOMPARE(accessEntries(), QStringList {"player Read=everyone ReadWrite=5"});
    }

    // Levels from the file are compared as they stand, even outside the range of roles: -1 is
    // below the anonymous role 0, so everybody may read, and 7 is above the administrator's 5, so
    // nobody may write.
    void fileLevelsWin()
    {
        QVERIFY(PendrelTest::writeFileBytes(
            accessFile(), "<UserAccess><player Read=\"-1\" ReadWrite=\"7\"/></UserAccess>"));
        rights()->reset();
        QVERIFY(allowed(toInt(UserRoles::Anonymous), "player", AccessLevel::Read));
        QVERIFY(!allowed(toInt(UserRoles::Administrator), "player", AccessLevel::ReadWrite));
    }

    // Missing attributes are added; everything else of the file stays.
    void missingAttributeAddedOthersKept()
    {
        QVERIFY(PendrelTest::writeFileBytes(accessFile(),
            "<UserAccess>\n <!-- keep -->\n <player Read=\"0\"/>\n <custom x=\"y\"/>\n</UserAccess>\n"));
        rights()->reset();
        QVERIFY(allowed(toInt(UserRoles::Anonymous), "player", AccessLevel::Read));
        // This question is what adds ReadWrite="2" to the element: the file has no such attribute,
        // so the built-in level is used and noted in the document.
        QVERIFY(!allowed(toInt(UserRoles::Monitoring), "player", AccessLevel::ReadWrite));
        rights()->saveFile();
        QCOMPARE(accessEntries(), (QStringList {"player Read=0 ReadWrite=2", "custom x=y"}));
        // Looked for in the raw bytes, as accessEntries() passes over comments.
        QVERIFY(PendrelTest::readFileBytes(accessFile()).contains("<!-- keep -->"));
    }

    // The access file completed as the console quits, on a disk without a
    // free byte: the old file stays whole and alone, and the log says it
    // was not saved, with the system's reason.
    void aFullDiskKeepsTheAccessFile()
    {
        // Declared before the guard below, so it is destroyed after it: the application path
        // points back to the sandbox before the disk goes.
        PendrelTest::SmallFileSystem disk;
        if (!disk.isMounted())
            QSKIP(qPrintable(QStringLiteral("no small file system to fill: %1").arg(disk.error())));
        CApplication::setApplicationPath(disk.path());
        // A failing QVERIFY or QCOMPARE returns from the test at once; the guard restores the path
        // and the manager in that case too.
        const auto back = qScopeGuard([] {
            CApplication::setApplicationPath(appDirectory());
            rights()->reset();
        });
        const QString path = CUserAccessSettings::accessFilePath();
        // Lacks ReadWrite on purpose, so that one question is enough to leave something to be
        // saved.
        const QByteArray old("<UserAccess>\n <player Read=\"0\"/>\n</UserAccess>\n");
        QVERIFY(PendrelTest::writeFileBytes(path, old));
        rights()->reset();
        // Read, and completed with the level it lacks.
        QVERIFY(!allowed(toInt(UserRoles::Monitoring), "player", AccessLevel::ReadWrite));
        // Filled only now, as the old file needed room to be written. The filling is itself a
        // file, the "fill" in the folder listing below.
        QVERIFY(disk.fill());
        PendrelTest::startTestLog();
        // The log is shared by the tests of this process, so only what is added after this length
        // is examined.
        const qsizetype logStart = PendrelTest::readLogFiles().size();

        rights()->saveFile();
        QCOMPARE(PendrelTest::readFileBytes(path), old);
        // The full listing, hidden files included, shows that the failed save left no partly
        // written file beside the old one.
        QCOMPARE(QDir(disk.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden, QDir::Name),
            (QStringList {"fill", "user_accessmanagement.xml"}));
        const QString log = PendrelTest::readLogFiles().mid(logStart);
        QVERIFY2(log.contains("cannot save " + path) && log.contains("No space left on device"), qPrintable(log));
        // The failure text holds "cannot save" but not "saved", so this finds a message of success
        // logged in spite of the failure.
        QVERIFY2(!log.contains("saved"), qPrintable(log));

        // With room again, the completed file is written.
        QVERIFY(disk.release());
        // Nothing is asked again before this save: the level added earlier must still be waiting
        // in the manager after the failed attempt.
        rights()->saveFile();
        QVERIFY2(PendrelTest::readFileBytes(path).contains("ReadWrite="), PendrelTest::readFileBytes(path).constData());
    }

    // Logout and a new run start from an anonymous user and the file on disk.
    void resetForgetsUserAndReloads()
    {
        QVERIFY(allowed(toInt(UserRoles::Administrator), "scheduler", AccessLevel::ReadWrite));
        rights()->reset();
        // IsAllowed() is called directly because allowed() would set a role again. After the reset
        // the user is anonymous, and 0 is below the built-in 3.
        QVERIFY(!rights()->IsAllowed("scheduler", AccessLevel::ReadWrite));

        QVERIFY(PendrelTest::writeFileBytes(
            accessFile(), "<UserAccess><scheduler ReadWrite=\"0\"/></UserAccess>"));
        rights()->reset();
        // Still nobody is logged in; access is granted only because the file now lowers the level
        // to 0.
        QVERIFY(rights()->IsAllowed("scheduler", AccessLevel::ReadWrite));
    }

    // A logout forgets the user, not the access file read: logging in and
    // out again reads it no more (it is parsed on the GUI thread) until it
    // changes, and then the new levels apply. A file that appears or goes
    // is a change too.
    void logoutReadsAccessFileOnlyOnceChanged()
    {
        // The same level as the built-in one, so the answers in the loop do not depend on the
        // file; only the log shows whether it was read.
        QVERIFY(PendrelTest::writeFileBytes(accessFile(), "<UserAccess><scheduler ReadWrite=\"3\"/></UserAccess>"));
        rights()->reset();
        PendrelTest::startTestLog();
        const qsizetype logStart = PendrelTest::readLogFiles().size();
        // Counts the log lines that tell of opening the access file since logStart. The log is
        // read afresh at each call, so the count grows through the test.
        const auto reads = [&] {
            const QRegularExpression read(QStringLiteral("CSettings::OpenFile\\(\\) .*user_accessmanagement\\.xml$"),
                                          QRegularExpression::MultilineOption);
            return PendrelTest::readLogFiles().mid(logStart).count(read);
        };
        for (int session = 0; session < 3; ++session) {
            QVERIFY(allowed(toInt(UserRoles::Administrator), "scheduler", AccessLevel::ReadWrite));
            rights()->forgetUser();
            QVERIFY(!rights()->IsAllowed("scheduler", AccessLevel::ReadWrite));
        }
        // The one read belongs to the first session: logStart was taken after the reset, so the
        // file is opened when the first question needs it.
        QCOMPARE(reads(), 1);

        // The new text is longer as well as different, so the file's size changes even if both
        // writes fall within the same tick of its time stamp.
        QVERIFY(PendrelTest::writeFileBytes(accessFile(),
                                            "<UserAccess>\n  <scheduler ReadWrite=\"0\"/>\n</UserAccess>\n"));
        rights()->forgetUser();
        QVERIFY(rights()->IsAllowed("scheduler", AccessLevel::ReadWrite));
        // A second logout with the file unchanged; the count of 2 below shows that it caused no
        // further read.
        rights()->forgetUser();
        QVERIFY(rights()->IsAllowed("scheduler", AccessLevel::ReadWrite));
        QCOMPARE(reads(), 2);

        QVERIFY(QFile::remove(accessFile()));
        rights()->forgetUser();
        // With the file gone the built-in 3 is back in force. A document still kept in memory
        // would say 0 and let the anonymous user in.
        QVERIFY(!rights()->IsAllowed("scheduler", AccessLevel::ReadWrite));
    }

    // Without an application directory no file is read or written.
    void unknownDirectoryWritesNothing()
    {
        // An empty path stands for a directory that is not known; init() sets the usual one again
        // before the next test.
        CApplication::setApplicationPath(QString());
        rights()->reset();
        QVERIFY(!allowed(toInt(UserRoles::Anonymous), "player", AccessLevel::Read));
        rights()->saveFile();
        // A relative name, looked up in the working directory: an empty directory must not lead to
        // the file being written there.
        QVERIFY(!QFile::exists("user_accessmanagement.xml"));
        QVERIFY(!QFile::exists(accessFile()));
        // With no path there is nothing to remove, and the call reports that as a failure.
        QVERIFY(!CUserAccessSettings::ResetAccessMgtFile());
    }

    void fileOperations()
    {
        const QString valid = PendrelTest::sandboxDirectory() + "/valid.xml";
        const QString otherRoot = PendrelTest::sandboxDirectory() + "/other.xml";
        QVERIFY(PendrelTest::writeFileBytes(valid, "<UserAccess><player Read=\"2\"/></UserAccess>"));
        // Well-formed XML whose root is not UserAccess: the check looks at the root element and
        // not just at whether the text parses.
        QVERIFY(PendrelTest::writeFileBytes(otherRoot, "<Access/>"));
        QVERIFY(CUserAccessSettings::CheckAccessMgtFileValid(valid));
        QVERIFY(!CUserAccessSettings::CheckAccessMgtFileValid(otherRoot));
        QVERIFY(
            !CUserAccessSettings::CheckAccessMgtFileValid(PendrelTest::sandboxDirectory() + "/missing.xml"));

        QVERIFY(PendrelTest::writeFileBytes(accessFile(), "<UserAccess/>"));
        // The source is checked before anything is replaced, so an unsuitable one leaves the
        // present access file untouched.
        CUserAccessSettings::NewAccessMgtFile(otherRoot);
        QCOMPARE(PendrelTest::readFileBytes(accessFile()), QByteArray("<UserAccess/>"));
        CUserAccessSettings::NewAccessMgtFile(valid);
        // A valid source is taken over byte for byte, not parsed and written out again.
        QCOMPARE(PendrelTest::readFileBytes(accessFile()), PendrelTest::readFileBytes(valid));

        QVERIFY(CUserAccessSettings::ResetAccessMgtFile());
        QVERIFY(!QFile::exists(accessFile()));
        // The first call removed the file, so the second finds none and returns false.
        QVERIFY(!CUserAccessSettings::ResetAccessMgtFile());
    }

    // Each check builds a new object, so it judges the file as it is at that moment: first
    // missing, then a bare UserAccess root, which is enough, then another root.
    void validity()
    {
        QVERIFY(!CUserAccessSettings().IsValid());
        QVERIFY(PendrelTest::writeFileBytes(accessFile(), "<UserAccess/>"));
        QVERIFY(CUserAccessSettings().IsValid());
        QVERIFY(PendrelTest::writeFileBytes(accessFile(), "<Access/>"));
        QVERIFY(!CUserAccessSettings().IsValid());
    }

    // A file that cannot be used is told once, at ERROR, in the log the
    // administrator reads, with the reason: a file that cannot be read is
    // not called an invalid document. Nothing but a regular file of bounded
    // size is read (a FIFO would hold the start, /dev/zero would be read for
    // ever), and nothing in the file's place is written over. The thread
    // that reads obeys file permissions, even as root.
    void unusableFileToldOnceWithReason_data()
    {
        QTest::addColumn<int>("odd");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reason");
        // Marks the rows that use an ordinary file with the given content; the other rows put an
        // odd object in its place and leave the content empty.
        const int none = -1;
        QTest::newRow("directory") << int(PendrelTest::OddFile::Directory) << QByteArray()
                                   << QString("cannot be used - it is a directory, not a regular file");
        QTest::newRow("unreadable") << int(PendrelTest::OddFile::Unreadable) << QByteArray()
                                    << QString("cannot be used - it cannot be opened: Permission denied");
        QTest::newRow("FIFO") << int(PendrelTest::OddFile::Fifo) << QByteArray()
                              << QString("cannot be used - it is a FIFO, not a regular file");
        QTest::newRow("link to /dev/zero") << int(PendrelTest::OddFile::DeviceLink) << QByteArray()
                                           << QString("cannot be used - it is a character device, not a regular file");
        // A correct access document apart from its length: the comment alone holds MaxFileSize
        // bytes, so the whole is over the limit whatever that is. Its Read="0" would let the
        // anonymous user in if it were read after all.
        QByteArray large("<UserAccess>\n <player Read=\"0\"/>\n<!-- ");
        large.append(QByteArray(CSettings::MaxFileSize, 'x')).append(" -->\n</UserAccess>\n");
        QTest::newRow("too large") << none << large
                                   << QString("cannot be used - it is larger than %1 bytes").arg(CSettings::MaxFileSize);
        // The expected reason stops after the colon, since what follows is the parser's own
        // wording.
        QTest::newRow("truncated") << none << QByteArray("<UserAccess>\n <player Read=\"0")
                                   << QString("cannot be used - not a readable XML document: ");
        QTest::newRow("other root") << none << QByteArray("<Access/>")
                                    << QString("cannot be used - not a valid access document: its root element is "
                                               "\"Access\", not \"UserAccess\"");
    }
    void unusableFileToldOnceWithReason()
    {
        QFETCH(int, odd);
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        if (odd >= 0)
            QVERIFY(PendrelTest::makeOddFile(PendrelTest::OddFile(odd), accessFile()));
        else
            QVERIFY(PendrelTest::writeFileBytes(accessFile(), content));
        // init() clears the place with QFile::remove(), which does not remove a directory, so each
        // row has to clear away its own object, also when a check fails.
        const auto removeOdd = qScopeGuard([] { PendrelTest::removeOddFile(accessFile()); });
        const QFileInfo before(accessFile());
        PendrelTest::startTestLog();
        const qsizetype logStart = PendrelTest::readLogFiles().size();
        // Both start as the opposite of what is expected, so the checks below fail if the
        // questions were never asked.
        bool anonymousReads = true;
        bool monitoringReads = false;
        // Reset, questions and save run inside the helper, as opening a FIFO without a writer
        // could block. The answers are carried out in variables and checked afterwards.
        QVERIFY(PendrelTest::returnsWithoutWaiting(accessFile(), [&] {
            // Lives to the end of the lambda, so the save is made under the same permissions as
            // the read.
            const PendrelTest::ScopedFilePermissions permissions;
            rights()->reset();
            anonymousReads = allowed(toInt(UserRoles::Anonymous), "player", AccessLevel::Read);
            monitoringReads = allowed(toInt(UserRoles::Monitoring), "player", AccessLevel::Read);
            rights()->saveFile();
        }));
        QVERIFY(!anonymousReads);
        // Read has the built-in level 1, so monitoring still gets in: an unusable file must not
        // lock everybody out.
        QVERIFY(monitoringReads);
        const QFileInfo after(accessFile());
        QCOMPARE(after.isSymLink(), before.isSymLink());
        QCOMPARE(after.isDir(), before.isDir());
        QCOMPARE(after.permissions(), before.permissions());
        // Only ordinary files are compared by content; reading back a FIFO or /dev/zero would not
        // come to an end.
        if (odd < 0)
            QCOMPARE(PendrelTest::readFileBytes(accessFile()), content);
        const QString log = PendrelTest::readLogFiles().mid(logStart);
        // Every line above DEBUG that names the file.
        const QRegularExpression told("^\\d+ \\[\\d+\\] (?!DEBUG)\\w+ .*"
                                          + QRegularExpression::escape(accessFile()) + ".*$",
                                      QRegularExpression::MultilineOption);
        // Whole lines are collected instead of being counted, so that the level and the reason can
        // be checked on the very line that names the file.
        QStringList lines;
        for (auto match = told.globalMatch(log); match.hasNext();)
            lines << match.next().captured(0);
        // One line in all, although the manager was asked twice and then told to save: neither the
        // second question nor the save may repeat the message.
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().contains(" ERROR "), qPrintable(lines.first()));
        QVERIFY2(lines.first().contains(reason), qPrintable(lines.first()));
    }
};

PENDREL_TEST_MAIN(TestUserRights)
#include "tst_userrights.moc"
