// Shared types of the sms_1 service: the enumerations, the guid type and the
// generic arrays of plain items. Read by soapcpp2 only (imported by sms.h).
//
// Enumerators carry their enumeration's name as prefix because several
// enumerations share value names; soapcpp2 strips the prefix on the wire, and
// writes an underscore of a wire name as "_USCORE". The wire spellings are
// the server's own and are kept exactly, odd ones included.

// The .NET guid type: a GUID in its text form, carried as a plain string.
typedef std::string ns2__guid;

// The dates of every message (a time_t). Their (de)serialisers are the
// console's own (SoapDateTime.cpp): a date without a zone is read at the
// server's offset, every date is written in UTC with "Z". The trailing
// underscore keeps the XML type xsd:dateTime.
extern typedef time_t xsd__dateTime_;

// A later server may add values to the states and encoding of the content
// records. These enumerations are declared for C++ in
// SoapLenientEnumerations.h, with a member Unrecognised outside the schema's
// values ("volatile": not declared again in soapStub.h); the schema and the
// strict converters soap_s2ns1__X still come from the declarations below.
// Answers' elements have the type ns1__X_ (same XML type ns1:X), whose
// (de)serialisers are the console's own (SoapLenientEnumerations.cpp): an
// unknown value is read as ns1__X__Unrecognised, which is never written.
#include "SoapLenientEnumerations.h"

volatile enum ns1__ContentState
{
    ns1__ContentState__Idle,
    ns1__ContentState__SelectedInPlayer,
    ns1__ContentState__BeingIngested,
    ns1__ContentState__BeingChecked,
    ns1__ContentState__Deleted
};
extern typedef enum ns1__ContentState ns1__ContentState_;

enum ns1__FileSystemCheckState
{
    ns1__FileSystemCheckState__None,
    ns1__FileSystemCheckState__Running,
    ns1__FileSystemCheckState__Completed,
    ns1__FileSystemCheckState__Failed
};

enum ns1__FileSystemState
{
    ns1__FileSystemState__Disabled,
    ns1__FileSystemState__NotAvailable,
    ns1__FileSystemState__Ready,
    ns1__FileSystemState__FileSystemCheckRunning,
    ns1__FileSystemState__DatabaseUpdateRunning
};

enum ns1__IngestJobState
{
    ns1__IngestJobState__Pending,
    ns1__IngestJobState__Running,
    ns1__IngestJobState__Completed,
    ns1__IngestJobState__Failed,
    ns1__IngestJobState__Canceled,
    ns1__IngestJobState__Blocked,
    ns1__IngestJobState__None
};

volatile enum ns1__IntegrityState
{
    ns1__IntegrityState__NotChecked,
    ns1__IntegrityState__Valid,
    ns1__IntegrityState__Corrupted,
    ns1__IntegrityState__Incomplete
};
extern typedef enum ns1__IntegrityState ns1__IntegrityState_;

enum ns1__ItemType
{
    ns1__ItemType__Unknown,
    ns1__ItemType__Show,
    ns1__ItemType__CPL,
    ns1__ItemType__KDM
};

volatile enum ns1__MainPictureEncodingType
{
    ns1__MainPictureEncodingType__Unknown,
    ns1__MainPictureEncodingType__Mpeg2,
    ns1__MainPictureEncodingType__Jpeg2000,
    ns1__MainPictureEncodingType__Jpeg2000_USCOREStereoscopic
};
extern typedef enum ns1__MainPictureEncodingType ns1__MainPictureEncodingType_;

enum ns1__MainState
{
    ns1__MainState__Valid,
    ns1__MainState__MaintenanceRequired,
    ns1__MainState__Warning,
    ns1__MainState__Error,
    ns1__MainState__ShuttingDown,
    ns1__MainState__UpdateInProgress
};

enum ns1__ParsingState
{
    ns1__ParsingState__Idle,
    ns1__ParsingState__ScanInProgress,
    ns1__ParsingState__UpdateInprogress,
    ns1__ParsingState__Completed,
    ns1__ParsingState__Interrupted
};

enum ns1__PlayerMode
{
    ns1__PlayerMode__Manual,
    ns1__PlayerMode__Scheduled,
    ns1__PlayerMode__ManualRepeat
};

enum ns1__PlayerMode2
{
    ns1__PlayerMode2__Manual,
    ns1__PlayerMode2__Scheduled,
    ns1__PlayerMode2__ManualRepeat,
    ns1__PlayerMode2__Slave
};

enum ns1__PlayerState
{
    ns1__PlayerState__Cleared,
    ns1__PlayerState__RecoveryPending,
    ns1__PlayerState__RecoveryInProgress,
    ns1__PlayerState__SelectionInProgress,
    ns1__PlayerState__Stopped,
    ns1__PlayerState__Playing,
    ns1__PlayerState__Paused,
    ns1__PlayerState__Positioning,
    ns1__PlayerState__PreparingToPlay,
    ns1__PlayerState__PreparingToStop,
    ns1__PlayerState__PreparingToPause,
    ns1__PlayerState__PreparingToResume,
    ns1__PlayerState__PreparingToClear
};

enum ns1__ProjectorLensOperation
{
    ns1__ProjectorLensOperation__ShiftLeft,
    ns1__ProjectorLensOperation__ShiftRight,
    ns1__ProjectorLensOperation__ShiftUp,
    ns1__ProjectorLensOperation__ShiftDown,
    ns1__ProjectorLensOperation__ZoomIn,
    ns1__ProjectorLensOperation__ZoomOut,
    ns1__ProjectorLensOperation__FocusNear,
    ns1__ProjectorLensOperation__FocusFar
};

enum ns1__ProjectorState
{
    ns1__ProjectorState__NotConnected,
    ns1__ProjectorState__Connected,
    ns1__ProjectorState__Warning,
    ns1__ProjectorState__Error,
    ns1__ProjectorState__MaintenanceRequired
};

enum ns1__RAIDState
{
    ns1__RAIDState__NotConfigured,
    ns1__RAIDState__ConfigurationInProgress,
    ns1__RAIDState__Online,
    ns1__RAIDState__InError
};

enum ns1__SecureLogExportState
{
    ns1__SecureLogExportState__None,
    ns1__SecureLogExportState__Running,
    ns1__SecureLogExportState__Completed,
    ns1__SecureLogExportState__Failed,
    ns1__SecureLogExportState__Canceled
};

enum ns1__SpecialClipType
{
    ns1__SpecialClipType__Unknown,
    ns1__SpecialClipType__Black,
    ns1__SpecialClipType__Placeholder
};

enum ns1__StorageState
{
    ns1__StorageState__NotConnected,
    ns1__StorageState__Healthy,
    ns1__StorageState__Degraded,
    ns1__StorageState__Rebuilding,
    ns1__StorageState__Warning,
    ns1__StorageState__Error
};

enum ns1__SystemLogExportState
{
    ns1__SystemLogExportState__None,
    ns1__SystemLogExportState__Running,
    ns1__SystemLogExportState__Completed,
    ns1__SystemLogExportState__Failed,
    ns1__SystemLogExportState__Canceled
};

enum ns1__TestSettingsState
{
    ns1__TestSettingsState__Idle,
    ns1__TestSettingsState__Running,
    ns1__TestSettingsState__Successful,
    ns1__TestSettingsState__Warning,
    ns1__TestSettingsState__Error
};

enum ns1__UserRole
{
    ns1__UserRole__Anonymous,
    ns1__UserRole__Monitoring,
    ns1__UserRole__Projection,
    ns1__UserRole__ShowManager,
    ns1__UserRole__Administrator
};

// Generic arrays. The string item is "one or more" in the schema, the number
// items "zero or more"; only strict validation (never used) checks that.
class ns1__ArrayOfString
{
public:
    std::vector<std::string> string 1;
    struct soap *soap;
};

class ns1__ArrayOfInt
{
public:
    std::vector<int> int_ 0;
    struct soap *soap;
};

class ns1__ArrayOfUnsignedInt
{
public:
    std::vector<unsigned int> unsignedInt 0;
    struct soap *soap;
};
