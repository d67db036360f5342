#pragma once

// Every enumeration of the domain records, with the numbers they are stored,
// compared and sent with. Each keeps its enumerators in a scope of its own,
// since names such as Valid, Warning, Error and None recur.

// Validity of a composition, key, show or clip, computed from key time windows.
enum class ItemValidity : int {
    Invalid = 0,
    Valid = 1,
    NearExpiration = 2,
    AssetMissing = 3,
    KeyMissing = 4,
    NotEncrypted = 5,
    KeyNotMatching = 6,
    ValidInFuture = 7,
    Corrupted = 8,
    ImmersiveInvalid = 9,
    ImmersiveValidInFuture = 10,
    ImmersiveAssetMissing = 11,
    ImmersiveKeyMissing = 12,
    ImmersiveNearExpiration = 13,
    ImmersiveCorrupted = 14,
    ImmersiveKeyNotMatching = 15,
    ImmersiveNotEncrypted = 16
};

// The certificate a key time window was issued for.
enum class KDMCertType : int { MediaServer = 1, ImmersiveSoundRenderer = 2 };

// Server state of a composition, key or show: the server's value plus one.
enum class ContentState : int {
    ContentStateUnknown = 0,
    ContentStateIdle = 1,
    ContentStateSelectedInPlayer = 2,
    ContentStateBeingIngested = 3,
    ContentStateBeingChecked = 4,
    ContentStateDeleted = 5
};

// Result of the server's integrity check: the server's value plus one.
enum class IntegrityState : int {
    IntegrityStateUnknown = 0,
    IntegrityStateNotChecked = 1,
    IntegrityStateValid = 2,
    IntegrityStateCorrupted = 3,
    IntegrityStateIncomplete = 4
};

// Main picture encoding: the server's value plus one.
enum class PictureEncodingType : int {
    PictureEncodingNone = 0,
    PictureEncodingUnknown = 1,
    PictureEncodingMpeg2 = 2,
    PictureEncodingJpeg2000 = 3,
    PictureEncodingJpeg2000Stereoscopic = 4
};

// Kind of a clip in a show.
enum class ClipType : int { NoClipType = 0, BlackClip = 1, CplClip = 2, PlaceholderClip = 3, InputClip = 4 };

enum class MainState : int {
    Valid = 0,
    MaintenanceRequired = 1,
    Warning = 2,
    Error = 3,
    ShuttingDown = 4,
    UpdateInProgress = 5
};

enum class FileSystemState : int {
    Disabled = 0,
    NotAvailable = 1,
    Ready = 2,
    FileSystemCheckRunning = 3,
    DatabaseUpdateRunning = 4
};

enum class ProjectorState : int { NotConnected = 0, Connected = 1, Warning = 2, Error = 3, MaintenanceRequired = 4 };

// Severity of the main status's error state; only 0 is in use.
enum class MainErrorSeverityLevel : int { None = 0 };

enum class PlayerState : int {
    Cleared = 0,
    RecoveryPending = 1,
    RecoveryInProgress = 2,
    SelectionInProgress = 3,
    Stopped = 4,
    Playing = 5,
    Paused = 6,
    Positioning = 7,
    PreparingToPlay = 8,
    PreparingToStop = 9,
    PreparingToPause = 10,
    PreparingToResume = 11,
    PreparingToClear = 12
};

enum class PlayerMode : int { Manual = 0, Scheduled = 1, ManualRepeat = 2, Slave = 3 };

enum class IngestJobState : int { Pending = 0, Running = 1, Completed = 2, Failed = 3, Canceled = 4, Blocked = 5, None = 6 };

// Kind of a content item.
enum class ItemType : int { Unknown = 0, Show = 1, CPL = 2, KDM = 3 };

enum class ParsingState : int { Idle = 0, ScanInProgress = 1, UpdateInProgress = 2, Completed = 3, Interrupted = 4 };

// Severity of a result-code definition (error definitions document).
enum class ErrorSeverityLevel : int { Success = 0, Warning = 1, Error = 2, Maintenance = 3, Critical = 4 };

// Severity of a current status message; note the numbering differs from
// ErrorSeverityLevel for the same words.
enum class StatusMessageSeverityLevel : int { Success = 0, Maintenance = 1, Warning = 2, Error = 3 };

enum class ErrorCategory : int { Hardware = 0, Operational = 1 };

enum class StorageState : int { NotConnected = 0, Healthy = 1, Degraded = 2, Rebuilding = 3, Warning = 4, Error = 5 };

enum class RAIDState : int { NotConfigured = 0, ConfigurationInProgress = 1, Online = 2, InError = 3 };

enum class FileSystemCheckState : int { None = 0, Running = 1, Completed = 2, Failed = 3 };

enum class TestSettingsState : int { Idle = 0, Running = 1, Successful = 2, Warning = 3, Error = 4 };

// Severity of a user log entry; nothing sets or compares it beyond storing.
enum class UserLogSeverityLevel : int { None = 0, Info = 1, Warning = 2, Error = 3 };

enum class SecureLogExportState : int { None = 0, Running = 1, Completed = 2, Failed = 3, Canceled = 4 };

enum class SystemLogExportState : int { None = 0, Running = 1, Completed = 2, Failed = 3, Canceled = 4 };

// Role of a user; the rights check compares the numbers.
enum class UserRoles : int {
    Anonymous = 0,
    Monitoring = 1,
    Projectionist = 2,
    ShowManager = 3,
    SuperUser = 4,
    Administrator = 5,
    None = 6
};

// Kind of access asked of the rights check.
enum class AccessLevel : int { Read = 0, ReadWrite = 1 };

enum class ProjectorLensOperation : int {
    ShiftLeft = 0,
    ShiftRight = 1,
    ShiftUp = 2,
    ShiftDown = 3,
    ZoomIn = 4,
    ZoomOut = 5,
    FocusNear = 6,
    FocusFar = 7
};

// The number of an enumerator, for variant maps and comparisons.
template <typename Enum>
constexpr int toInt(Enum value)
{
    return static_cast<int>(value);
}
