/*
 * Checks the static functions of CWebServiceProxy that turn message enumerations into the domain's
 * and, for player modes and item types, back again. A table calls each conversion while it is
 * built and stores both sides as plain numbers, which one short test then compares. Many rows cast
 * a number that no enumerator is expected to have, to pin down the fall-back. Two checks stand
 * apart from the table: one runs over a range of roles, the other also needs the log.
 */
#include "CWebServiceProxy.h"
#include "PendrelTestMain.h"
#include "TestLog.h"

// The maps between the messages' enumerations and the domain's, with their
// shifted numbering and their fall-backs for values they do not know.

class TestEnumerationMaps : public QObject
{
    Q_OBJECT
private slots:
    void interpret_data()
    {
        using P = CWebServiceProxy;
        // The enumerations are of many types, so both columns are int to let one table hold them
        // all. A failure therefore shows two numbers, and the row's name has to tell which
        // conversion it was.
        QTest::addColumn<int>("actual");
        QTest::addColumn<int>("expected");
        const auto row = [](const char *name, auto actual, auto expected) {
            QTest::newRow(name) << int(actual) << int(expected);
        };
        row("content Idle is 1", P::interpretContentState(ns1__ContentState__Idle), ContentState::ContentStateIdle);
        row("content Deleted is 5", P::interpretContentState(ns1__ContentState__Deleted), ContentState::ContentStateDeleted);
        // The cast stands for a value the message types do not name, such as a newer server might
        // send. It must give Unknown and not be passed on as the number 9.
        row("content 9 is unknown", P::interpretContentState(ns1__ContentState(9)), ContentState::ContentStateUnknown);
        row("integrity Valid is 2", P::interpretInregrityState(ns1__IntegrityState__Valid), IntegrityState::IntegrityStateValid);
        row("integrity 7 is unknown", P::interpretInregrityState(ns1__IntegrityState(7)),
            IntegrityState::IntegrityStateUnknown);
        row("encoding JPEG 2000 3D", P::interpretPictureEncodingType(ns1__MainPictureEncodingType__Jpeg2000_USCOREStereoscopic),
            PictureEncodingType::PictureEncodingJpeg2000Stereoscopic);
        row("encoding 8 is none", P::interpretPictureEncodingType(ns1__MainPictureEncodingType(8)),
            PictureEncodingType::PictureEncodingNone);
        row("mode repeat", P::interpretPlayerMode(ns1__PlayerMode__ManualRepeat), PlayerMode::ManualRepeat);
        // The old form has no slave mode, so 3 falls back to Manual here, while
        // interpretPlayerMode2() has a value for Slave.
        row("mode 3 of the old form is manual", P::interpretPlayerMode(ns1__PlayerMode(3)), PlayerMode::Manual);
        row("mode2 slave", P::interpretPlayerMode2(ns1__PlayerMode2__Slave), PlayerMode::Slave);
        row("mode2 4 is manual", P::interpretPlayerMode2(ns1__PlayerMode2(4)), PlayerMode::Manual);
        // Writing Slave in the old form loses it, because Manual is sent instead. It survives only
        // through the second pair of functions, as the rows for mode2 and the new form show.
        row("slave written in the old form is manual", P::reinterpretPlayerMode(PlayerMode::Slave), ns1__PlayerMode__Manual);
        row("scheduled written in the old form", P::reinterpretPlayerMode(PlayerMode::Scheduled), ns1__PlayerMode__Scheduled);
        row("slave written in the new form", P::reinterpretPlayerMode2(PlayerMode::Slave), ns1__PlayerMode2__Slave);
        row("main state UpdateInProgress", P::interpretMainState(ns1__MainState__UpdateInProgress), MainState::UpdateInProgress);
        // The fall-back here is an ordinary state and not an unknown one, so a caller cannot tell
        // a strange value from a real Valid. Player states do the same with Cleared.
        row("main state 6 is valid", P::interpretMainState(ns1__MainState(6)), MainState::Valid);
        row("player state PreparingToClear", P::interpretPlayerState(ns1__PlayerState__PreparingToClear),
            PlayerState::PreparingToClear);
        row("player state 13 is cleared", P::interpretPlayerState(ns1__PlayerState(13)), PlayerState::Cleared);
        row("item KDM", P::interpretItemType(ns1__ItemType__KDM), ItemType::KDM);
        row("item 4 is unknown", P::interpretItemType(ns1__ItemType(4)), ItemType::Unknown);
        row("item written", P::reinterpretItemType(ItemType::Show), ns1__ItemType__Show);
        row("role Projection", P::interpretUserRoles(ns1__UserRole__Projection), UserRoles::Projectionist);
        row("role Administrator is 5", P::interpretUserRoles(ns1__UserRole__Administrator), UserRoles::Administrator);
        row("role 7 is none", P::interpretUserRoles(ns1__UserRole(7)), UserRoles::None);
        row("ingest Blocked", P::interpretIngestJobState(ns1__IngestJobState__Blocked), IngestJobState::Blocked);
        row("ingest None", P::interpretIngestJobState(ns1__IngestJobState__None), IngestJobState::None);
        // An unknown number and the server's own None give the same result, so the two cannot be
        // told apart afterwards.
        row("ingest 9 is none", P::interpretIngestJobState(ns1__IngestJobState(9)), IngestJobState::None);
        row("parsing Interrupted", P::interpretParsingState(ns1__ParsingState__Interrupted), ParsingState::Interrupted);
        row("parsing 5 is idle", P::interpretParsingState(ns1__ParsingState(5)), ParsingState::Idle);
        row("clip Black", P::interpretClipType(ns1__SpecialClipType__Black), ClipType::BlackClip);
        row("clip Placeholder is 3", P::interpretClipType(ns1__SpecialClipType__Placeholder), ClipType::PlaceholderClip);
        // The names differ on the two sides: the message's Unknown is the domain's NoClipType, and
        // above, Projection is Projectionist.
        row("clip Unknown is none", P::interpretClipType(ns1__SpecialClipType__Unknown), ClipType::NoClipType);
        row("file system Ready", P::interpretFileSystemState(ns1__FileSystemState__Ready), FileSystemState::Ready);
        row("projector Maintenance", P::interpretProjectorState(ns1__ProjectorState__MaintenanceRequired),
            ProjectorState::MaintenanceRequired);
        row("projector 5 is not connected", P::interpretProjectorState(ns1__ProjectorState(5)),
            ProjectorState::NotConnected);
    }

    void interpret()
    {
        QFETCH(int, actual);
        QFETCH(int, expected);
        QCOMPARE(actual, expected);
    }

    // No server role is the domain's SuperUser.
    void noRoleBecomesSuperUser()
    {
        // The range takes in named roles as well as numbers without one, such as 7, so the
        // fall-back is held to the rule too. A new role mapped to SuperUser would fail here.
        for (int role = 0; role < 10; ++role)
            QVERIFY(CWebServiceProxy::interpretUserRoles(ns1__UserRole(role)) != UserRoles::SuperUser);
    }

    void unknownFileSystemStateIsLogged()
    {
        // The log is started before the conversion, so that the message it writes can be found in
        // the files read below.
        PendrelTest::startTestLog();
        QCOMPARE(CWebServiceProxy::interpretFileSystemState(ns1__FileSystemState(9)), FileSystemState::Disabled);
        // The expected text spells out the function's signature, so renaming the function or its
        // parameter in the message means changing it here as well.
        QVERIFY(PendrelTest::readLogFiles().contains(QStringLiteral(
            "Invalid case in CWebServiceProxy::interpretFileSystemState(ns1__FileSystemState state)")));
    }
};

PENDREL_TEST_MAIN(TestEnumerationMaps)
#include "tst_enumerationmaps.moc"
