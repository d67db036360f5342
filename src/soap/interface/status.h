// Status, session, player and monitoring records of the sms_1 service and the
// request and response elements of their operations. Read by soapcpp2 only
// (imported by sms.h).
//
// Occurrence: a plain member is always written; a record pointer (minOccurs 1)
// is written as xsi:nil when null; a list pointer (minOccurs 0) is left out
// when null. Note the wire spelling "IsImmersiveSoundRendereringValid", and
// that MainStatus names the slave flag before the master flag while
// PlayerStatus names them the other way round.

class ns1__MainStatus;
// PlayerStatus names ns1__ArrayOfTimeWindowInformation, which is not declared in this header, so
// sms.h has to import its declaration as well.
class ns1__PlayerStatus;
class ns1__PlayerRecoveryInformation;
// MainStatus holds a pointer to this record ahead of its definition, so the name must be known by
// then.
class ns1__UserInformation;
class ns1__ProductInformation;
class ns1__ImmersiveSoundRendererInfo;
class ns1__MonitoringValueDefinition;
class ns1__ArrayOfUserInformation;
class ns1__ArrayOfMonitoringValueDefinition;

// The server's main status, fetched by the status polling.
class ns1__MainStatus
{
public:
    // Members are serialised in the order of their declaration, which has to stay the order of the
    // schema's sequence. A time_t is an instant without a zone; the offset travels apart, in the
    // next member.
    xsd__dateTime_ LocalTime 1;
    int TimeZoneOffsetInMinutes 1;
    std::string AuditoriumName 1;
    // A plain enumeration has no Unrecognised member, so a state name missing from types.h is not
    // absorbed here as it is for the types with a trailing underscore.
    enum ns1__MainState MainState 1;
    enum ns1__FileSystemState FileSystemState 1;
    bool IsRunningInFailsafeMode 1;
    unsigned int UpdateProgressionPercentage 1;
    xsd__dateTime_ MainMessagesLastChangeTime 1;
    // Null when the server sends nil: test it before reading the name or role.
    ns1__UserInformation *CurrentUser 1;
    xsd__dateTime_ UserListLastChangeTime 1;
    enum ns1__ProjectorState ProjectorState 1;
    bool IsProjectorLampOn 1;
    bool IsProjectorDowserClosed 1;
    std::string ProjectorActiveTestPattern 1;
    std::string ProjectorActiveMacro 1;
    xsd__dateTime_ PlayerLastChangeTime 1;
    xsd__dateTime_ PlayerSelectedShowLastChangeTime 1;
    enum ns1__PlayerMode PlayerMode 1;
    // The first three values have the same numbers in both enumerations, but Slave (3) exists only
    // in PlayerMode2, so a cast to PlayerMode would give a value without a name.
    enum ns1__PlayerMode2 PlayerMode2 1;
    enum ns1__PlayerState PlayerState 1;
    unsigned int PlayerError 1;
    std::string PlayerContentTitle 1;
    ULONG64 PlayerContentDurationInMilliseconds 1;
    ULONG64 PlayerCurrentPositionInMilliseconds 1;
    xsd__dateTime_ SchedulerLastChangeTime 1;
    std::string NextScheduleTitle 1;
    xsd__dateTime_ NextScheduleStartTime 1;
    xsd__dateTime_ IngestJobsLastChangeTime 1;
    // None is the last enumerator, 6, while 0 is Pending: a zeroed record reads as a pending job,
    // not as no job.
    enum ns1__IngestJobState CurrentIngestJobState 1;
    std::string CurrentIngestJobTitle 1;
    std::string CurrentIngestJobId 1;
    ULONG64 CurrentIngestJobTotalSizeInBytes 1;
    // For a percentage, test the total for zero and multiply before dividing: 3000000000 of
    // 12000000000 gives 25, whereas dividing first gives 0 in integers.
    ULONG64 CurrentIngestJobDoneSizeInBytes 1;
    ULONG64 CurrentIngestJobTransferSpeedInBytesPerSecond 1;
    bool IsLocalStorageDisabled 1;
    ULONG64 LocalStorageTotalSizeInBytes 1;
    ULONG64 LocalStorageUsedSizeInBytes 1;
    xsd__dateTime_ StorageStatusLastChangeTime 1;
    // The record carries only times for the lists, not the lists. A time_t counts whole seconds,
    // so two changes within one second can leave the same value.
    xsd__dateTime_ SplListLastChangeTime 1;
    xsd__dateTime_ CplListLastChangeTime 1;
    xsd__dateTime_ KdmListLastChangeTime 1;
    xsd__dateTime_ SpecialClipListLastChangeTime 1;
    xsd__dateTime_ InputClipListLastChangeTime 1;
    xsd__dateTime_ OutputCueListLastChangeTime 1;
    xsd__dateTime_ ExternalStorageListLastChangeTime 1;
    xsd__dateTime_ NewUsbDeviceConnectionLastChangeTime 1;
    bool IsConfiguredAsASlave 1;
    bool IsConfiguredAsAMaster 1;
    bool IsImmersiveSoundConfigured 1;
    bool IsImmersiveSoundContentSelected 1;
    bool IsImmersiveSoundRendererConnected 1;
    // The generated code takes the element's name from the member's name, so correcting the
    // spelling here would change the wire format.
    bool IsImmersiveSoundRendereringValid 1;
    // Set by the gSOAP runtime and not serialised. Records made while a message is read belong to
    // this context and go with soap_destroy and soap_end, so copy what must outlive it.
    struct soap *soap;
};

// The state of the server's player and of its selection.
class ns1__PlayerStatus
{
public:
    enum ns1__PlayerMode Mode 1;
    enum ns1__PlayerMode2 Mode2 1;
    enum ns1__PlayerState State 1;
    std::string Title 1;
    enum ns1__ItemType SelectionType 1;
    std::string SelectionId 1;
    // A value unknown to this build arrives as ns1__IntegrityState__Unrecognised, so a switch over
    // it needs a branch for that member.
    ns1__IntegrityState_ SelectionIntegrity 1;
    bool SelectionHasEncryptedClips 1;
    // Null and an empty array are different cases to the reader; test the pointer before the
    // vector.
    ns1__ArrayOfTimeWindowInformation *SelectionTimeWindows 0;
    ULONG64 DurationInMilliseconds 1;
    xsd__dateTime_ StartTime 1;
    ULONG64 CurrentPositionInMilliseconds 1;
    std::string CurrentClipTitle 1;
    std::string CurrentClipId 1;
    // Being unsigned, the index has no negative value to mark the absence of a clip.
    unsigned int CurrentClipIndex 1;
    unsigned int CurrentClipFrameIndex 1;
    // The rate is text and must be parsed before a frame index becomes a time: at 24 frames a
    // second, index 48 lies 2000 ms into the clip.
    std::string CurrentClipEditRate 1;
    std::string NextStepTitle 1;
    ULONG64 NextStepCountdownInMilliseconds 1;
    unsigned int PlayerError 1;
    bool IsConfiguredAsAMaster 1;
    bool IsConfiguredAsASlave 1;
    bool IsWaitingForMasterSync 1;
    bool DoesSelectionRequireMasterSlaveSync 1;
    std::string SelectedInput 1;
    ULONG64 CKdmAllowedStartingPositionInMilliseconds 1;
    struct soap *soap;
};

// The selection and position that the player can recover.
class ns1__PlayerRecoveryInformation
{
public:
    // These members repeat names and types of PlayerStatus, but the two classes are unrelated in
    // C++, so values are copied one by one.
    std::string Title 1;
    enum ns1__ItemType SelectionType 1;
    std::string SelectionId 1;
    ULONG64 DurationInMilliseconds 1;
    xsd__dateTime_ StartTime 1;
    ULONG64 CurrentPositionInMilliseconds 1;
    struct soap *soap;
};

// One user of the server.
class ns1__UserInformation
{
public:
    std::string Name 1;
    // Anonymous is 0, so a zeroed record has that role.
    enum ns1__UserRole Role 1;
    std::string SessionInfo 1;
    struct soap *soap;
};

// The identity of the media server and of its projector.
class ns1__ProductInformation
{
public:
    std::string ProductName 1;
    std::string Model 1;
    std::string Version 1;
    std::string SerialNumber 1;
    std::string Copyright 1;
    std::string Hostname 1;
    std::string ProjectorModel 1;
    std::string ProjectorHostname 1;
    struct soap *soap;
};

// The immersive sound renderer attached to the server.
class ns1__ImmersiveSoundRendererInfo
{
public:
    bool IsConfigured 1;
    std::string Hostname 1;
    std::string ModelInfo 1;
    std::string CertificateInfo 1;
    struct soap *soap;
};

// The definition of one monitored value.
class ns1__MonitoringValueDefinition
{
public:
    std::string Name 1;
    std::string Format 1;
    struct soap *soap;
};

// Shared by the answers of GetUserList and GetCurrentSessions. The vector's name is the element
// name of each item.
class ns1__ArrayOfUserInformation
{
public:
    std::vector<ns1__UserInformation *> UserInformation 0;
    struct soap *soap;
};

class ns1__ArrayOfMonitoringValueDefinition
{
public:
    std::vector<ns1__MonitoringValueDefinition *> MonitoringValueDefinition 0;
    struct soap *soap;
};

// The version of the service's interface.
class ns1__ApiVersion
{
public:
    // Compare this part first: 2.1 is later than 1.9 although its minor number is smaller.
    unsigned int Major 1;
    unsigned int Minor 1;
    struct soap *soap;
};

// Messages of the session and version operations.

class _ns1__GetVersion
{
public:
    // Without parameters the request is an empty element, whose name alone tells the server which
    // operation is meant.
    struct soap *soap;
};

// The leading underscore makes soapcpp2 treat the class as a global element, the message itself.
// The records above are schema types and are written under the name of the member that holds them.
class _ns1__GetVersionResponse
{
public:
    // The operation's own result code, separate from a SOAP fault: a call can complete in gSOAP
    // and still report a failure here, so look at it before the other members.
    unsigned int GetVersionResult 1;
    ns1__ApiVersion *apiVersion 1;
    struct soap *soap;
};

class _ns1__Login
{
public:
    std::string userName 1;
    std::string password 1;
    std::string sessionInfo 1;
    struct soap *soap;
};

// The answer has no session identifier and Logout sends none, so the session must be recognised by
// something outside these message bodies.
class _ns1__LoginResponse
{
public:
    unsigned int LoginResult 1;
    struct soap *soap;
};

class _ns1__Logout
{
public:
    struct soap *soap;
};

class _ns1__LogoutResponse
{
public:
    unsigned int LogoutResult 1;
    struct soap *soap;
};

// Messages of the status, player and monitoring operations.

class _ns1__GetMonitoringDefinition
{
public:
    struct soap *soap;
};

class _ns1__GetMonitoringDefinitionResponse
{
public:
    unsigned int GetMonitoringDefinitionResult 1;
    ns1__ArrayOfMonitoringValueDefinition *definitions 0;
    struct soap *soap;
};

class _ns1__GetMonitoringValues
{
public:
    struct soap *soap;
};

class _ns1__GetMonitoringValuesResponse
{
public:
    unsigned int GetMonitoringValuesResult 1;
    xsd__dateTime_ timestamp 1;
    // Plain numbers without names: position is the only link these types offer to the definitions
    // of GetMonitoringDefinition. Item 2 here goes with item 2 there, so compare both sizes before
    // indexing.
    ns1__ArrayOfInt *values 0;
    struct soap *soap;
};

class _ns1__GetImmersiveSoundRendererInfo
{
public:
    struct soap *soap;
};

class _ns1__GetImmersiveSoundRendererInfoResponse
{
public:
    unsigned int GetImmersiveSoundRendererInfoResult 1;
    ns1__ImmersiveSoundRendererInfo *info 1;
    struct soap *soap;
};

class _ns1__GetProductInformation
{
public:
    struct soap *soap;
};

class _ns1__GetProductInformationResponse
{
public:
    unsigned int GetProductInformationResult 1;
    ns1__ProductInformation *productInfo 1;
    struct soap *soap;
};

class _ns1__GetVersionDetails
{
public:
    struct soap *soap;
};

class _ns1__GetVersionDetailsResponse
{
public:
    unsigned int GetVersionDetailsResult 1;
    // One string to gSOAP: any structure inside it is left for the caller to parse.
    std::string data 1;
    struct soap *soap;
};

class _ns1__GetMainStatus
{
public:
    struct soap *soap;
};

class _ns1__GetMainStatusResponse
{
public:
    unsigned int GetMainStatusResult 1;
    ns1__MainStatus *status 1;
    struct soap *soap;
};

class _ns1__GetUserList
{
public:
    struct soap *soap;
};

class _ns1__GetUserListResponse
{
public:
    unsigned int GetUserListResult 1;
    ns1__ArrayOfUserInformation *list 0;
    struct soap *soap;
};

class _ns1__GetCurrentUser
{
public:
    struct soap *soap;
};

class _ns1__GetCurrentUserResponse
{
public:
    unsigned int GetCurrentUserResult 1;
    ns1__UserInformation *user 1;
    struct soap *soap;
};

class _ns1__GetCurrentSessions
{
public:
    struct soap *soap;
};

class _ns1__GetCurrentSessionsResponse
{
public:
    unsigned int GetCurrentSessionsResult 1;
    ns1__ArrayOfUserInformation *list 0;
    struct soap *soap;
};

class _ns1__GetPlayerStatus
{
public:
    struct soap *soap;
};

class _ns1__GetPlayerStatusResponse
{
public:
    unsigned int GetPlayerStatusResult 1;
    ns1__PlayerStatus *status 1;
    struct soap *soap;
};

class _ns1__GetPlayerRecoveryInformation
{
public:
    struct soap *soap;
};

class _ns1__GetPlayerRecoveryInformationResponse
{
public:
    unsigned int GetPlayerRecoveryInformationResult 1;
    ns1__PlayerRecoveryInformation *recovery 1;
    struct soap *soap;
};

class _ns1__ChangeMode
{
public:
    enum ns1__PlayerMode newMode 1;
    struct soap *soap;
};

class _ns1__ChangeModeResponse
{
public:
    unsigned int ChangeModeResult 1;
    struct soap *soap;
};

class _ns1__ChangeMode2
{
public:
    // Slave can be requested only through this operation, since the enumeration of ChangeMode
    // lacks it.
    enum ns1__PlayerMode2 newMode 1;
    struct soap *soap;
};

class _ns1__ChangeMode2Response
{
public:
    unsigned int ChangeMode2Result 1;
    struct soap *soap;
};

class _ns1__Select
{
public:
    enum ns1__ItemType selectionType 1;
    std::string selectionId 1;
    struct soap *soap;
};

class _ns1__SelectResponse
{
public:
    unsigned int SelectResult 1;
    struct soap *soap;
};

class _ns1__SelectForStartTime
{
public:
    enum ns1__ItemType selectionType 1;
    std::string selectionId 1;
    // Pass the instant itself, without adding the server's offset: 20:00 at two hours ahead of UTC
    // goes out as 18:00Z.
    xsd__dateTime_ startTime 1;
    struct soap *soap;
};

class _ns1__SelectForStartTimeResponse
{
public:
    unsigned int SelectForStartTimeResult 1;
    struct soap *soap;
};

class _ns1__SelectWithKdm
{
public:
    enum ns1__ItemType selectionType 1;
    std::string selectionId 1;
    // gSOAP escapes markup when it writes a string, so hand the text over unescaped, or it is
    // escaped twice.
    std::string kdmData 1;
    struct soap *soap;
};

class _ns1__SelectWithKdmResponse
{
public:
    unsigned int SelectWithKdmResult 1;
    struct soap *soap;
};

class _ns1__SelectFromUrl
{
public:
    enum ns1__ItemType selectionType 1;
    std::string selectionId 1;
    std::string url 1;
    // Left empty, it is still sent, as an empty element.
    std::string options 1;
    struct soap *soap;
};

class _ns1__SelectFromUrlResponse
{
public:
    unsigned int SelectFromUrlResult 1;
    struct soap *soap;
};

class _ns1__GetSelectedShow
{
public:
    struct soap *soap;
};

class _ns1__GetSelectedShowResponse
{
public:
    unsigned int GetSelectedShowResult 1;
    std::string data 1;
    struct soap *soap;
};

// Neither this request nor IgnoreRecovery names a selection: the server acts on what it holds,
// which GetPlayerRecoveryInformation reads.
class _ns1__Recover
{
public:
    struct soap *soap;
};

class _ns1__RecoverResponse
{
public:
    unsigned int RecoverResult 1;
    struct soap *soap;
};

class _ns1__IgnoreRecovery
{
public:
    struct soap *soap;
};

class _ns1__IgnoreRecoveryResponse
{
public:
    unsigned int IgnoreRecoveryResult 1;
    struct soap *soap;
};

class _ns1__Clear
{
public:
    struct soap *soap;
};

class _ns1__ClearResponse
{
public:
    unsigned int ClearResult 1;
    struct soap *soap;
};

class _ns1__Play
{
public:
    struct soap *soap;
};

// Only a result code comes back. The player has transitional states such as PreparingToPlay, so
// the state reached has to be read with GetPlayerStatus.
class _ns1__PlayResponse
{
public:
    unsigned int PlayResult 1;
    struct soap *soap;
};

class _ns1__Pause
{
public:
    struct soap *soap;
};

class _ns1__PauseResponse
{
public:
    unsigned int PauseResult 1;
    struct soap *soap;
};

class _ns1__Resume
{
public:
    struct soap *soap;
};

class _ns1__ResumeResponse
{
public:
    unsigned int ResumeResult 1;
    struct soap *soap;
};

class _ns1__ChangePosition
{
public:
    // No unit is named here. The type is that of the millisecond positions in PlayerStatus, not
    // that of the frame variant below.
    ULONG64 newPosition 1;
    struct soap *soap;
};

class _ns1__ChangePositionResponse
{
public:
    unsigned int ChangePositionResult 1;
    struct soap *soap;
};

class _ns1__ChangePositionInFrames
{
public:
    // The same number means another time at another rate: 240 frames are 10 seconds at 24 a second
    // and 8 at 30.
    unsigned int newPositionInFrames 1;
    struct soap *soap;
};

class _ns1__ChangePositionInFramesResponse
{
public:
    unsigned int ChangePositionInFramesResult 1;
    struct soap *soap;
};

// A relative move: sending it again after a lost answer can skip a further clip, where repeating
// ChangePosition names the same place.
class _ns1__GotoNextClip
{
public:
    struct soap *soap;
};

class _ns1__GotoNextClipResponse
{
public:
    unsigned int GotoNextClipResult 1;
    struct soap *soap;
};

class _ns1__GotoPreviousClip
{
public:
    struct soap *soap;
};

class _ns1__GotoPreviousClipResponse
{
public:
    unsigned int GotoPreviousClipResult 1;
    struct soap *soap;
};

class _ns1__Stop
{
public:
    struct soap *soap;
};

class _ns1__StopResponse
{
public:
    unsigned int StopResult 1;
    struct soap *soap;
};

class _ns1__EmergencyStop
{
public:
    struct soap *soap;
};

class _ns1__EmergencyStopResponse
{
public:
    // The member must carry its own operation's name. Copied as StopResult it would match no
    // element, and without strict validation the code would just keep its default of 0.
    unsigned int EmergencyStopResult 1;
    struct soap *soap;
};

