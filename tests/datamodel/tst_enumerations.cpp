/*
 * Pins the numeric values of the data model's enumerations with one table-driven test.
 * numbers_data() adds a row for each enumerator listed, pairing its value as an int with a literal
 * number, and numbers() compares the two for one row at a time. The expected numbers are written
 * out by hand rather than computed, so inserting an enumerator in the middle of an enum shows up
 * in the rows after it. A change here means that data already stored or sent under the old number
 * would be read differently.
 */
#include "Enumerations.h"
#include "PendrelTestMain.h"

// Every enumerator with the number it is stored and sent with. A renamed
// enumerator fails to compile; a renumbered one fails here.
class TestEnumerations : public QObject
{
    Q_OBJECT
private slots:
    void numbers_data()
    {
        QTest::addColumn<int>("actual");
        QTest::addColumn<int>("expected");
// Builds the row name from the source text, so ROW(ItemValidity, Valid, 1) becomes
// "ItemValidity::Valid" with the values 1 and 1. The enum's name has to be part of it because
// names such as Valid and Warning occur in several enums. Both columns are declared int, so both
// streamed values must be int as well.
#define ROW(Enum, Name, Number) QTest::newRow(#Enum "::" #Name) << toInt(Enum::Name) << (Number)
        ROW(ItemValidity, Invalid, 0);
        ROW(ItemValidity, Valid, 1);
        ROW(ItemValidity, NearExpiration, 2);
        ROW(ItemValidity, AssetMissing, 3);
        ROW(ItemValidity, KeyMissing, 4);
        ROW(ItemValidity, NotEncrypted, 5);
        ROW(ItemValidity, KeyNotMatching, 6);
        ROW(ItemValidity, ValidInFuture, 7);
        ROW(ItemValidity, Corrupted, 8);
        // The immersive values do not follow the order of the plain ones, so no fixed offset
        // converts between them: Invalid goes from 0 to 9, NearExpiration from 2 to 13, KeyMissing
        // from 4 to 12.
        ROW(ItemValidity, ImmersiveInvalid, 9);
        ROW(ItemValidity, ImmersiveValidInFuture, 10);
        ROW(ItemValidity, ImmersiveAssetMissing, 11);
        ROW(ItemValidity, ImmersiveKeyMissing, 12);
        ROW(ItemValidity, ImmersiveNearExpiration, 13);
        ROW(ItemValidity, ImmersiveCorrupted, 14);
        ROW(ItemValidity, ImmersiveKeyNotMatching, 15);
        ROW(ItemValidity, ImmersiveNotEncrypted, 16);
        // These rows start at 1, so a zero-initialised value equals neither of them.
        ROW(KDMCertType, MediaServer, 1);
        ROW(KDMCertType, ImmersiveSoundRenderer, 2);
        ROW(ContentState, ContentStateUnknown, 0);
        ROW(ContentState, ContentStateIdle, 1);
        ROW(ContentState, ContentStateSelectedInPlayer, 2);
        ROW(ContentState, ContentStateBeingIngested, 3);
        ROW(ContentState, ContentStateBeingChecked, 4);
        ROW(ContentState, ContentStateDeleted, 5);
        // Unknown and NotChecked are separate values, so 0 must not be read as "not checked yet".
        ROW(IntegrityState, IntegrityStateUnknown, 0);
        ROW(IntegrityState, IntegrityStateNotChecked, 1);
        ROW(IntegrityState, IntegrityStateValid, 2);
        ROW(IntegrityState, IntegrityStateCorrupted, 3);
        ROW(IntegrityState, IntegrityStateIncomplete, 4);
        // Here 0 is None and Unknown is 1, while ContentState and IntegrityState have Unknown at
        // 0.
        ROW(PictureEncodingType, PictureEncodingNone, 0);
        ROW(PictureEncodingType, PictureEncodingUnknown, 1);
        ROW(PictureEncodingType, PictureEncodingMpeg2, 2);
        ROW(PictureEncodingType, PictureEncodingJpeg2000, 3);
        ROW(PictureEncodingType, PictureEncodingJpeg2000Stereoscopic, 4);
        // CplClip and InputClip share the text "None" in CSpecialClipInfo, so the number is what
        // tells them apart.
        ROW(ClipType, NoClipType, 0);
        ROW(ClipType, BlackClip, 1);
        ROW(ClipType, CplClip, 2);
        ROW(ClipType, PlaceholderClip, 3);
        ROW(ClipType, InputClip, 4);
        // The numbers are no severity scale: MaintenanceRequired is below Warning here, but above
        // Error in ProjectorState.
        ROW(MainState, Valid, 0);
        ROW(MainState, MaintenanceRequired, 1);
        ROW(MainState, Warning, 2);
        ROW(MainState, Error, 3);
        ROW(MainState, ShuttingDown, 4);
        ROW(MainState, UpdateInProgress, 5);
        ROW(FileSystemState, Disabled, 0);
        ROW(FileSystemState, NotAvailable, 1);
        ROW(FileSystemState, Ready, 2);
        ROW(FileSystemState, FileSystemCheckRunning, 3);
        ROW(FileSystemState, DatabaseUpdateRunning, 4);
        ROW(ProjectorState, NotConnected, 0);
        ROW(ProjectorState, Connected, 1);
        ROW(ProjectorState, Warning, 2);
        ROW(ProjectorState, Error, 3);
        ROW(ProjectorState, MaintenanceRequired, 4);
        ROW(MainErrorSeverityLevel, None, 0);
        // The PreparingTo values run play, stop, pause, resume, clear, while the settled states
        // run stopped 4, playing 5, paused 6. A target state therefore cannot be computed from its
        // PreparingTo value.
        ROW(PlayerState, Cleared, 0);
        ROW(PlayerState, RecoveryPending, 1);
        ROW(PlayerState, RecoveryInProgress, 2);
        ROW(PlayerState, SelectionInProgress, 3);
        ROW(PlayerState, Stopped, 4);
        ROW(PlayerState, Playing, 5);
        ROW(PlayerState, Paused, 6);
        ROW(PlayerState, Positioning, 7);
        ROW(PlayerState, PreparingToPlay, 8);
        ROW(PlayerState, PreparingToStop, 9);
        ROW(PlayerState, PreparingToPause, 10);
        ROW(PlayerState, PreparingToResume, 11);
        ROW(PlayerState, PreparingToClear, 12);
        ROW(PlayerMode, Manual, 0);
        ROW(PlayerMode, Scheduled, 1);
        ROW(PlayerMode, ManualRepeat, 2);
        ROW(PlayerMode, Slave, 3);
        // None comes last, at 6, and 0 is Pending. A job state left at zero would read as a
        // waiting job, so the default has to be set explicitly.
        ROW(IngestJobState, Pending, 0);
        ROW(IngestJobState, Running, 1);
        ROW(IngestJobState, Completed, 2);
        ROW(IngestJobState, Failed, 3);
        ROW(IngestJobState, Canceled, 4);
        ROW(IngestJobState, Blocked, 5);
        ROW(IngestJobState, None, 6);
        ROW(ItemType, Unknown, 0);
        ROW(ItemType, Show, 1);
        ROW(ItemType, CPL, 2);
        ROW(ItemType, KDM, 3);
        ROW(ParsingState, Idle, 0);
        ROW(ParsingState, ScanInProgress, 1);
        ROW(ParsingState, UpdateInProgress, 2);
        ROW(ParsingState, Completed, 3);
        ROW(ParsingState, Interrupted, 4);
        // This scale and StatusMessageSeverityLevel agree on Success alone. Casting Warning, 1
        // here, to the other enum would give Maintenance, and Error, 2 here, would become Warning.
        ROW(ErrorSeverityLevel, Success, 0);
        ROW(ErrorSeverityLevel, Warning, 1);
        ROW(ErrorSeverityLevel, Error, 2);
        ROW(ErrorSeverityLevel, Maintenance, 3);
        ROW(ErrorSeverityLevel, Critical, 4);
        ROW(StatusMessageSeverityLevel, Success, 0);
        ROW(StatusMessageSeverityLevel, Maintenance, 1);
        ROW(StatusMessageSeverityLevel, Warning, 2);
        ROW(StatusMessageSeverityLevel, Error, 3);
        ROW(ErrorCategory, Hardware, 0);
        ROW(ErrorCategory, Operational, 1);
        // Larger does not mean worse: Healthy is 1 and NotConnected is 0, so compare with named
        // values instead of using less-than.
        ROW(StorageState, NotConnected, 0);
        ROW(StorageState, Healthy, 1);
        ROW(StorageState, Degraded, 2);
        ROW(StorageState, Rebuilding, 3);
        ROW(StorageState, Warning, 4);
        ROW(StorageState, Error, 5);
        ROW(RAIDState, NotConfigured, 0);
        ROW(RAIDState, ConfigurationInProgress, 1);
        ROW(RAIDState, Online, 2);
        ROW(RAIDState, InError, 3);
        ROW(FileSystemCheckState, None, 0);
        ROW(FileSystemCheckState, Running, 1);
        ROW(FileSystemCheckState, Completed, 2);
        ROW(FileSystemCheckState, Failed, 3);
        ROW(TestSettingsState, Idle, 0);
        ROW(TestSettingsState, Running, 1);
        ROW(TestSettingsState, Successful, 2);
        ROW(TestSettingsState, Warning, 3);
        ROW(TestSettingsState, Error, 4);
        ROW(UserLogSeverityLevel, None, 0);
        ROW(UserLogSeverityLevel, Info, 1);
        ROW(UserLogSeverityLevel, Warning, 2);
        ROW(UserLogSeverityLevel, Error, 3);
        // Has the same names and numbers as SystemLogExportState, so mixing up the two enums would
        // not show in the stored number.
        ROW(SecureLogExportState, None, 0);
        ROW(SecureLogExportState, Running, 1);
        ROW(SecureLogExportState, Completed, 2);
        ROW(SecureLogExportState, Failed, 3);
        ROW(SecureLogExportState, Canceled, 4);
        ROW(SystemLogExportState, None, 0);
        ROW(SystemLogExportState, Running, 1);
        ROW(SystemLogExportState, Completed, 2);
        ROW(SystemLogExportState, Failed, 3);
        ROW(SystemLogExportState, Canceled, 4);
        // None is the highest number, above Administrator. A check of the form "role at least
        // ShowManager" made on the numbers would let None through.
        ROW(UserRoles, Anonymous, 0);
        ROW(UserRoles, Monitoring, 1);
        ROW(UserRoles, Projectionist, 2);
        ROW(UserRoles, ShowManager, 3);
        ROW(UserRoles, SuperUser, 4);
        ROW(UserRoles, Administrator, 5);
        ROW(UserRoles, None, 6);
        // The value 0 already stands for Read, so a zero-initialised level is not the absence of
        // access.
        ROW(AccessLevel, Read, 0);
        ROW(AccessLevel, ReadWrite, 1);
        // Opposite movements sit next to each other, with the even number first: left 0 and right
        // 1, up 2 and down 3.
        ROW(ProjectorLensOperation, ShiftLeft, 0);
        ROW(ProjectorLensOperation, ShiftRight, 1);
        ROW(ProjectorLensOperation, ShiftUp, 2);
        ROW(ProjectorLensOperation, ShiftDown, 3);
        ROW(ProjectorLensOperation, ZoomIn, 4);
        ROW(ProjectorLensOperation, ZoomOut, 5);
        ROW(ProjectorLensOperation, FocusNear, 6);
        ROW(ProjectorLensOperation, FocusFar, 7);
#undef ROW
    }
    // Runs once for each row. A mismatch ends that row alone, so one run reports all renumbered
    // enumerators by name.
    void numbers()
    {
        QFETCH(int, actual);
        QFETCH(int, expected);
        QCOMPARE(actual, expected);
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// here, after the class.
PENDREL_TEST_MAIN(TestEnumerations)
#include "tst_enumerations.moc"
