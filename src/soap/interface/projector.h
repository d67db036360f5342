// Storage, schedule, projector, automation and input records of the sms_1
// service and the request and response elements of their operations. Read by
// soapcpp2 only (imported by sms.h).
//
// Occurrence as in content.h. The PIDs of a live IP stream are single texts in
// an input clip and lists of texts in a detection status.

class ns1__StorageStatus;
class ns1__RAIDStatus;
class ns1__HDDStatus;
class ns1__FileSystemCheckStatus;
class ns1__ScheduledEventInformation;
class ns1__ScheduleStatus;
class ns1__ProjectorStatus;
class ns1__ProjectorLightOutputMode;
class ns1__GpioStatus;
class ns1__CueInformation;
class ns1__LiveIpStreamingDetectionSource;
class ns1__LiveIpStreamingDetectionStatus;
class ns1__InputClipInformation;
// Needs this early declaration because ns1__RAIDStatus points to it ahead of its definition; the
// same goes for ns1__ArrayOfBoolean and ns1__GpioStatus.
class ns1__ArrayOfHDDStatus;
class ns1__ArrayOfCueInformation;
class ns1__ArrayOfInputClipInformation;
class ns1__ArrayOfBoolean;

// The server's local content storage.
class ns1__StorageStatus
{
public:
    enum ns1__StorageState State 1;
    unsigned int Error 1;
    // For the share in use, multiply before dividing: 3000000000000 * 100 / 12000000000000 is 25,
    // while dividing the integers first gives 0. Test the total for zero.
    ULONG64 TotalSizeInBytes 1;
    ULONG64 UsedSizeInBytes 1;
    unsigned int RebuildProgression 1;
    struct soap *soap;
};

// The server's RAID.
class ns1__RAIDStatus
{
public:
    enum ns1__RAIDState State 1;
    // Concerns the RAID as a whole; the disks in HDDList carry an Error of their own.
    unsigned int Error 1;
    ns1__ArrayOfHDDStatus *HDDList 0;
    struct soap *soap;
};

// One disk of the RAID.
class ns1__HDDStatus
{
public:
    // The number to hand to _ns1__IdentifyHDDFromRAID, which takes the same signed type. Do not
    // use the position in HDDList for it, since nothing in the schema ties position to port.
    int PortNumber 1;
    // When false, the other fields still occur in the XML because they are required, so test this
    // before reading them as those of a disk.
    bool IsPresent 1;
    std::string SerialNumber 1;
    std::string Model 1;
    ULONG64 SizeInBytes 1;
    unsigned int Error 1;
    struct soap *soap;
};

// The state of the file-system check.
class ns1__FileSystemCheckStatus
{
public:
    enum ns1__FileSystemCheckState State 1;
    unsigned int Error 1;
    unsigned int ElapsedTimeInSeconds 1;
    std::string Output 1;
    // The same list of texts that _ns1__StartFileSystemCheck takes as options; null when the
    // element is absent.
    ns1__ArrayOfString *Options 0;
    struct soap *soap;
};

// The next scheduled event.
class ns1__ScheduledEventInformation
{
public:
    std::string Title 1;
    std::string Description 1;
    xsd__dateTime_ StartDate 1;
    // Seconds, while an input clip counts milliseconds: two hours are 7200 here and 7200000 there.
    ULONG64 DurationInSeconds 1;
    unsigned int ExecutionError 1;
    struct soap *soap;
};

// The state of the schedule.
class ns1__ScheduleStatus
{
public:
    unsigned int Error 1;
    std::string NextScheduleTitle 1;
    // Required, so a time is expected in the message even if there is nothing to announce; its
    // presence alone does not prove that a next schedule exists.
    xsd__dateTime_ NextScheduleStartTime 1;
    struct soap *soap;
};

// The state of the projector.
class ns1__ProjectorStatus
{
public:
    std::string IpAddress 1;
    enum ns1__ProjectorState State 1;
    std::string Vendor 1;
    std::string Model 1;
    unsigned int Error 1;
    bool IsLampOn 1;
    // True means closed, the same sense as closedElseOpen of _ns1__SetDowser, so the value can be
    // compared without negating it.
    bool IsDowserClosed 1;
    std::string ActiveMacro 1;
    std::string ActiveTestPattern 1;
    unsigned int LampRunTimeInSeconds 1;
    // Compare with the run time before subtracting, as both are unsigned. A lamp run for 3960000
    // seconds against a maximum of 3600000 would show 4294607296 seconds left instead of being
    // 360000 over.
    unsigned int LampMaximumRunTimeInSeconds 1;
    // Lets a caller find out whether the two sleep mode operations apply before sending one.
    bool IsSleepModeSupported 1;
    unsigned int MaximumResolutionWidthInPixel 1;
    unsigned int MaximumResolutionHeightInPixel 1;
    struct soap *soap;
};

// The light output mode of the projector.
class ns1__ProjectorLightOutputMode
{
public:
    bool IsCLOEnabled 1;
    // Sets how LampDimming is read: with true, 80 stands for 80 percent; with false, the number is
    // not a percentage. Never pass on or show one without the other.
    bool IsLampDimmingInPercent 1;
    unsigned int LampDimming 1;
    // Whole numbers only: 14 can be sent, 13.5 cannot.
    unsigned int TargetFootlambert 1;
    struct soap *soap;
};

// The states of the general-purpose inputs and outputs.
class ns1__GpioStatus
{
public:
    // Inputs and outputs are two separate lists, so the same position in both does not mean the
    // same line. Either pointer can be null.
    ns1__ArrayOfBoolean *InputStates 0;
    ns1__ArrayOfBoolean *OutputStates 0;
    struct soap *soap;
};

// One automation cue.
class ns1__CueInformation
{
public:
    std::string Title 1;
    std::string IconTag 1;
    std::string GroupTitle 1;
    // This flag and the next are independent, so a cue can be open to playlists and closed to
    // users, or the reverse. Filter on the one that fits the purpose.
    bool IsAvailableToShowPlaylist 1;
    bool IsAvailableToUser 1;
    ULONG64 ExpectedShowDurationInMilliseconds 1;
    std::string ShowTitle 1;
    ULONG64 RewindOffsetInMilliseconds 1;
    unsigned int Error 1;
    struct soap *soap;
};

// Where to look for a live IP stream.
class ns1__LiveIpStreamingDetectionSource
{
public:
    std::string SourceIpAddress 1;
    int SourcePort 1;
    std::string NetworkInterface 1;
    struct soap *soap;
};

// The state of a live IP stream detection.
class ns1__LiveIpStreamingDetectionStatus
{
public:
    bool IsRunning 1;
    std::string SourceIpAddress 1;
    int SourcePort 1;
    std::string NetworkInterface 1;
    // A detection can report several PIDs of a kind, while ns1__InputClipInformation holds one
    // text for each. To turn a result into a clip, one entry has to be picked per list, after a
    // test for null.
    ns1__ArrayOfString *VideoPID 0;
    ns1__ArrayOfString *AudioPID 0;
    ns1__ArrayOfString *TextPID 0;
    unsigned int Error 1;
    struct soap *soap;
};

// One input clip: an alternative-content input that a show can play.
class ns1__InputClipInformation
{
public:
    std::string Title 1;
    ULONG64 DurationInMilliseconds 1;
    std::string ContentKind 1;
    std::string ProjectorMacro 1;
    // Plain text, like inputType of _ns1__GetDefaultInputClip. The source and PID fields below are
    // required whatever the type, so they are sent even when empty.
    std::string InputType 1;
    std::string SourceIpAddress 1;
    int SourcePort 1;
    std::string NetworkInterface 1;
    std::string VideoPID 1;
    std::string AudioPID 1;
    std::string TextPID 1;
    // Signed, unlike the durations, so the sound can be shifted either way.
    int AudioDelayInMilliseconds 1;
    unsigned int Error 1;
    struct soap *soap;
};

class ns1__ArrayOfHDDStatus
{
public:
    std::vector<ns1__HDDStatus *> HDDStatus 0;
    struct soap *soap;
};

class ns1__ArrayOfCueInformation
{
public:
    std::vector<ns1__CueInformation *> CueInformation 0;
    struct soap *soap;
};

class ns1__ArrayOfInputClipInformation
{
public:
    std::vector<ns1__InputClipInformation *> InputClipInformation 0;
    struct soap *soap;
};

// The states of general-purpose inputs or outputs, one flag each.
class ns1__ArrayOfBoolean
{
public:
    // Position is the only thing that identifies a flag: in false, true, false the second line is
    // the one that is on. std::vector<bool> packs its values, so a bool pointer or bool reference
    // to an entry cannot be taken.
    std::vector<bool> boolean 0;
    struct soap *soap;
};

// Messages of the storage, schedule, projector, automation and input
// operations.

class _ns1__GetInputClipList
{
public:
    struct soap *soap;
};

class _ns1__GetInputClipListResponse
{
public:
    unsigned int GetInputClipListResult 1;
    ns1__ArrayOfInputClipInformation *list 0;
    struct soap *soap;
};

class _ns1__AddInputClip
{
public:
    // The same record that _ns1__GetDefaultInputClip returns, so a caller can start from the
    // default, change fields and send it back.
    ns1__InputClipInformation *clip 1;
    struct soap *soap;
};

class _ns1__AddInputClipResponse
{
public:
    unsigned int AddInputClipResult 1;
    struct soap *soap;
};

class _ns1__DeleteInputClip
{
public:
    // The title is the only handle on the clip in this message, as ns1__InputClipInformation has
    // no id field.
    std::string inputClipTitle 1;
    struct soap *soap;
};

class _ns1__DeleteInputClipResponse
{
public:
    unsigned int DeleteInputClipResult 1;
    struct soap *soap;
};

class _ns1__GetDefaultInputClip
{
public:
    std::string inputType 1;
    struct soap *soap;
};

class _ns1__GetDefaultInputClipResponse
{
public:
    unsigned int GetDefaultInputClipResult 1;
    ns1__InputClipInformation *defaultInputClip 1;
    struct soap *soap;
};

class _ns1__StartLiveIpStreamingDetection
{
public:
    ns1__LiveIpStreamingDetectionSource *source 1;
    struct soap *soap;
};

class _ns1__StartLiveIpStreamingDetectionResponse
{
public:
    // What was detected is not in this reply; it is read with
    // _ns1__GetLiveIpStreamingDetectionStatus, whose IsRunning tells whether detection still goes
    // on.
    unsigned int StartLiveIpStreamingDetectionResult 1;
    struct soap *soap;
};

class _ns1__GetLiveIpStreamingDetectionStatus
{
public:
    struct soap *soap;
};

class _ns1__GetLiveIpStreamingDetectionStatusResponse
{
public:
    unsigned int GetLiveIpStreamingDetectionStatusResult 1;
    ns1__LiveIpStreamingDetectionStatus *status 1;
    struct soap *soap;
};

class _ns1__GetCueList
{
public:
    struct soap *soap;
};

class _ns1__GetCueListResponse
{
public:
    unsigned int GetCueListResult 1;
    ns1__ArrayOfCueInformation *list 0;
    struct soap *soap;
};

class _ns1__TriggerCue
{
public:
    std::string id 1;
    struct soap *soap;
};

class _ns1__TriggerCueResponse
{
public:
    unsigned int TriggerCueResult 1;
    struct soap *soap;
};

class _ns1__GetGpioStatus
{
public:
    struct soap *soap;
};

class _ns1__GetGpioStatusResponse
{
public:
    unsigned int GetGpioStatusResult 1;
    ns1__GpioStatus *gpioStatus 1;
    struct soap *soap;
};

class _ns1__SetGpo
{
public:
    // Signed, so a negative index passes schema validation and has to be rejected by the receiver.
    int outputIndex 1;
    // True is up and false is down; the name puts the meaning of true first, as do onElseOff,
    // closedElseOpen and turnLedOnElseOff.
    bool upElseDown 1;
    unsigned int pulseDurationInMilliseconds 1;
    struct soap *soap;
};

class _ns1__SetGpoResponse
{
public:
    unsigned int SetGpoResult 1;
    struct soap *soap;
};

class _ns1__GetProjectorStatus
{
public:
    struct soap *soap;
};

class _ns1__GetProjectorStatusResponse
{
public:
    unsigned int GetProjectorStatusResult 1;
    ns1__ProjectorStatus *status 1;
    struct soap *soap;
};

class _ns1__TurnLamp
{
public:
    bool onElseOff 1;
    struct soap *soap;
};

class _ns1__TurnLampResponse
{
public:
    unsigned int TurnLampResult 1;
    struct soap *soap;
};

class _ns1__SetDowser
{
public:
    bool closedElseOpen 1;
    struct soap *soap;
};

class _ns1__SetDowserResponse
{
public:
    unsigned int SetDowserResult 1;
    struct soap *soap;
};

class _ns1__GetProjectorMacros
{
public:
    struct soap *soap;
};

class _ns1__GetProjectorMacrosResponse
{
public:
    unsigned int GetProjectorMacrosResult 1;
    // Names only. An entry is what _ns1__ActivateProjectorMacro takes as macroName.
    ns1__ArrayOfString *list 0;
    struct soap *soap;
};

// Has the same shape as _ns1__GetProjectorMacros but stays a class of its own, since the element
// name alone tells the two requests apart.
class _ns1__GetAllProjectorMacros
{
public:
    struct soap *soap;
};

class _ns1__GetAllProjectorMacrosResponse
{
public:
    unsigned int GetAllProjectorMacrosResult 1;
    ns1__ArrayOfString *list 0;
    struct soap *soap;
};

class _ns1__ActivateProjectorMacro
{
public:
    std::string macroName 1;
    struct soap *soap;
};

class _ns1__ActivateProjectorMacroResponse
{
public:
    unsigned int ActivateProjectorMacroResult 1;
    struct soap *soap;
};

class _ns1__GetProjectorTestPatterns
{
public:
    struct soap *soap;
};

class _ns1__GetProjectorTestPatternsResponse
{
public:
    unsigned int GetProjectorTestPatternsResult 1;
    // An entry is what _ns1__ActivateProjectorTestPattern takes as testPatternName.
    ns1__ArrayOfString *list 0;
    struct soap *soap;
};

class _ns1__ActivateProjectorTestPattern
{
public:
    std::string testPatternName 1;
    struct soap *soap;
};

class _ns1__ActivateProjectorTestPatternResponse
{
public:
    unsigned int ActivateProjectorTestPatternResult 1;
    struct soap *soap;
};

class _ns1__GetProjectorLensInformation
{
public:
    struct soap *soap;
};

class _ns1__GetProjectorLensInformationResponse
{
public:
    unsigned int GetProjectorLensInformationResult 1;
    std::string identifier 1;
    std::string description 1;
    struct soap *soap;
};

class _ns1__ControlProjectorLens
{
public:
    // An enum, so an operation is one of a fixed set of names, unlike macros and test patterns,
    // which are free text.
    enum ns1__ProjectorLensOperation operation 1;
    struct soap *soap;
};

class _ns1__ControlProjectorLensResponse
{
public:
    unsigned int ControlProjectorLensResult 1;
    struct soap *soap;
};

class _ns1__GetProjectorLightOutputMode
{
public:
    struct soap *soap;
};

class _ns1__GetProjectorLightOutputModeResponse
{
public:
    unsigned int GetProjectorLightOutputModeResult 1;
    ns1__ProjectorLightOutputMode *lightOutputMode 1;
    struct soap *soap;
};

class _ns1__SetProjectorLightOutputMode
{
public:
    // The mode is sent as a whole. To change one field, read the mode first, alter that field and
    // send the record back; a fresh record would send 0 or false for the rest.
    ns1__ProjectorLightOutputMode *lightOutputMode 1;
    struct soap *soap;
};

class _ns1__SetProjectorLightOutputModeResponse
{
public:
    unsigned int SetProjectorLightOutputModeResult 1;
    struct soap *soap;
};

class _ns1__SetProjectorInSleepMode
{
public:
    struct soap *soap;
};

class _ns1__SetProjectorInSleepModeResponse
{
public:
    unsigned int SetProjectorInSleepModeResult 1;
    struct soap *soap;
};

class _ns1__SetProjectorOutOfSleepMode
{
public:
    struct soap *soap;
};

class _ns1__SetProjectorOutOfSleepModeResponse
{
public:
    unsigned int SetProjectorOutOfSleepModeResult 1;
    struct soap *soap;
};

class _ns1__GetScheduleStatus
{
public:
    struct soap *soap;
};

class _ns1__GetScheduleStatusResponse
{
public:
    unsigned int GetScheduleStatusResult 1;
    ns1__ScheduleStatus *status 1;
    struct soap *soap;
};

class _ns1__GetNextScheduledEventInformation
{
public:
    struct soap *soap;
};

class _ns1__GetNextScheduledEventInformationResponse
{
public:
    unsigned int GetNextScheduledEventInformationResult 1;
    // Test for null before use: the occurrence of 1 does not keep a pointer from being null in
    // C++.
    ns1__ScheduledEventInformation *nextSchedule 1;
    struct soap *soap;
};

class _ns1__GetSchedule
{
public:
    // The period applies to reading only; _ns1__UpdateSchedule sends a document without dates
    // beside it.
    xsd__dateTime_ startDate 1;
    xsd__dateTime_ endDate 1;
    struct soap *soap;
};

class _ns1__GetScheduleResponse
{
public:
    unsigned int GetScheduleResult 1;
    // The schedule is one text, not a list of ns1__ScheduledEventInformation, so its inner form is
    // not checked by the schema.
    std::string data 1;
    struct soap *soap;
};

class _ns1__UpdateSchedule
{
public:
    std::string data 1;
    struct soap *soap;
};

class _ns1__UpdateScheduleResponse
{
public:
    unsigned int UpdateScheduleResult 1;
    struct soap *soap;
};

class _ns1__GetStorageStatus
{
public:
    struct soap *soap;
};

class _ns1__GetStorageStatusResponse
{
public:
    unsigned int GetStorageStatusResult 1;
    ns1__StorageStatus *status 1;
    struct soap *soap;
};

class _ns1__ConfigureRAID
{
public:
    // No argument goes with the request, so the caller cannot choose a layout through it.
    struct soap *soap;
};

class _ns1__ConfigureRAIDResponse
{
public:
    unsigned int ConfigureRAIDResult 1;
    struct soap *soap;
};

class _ns1__GetRAIDStatus
{
public:
    struct soap *soap;
};

class _ns1__GetRAIDStatusResponse
{
public:
    unsigned int GetRAIDStatusResult 1;
    ns1__RAIDStatus *status 1;
    struct soap *soap;
};

class _ns1__IdentifyHDDFromRAID
{
public:
    int portNumber 1;
    // The request both lights and clears the LED, so a caller that sends true has to send false
    // for the same port to turn it off.
    bool turnLedOnElseOff 1;
    struct soap *soap;
};

class _ns1__IdentifyHDDFromRAIDResponse
{
public:
    unsigned int IdentifyHDDFromRAIDResult 1;
    struct soap *soap;
};

class _ns1__GetFileSystemCheckStatus
{
public:
    struct soap *soap;
};

class _ns1__GetFileSystemCheckStatusResponse
{
public:
    unsigned int GetFileSystemCheckStatusResult 1;
    ns1__FileSystemCheckStatus *status 1;
    struct soap *soap;
};

class _ns1__GetFileSystemCheckOptions
{
public:
    struct soap *soap;
};

class _ns1__GetFileSystemCheckOptionsResponse
{
public:
    unsigned int GetFileSystemCheckOptionsResult 1;
    // Read these first: the entries are the texts to choose from for _ns1__StartFileSystemCheck.
    ns1__ArrayOfString *supportedOptions 0;
    struct soap *soap;
};

class _ns1__StartFileSystemCheck
{
public:
    // May be left out, so a receiver has to treat a null list like one without entries.
    ns1__ArrayOfString *options 0;
    struct soap *soap;
};

class _ns1__StartFileSystemCheckResponse
{
public:
    // The result of the start request. Elapsed time, output and the error of the check are read
    // with _ns1__GetFileSystemCheckStatus.
    unsigned int StartFileSystemCheckResult 1;
    struct soap *soap;
};

class _ns1__CancelFileSystemCheck
{
public:
    // Names no check, as the status request does not either: the messages have room for one check
    // at a time.
    struct soap *soap;
};

class _ns1__CancelFileSystemCheckResponse
{
public:
    unsigned int CancelFileSystemCheckResult 1;
    struct soap *soap;
};

