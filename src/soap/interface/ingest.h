// Ingest, external storage and system records of the sms_1 service and the
// request and response elements of their operations. Read by soapcpp2 only
// (imported by sms.h).
//
// Occurrence as in content.h. The Error of a certificate is a text, unlike
// every other Error of the service.

class ns1__SystemLogExportStatus;
class ns1__TestSettingsStatus;
class ns1__SecureLogExportStatus;
class ns1__CertificateInformation;
class ns1__IngestJobToAdd;
class ns1__IngestJobStatus;
class ns1__ExternalStorageInformation;
class ns1__ParsingOptions;
class ns1__ParsingReport;
class ns1__ParsingStatus;
class ns1__ArrayOfCertificateInformation;
class ns1__ArrayOfIngestJobToAdd;
class ns1__ArrayOfIngestJobStatus;
class ns1__ArrayOfExternalStorageInformation;

// The state of the export of the system log.
class ns1__SystemLogExportStatus
{
public:
    // The trailing number is the smallest number of times the element may occur: 1 makes it
    // required, 0 lets it be left out. Member names are the element names on the wire and are
    // written in declaration order, so renaming or moving one changes the message.
    enum ns1__SystemLogExportState State 1;
    unsigned int Error 1;
    unsigned int DocumentCount 1;
    // The gSOAP context the object belongs to. The runtime sets it, and soapcpp2 makes no XML
    // element of it.
    struct soap *soap;
};

// The state of the test of a settings document.
class ns1__TestSettingsStatus
{
public:
    enum ns1__TestSettingsState State 1;
    unsigned int Error 1;
    std::string TextOutput 1;
    struct soap *soap;
};

// The state of the export of the secure log.
class ns1__SecureLogExportStatus
{
public:
    enum ns1__SecureLogExportState State 1;
    unsigned int Error 1;
    // The request _ns1__ExportSecureLog names its bounds startDate and endDate, so code that
    // compares the two has to map the names.
    xsd__dateTime_ StartTime 1;
    xsd__dateTime_ EndTime 1;
    unsigned int DocumentCount 1;
    struct soap *soap;
};

// One certificate that the server hands out; its error is a text.
class ns1__CertificateInformation
{
public:
    std::string Kind 1;
    std::string Id 1;
    // Compare it as a string; code written for the numeric Error of the other records cannot take
    // it.
    std::string Error 1;
    struct soap *soap;
};

// One ingest job to queue: an item found on an external storage.
class ns1__IngestJobToAdd
{
public:
    std::string Id 1;
    std::string Title 1;
    // The job names its storage by URL and the item by ItemId. It holds no pointer to an
    // ns1__ExternalStorageInformation, so the record stands on its own.
    std::string ExternalStorageUrl 1;
    std::string ItemId 1;
    enum ns1__ItemType ItemType 1;
    struct soap *soap;
};

// One ingest job of the server's job list.
class ns1__IngestJobStatus
{
public:
    enum ns1__IngestJobState State 1;
    std::string Id 1;
    std::string Title 1;
    std::string ExternalStorageUrl 1;
    std::string ItemId 1;
    enum ns1__ItemType ItemType 1;
    std::string Issuer 1;
    xsd__dateTime_ IssueDate 1;
    xsd__dateTime_ StartDate 1;
    xsd__dateTime_ EndDate 1;
    // The bytes done are the total minus the remainder: 100000000000 less 25000000000 is
    // 75000000000, or 75 percent. Both are unsigned, so a remainder above the total would wrap to
    // a huge number; compare before subtracting, and test the total for zero before dividing.
    ULONG64 IngestRemainingSizeInBytes 1;
    ULONG64 IngestTotalSizeInBytes 1;
    // The time left is the remainder divided by this: 25000000000 bytes at 100000000 per second
    // take 250 seconds. A speed of zero has to be caught first.
    ULONG64 TransferSpeedInBytesPerSecond 1;
    unsigned int Error 1;
    struct soap *soap;
};

// One external storage, a source of content to ingest.
class ns1__ExternalStorageInformation
{
public:
    std::string Url 1;
    std::string Name 1;
    bool IsConnected 1;
    bool IsBeingParsed 1;
    // A 32-bit count would end at 4294967295 bytes, a little under 4.3 GB, hence the 64-bit type.
    ULONG64 TotalSizeInBytes 1;
    ULONG64 UsedSizeInBytes 1;
    struct soap *soap;
};

// How an external storage is parsed.
class ns1__ParsingOptions
{
public:
    // A field left at gSOAP's default goes out as 0 or false, not as absent, so the caller has to
    // set all three on purpose.
    unsigned int MaximumFolderDepth 1;
    bool AreMxfFilesParsed 1;
    bool AreAssetmapSubFoldersParsed 1;
    struct soap *soap;
};

// The summary of the parse of an external storage.
class ns1__ParsingReport
{
public:
    enum ns1__ParsingState State 1;
    unsigned int TotalFileCount 1;
    unsigned int ProcessedFileCount 1;
    unsigned int Error 1;
    // Counts only. The items themselves come page by page through _ns1__GetParsedCplListPage and
    // its Kdm and Show counterparts, or whole in the lists of ns1__ParsingStatus.
    unsigned int CplCount 1;
    unsigned int KdmCount 1;
    unsigned int ShowCount 1;
    // Occurrence 1 is a rule for the XML, not for C++: in an object built by hand the pointer can
    // still be null, so test it before use.
    ns1__ParsingOptions *Options 1;
    struct soap *soap;
};

// The progress of the parse of an external storage, with what it found so far.
class ns1__ParsingStatus
{
public:
    enum ns1__ParsingState State 1;
    // Progress is processed over total: 50 of 200 files is 25 percent. Test the total for zero
    // before dividing.
    unsigned int TotalFileCount 1;
    unsigned int ProcessedFileCount 1;
    unsigned int Error 1;
    // The three lists are null when their elements are absent, so test the pointer before touching
    // the vector inside. They make this record grow with what was found, while ns1__ParsingReport
    // keeps its size.
    ns1__ArrayOfShowInformation *ShowList 0;
    ns1__ArrayOfCplInformation *CplList 0;
    ns1__ArrayOfKdmInformation *KdmList 0;
    struct soap *soap;
};

// The wrapper gives the list an element of its own, so a list can be empty in two ways: the
// pointer to the wrapper is null, or the vector in it has no entries. Readers have to accept both.
class ns1__ArrayOfCertificateInformation
{
public:
    // Entries read from a message are allocated in the gSOAP context and go with soap_destroy. Do
    // not delete them one by one or keep the pointers beyond that call.
    std::vector<ns1__CertificateInformation *> CertificateInformation 0;
    struct soap *soap;
};

class ns1__ArrayOfIngestJobToAdd
{
public:
    std::vector<ns1__IngestJobToAdd *> IngestJobToAdd 0;
    struct soap *soap;
};

class ns1__ArrayOfIngestJobStatus
{
public:
    // The member can bear the name of its record because the class has the ns1__ prefix, which
    // binds the namespace and is not part of the XML name.
    std::vector<ns1__IngestJobStatus *> IngestJobStatus 0;
    struct soap *soap;
};

class ns1__ArrayOfExternalStorageInformation
{
public:
    std::vector<ns1__ExternalStorageInformation *> ExternalStorageInformation 0;
    struct soap *soap;
};

// Messages of the ingest, external storage and system operations.

class _ns1__GetExternalStorageList
{
public:
    // An operation without arguments still needs its class, because the element name in the SOAP
    // body tells which operation is meant.
    struct soap *soap;
};

// The leading underscore makes soapcpp2 take the class as the schema element itself and not as a
// named type that other elements could use.
class _ns1__GetExternalStorageListResponse
{
public:
    unsigned int GetExternalStorageListResult 1;
    ns1__ArrayOfExternalStorageInformation *list 0;
    struct soap *soap;
};

class _ns1__ParseExternalStorage
{
public:
    std::string url 1;
    ns1__ParsingOptions *options 1;
    struct soap *soap;
};

class _ns1__ParseExternalStorageResponse
{
public:
    // The reply tells nothing about the parse but this result. State and findings are fetched by
    // the same url with _ns1__GetExternalStorageParsingStatus or _ns1__GetParsingReport.
    unsigned int ParseExternalStorageResult 1;
    struct soap *soap;
};

class _ns1__GetExternalStorageParsingStatus
{
public:
    std::string url 1;
    struct soap *soap;
};

class _ns1__GetExternalStorageParsingStatusResponse
{
public:
    // The result of this call, apart from status->Error, which belongs to the parse. A caller has
    // to look at both.
    unsigned int GetExternalStorageParsingStatusResult 1;
    ns1__ParsingStatus *status 1;
    struct soap *soap;
};

class _ns1__GetParsingReport
{
public:
    std::string url 1;
    struct soap *soap;
};

class _ns1__GetParsingReportResponse
{
public:
    unsigned int GetParsingReportResult 1;
    ns1__ParsingReport *report 1;
    struct soap *soap;
};

class _ns1__GetParsedCplListPage
{
public:
    std::string url 1;
    // With 25 items a page, the third page starts 50 items after the first. The count is an upper
    // limit, so a page can be shorter, and the reply carries no total; CplCount of
    // ns1__ParsingReport is the figure to page against.
    unsigned int firstItemIndex 1;
    unsigned int maximumItemCount 1;
    struct soap *soap;
};

class _ns1__GetParsedCplListPageResponse
{
public:
    unsigned int GetParsedCplListPageResult 1;
    ns1__ArrayOfCplInformation *cplListPage 0;
    struct soap *soap;
};

class _ns1__GetParsedKdmListPage
{
public:
    std::string url 1;
    unsigned int firstItemIndex 1;
    unsigned int maximumItemCount 1;
    struct soap *soap;
};

class _ns1__GetParsedKdmListPageResponse
{
public:
    unsigned int GetParsedKdmListPageResult 1;
    ns1__ArrayOfKdmInformation *kdmListPage 0;
    struct soap *soap;
};

class _ns1__GetParsedShowListPage
{
public:
    std::string url 1;
    unsigned int firstItemIndex 1;
    unsigned int maximumItemCount 1;
    struct soap *soap;
};

class _ns1__GetParsedShowListPageResponse
{
public:
    unsigned int GetParsedShowListPageResult 1;
    ns1__ArrayOfShowInformation *showListPage 0;
    struct soap *soap;
};

class _ns1__StopExternalStorageParsing
{
public:
    std::string url 1;
    struct soap *soap;
};

class _ns1__StopExternalStorageParsingResponse
{
public:
    unsigned int StopExternalStorageParsingResult 1;
    struct soap *soap;
};

class _ns1__GetExternalStorageItem
{
public:
    std::string url 1;
    std::string id 1;
    struct soap *soap;
};

class _ns1__GetExternalStorageItemResponse
{
public:
    unsigned int GetExternalStorageItemResult 1;
    // Declared as text and not as a base64 type, so it travels as escaped characters. XML 1.0
    // cannot express a NUL byte, for one, so raw binary does not fit here.
    std::string data 1;
    struct soap *soap;
};

class _ns1__ReleaseExternalStorage
{
public:
    std::string url 1;
    struct soap *soap;
};

class _ns1__ReleaseExternalStorageResponse
{
public:
    unsigned int ReleaseExternalStorageResult 1;
    struct soap *soap;
};

class _ns1__GetIngestJobList
{
public:
    struct soap *soap;
};

class _ns1__GetIngestJobListResponse
{
public:
    unsigned int GetIngestJobListResult 1;
    ns1__ArrayOfIngestJobStatus *list 0;
    struct soap *soap;
};

class _ns1__ClearIngestJobHistory
{
public:
    struct soap *soap;
};

class _ns1__ClearIngestJobHistoryResponse
{
public:
    unsigned int ClearIngestJobHistoryResult 1;
    struct soap *soap;
};

class _ns1__AddIngestJobs
{
public:
    // The batch may be left out, unlike the single job of _ns1__AddIngestJob, so a receiver has to
    // handle a null list.
    ns1__ArrayOfIngestJobToAdd *jobList 0;
    struct soap *soap;
};

class _ns1__AddIngestJobsResponse
{
public:
    unsigned int AddIngestJobsResult 1;
    struct soap *soap;
};

class _ns1__AddIngestJob
{
public:
    ns1__IngestJobToAdd *jobToAdd 1;
    struct soap *soap;
};

class _ns1__AddIngestJobResponse
{
public:
    unsigned int AddIngestJobResult 1;
    // Only the single form returns an id. After a batch the reply names no job, and the ids have
    // to be read with _ns1__GetIngestJobList.
    std::string jobId 1;
    struct soap *soap;
};

class _ns1__AbortIngestJobs
{
public:
    ns1__ArrayOfString *jobIdList 0;
    struct soap *soap;
};

class _ns1__AbortIngestJobsResponse
{
public:
    unsigned int AbortIngestJobsResult 1;
    struct soap *soap;
};

class _ns1__SwitchToIngestJob
{
public:
    std::string jobId 1;
    struct soap *soap;
};

class _ns1__SwitchToIngestJobResponse
{
public:
    unsigned int SwitchToIngestJobResult 1;
    struct soap *soap;
};

class _ns1__BlockIngest
{
public:
    struct soap *soap;
};

class _ns1__BlockIngestResponse
{
public:
    unsigned int BlockIngestResult 1;
    struct soap *soap;
};

class _ns1__UnblockIngest
{
public:
    struct soap *soap;
};

class _ns1__UnblockIngestResponse
{
public:
    unsigned int UnblockIngestResult 1;
    struct soap *soap;
};

class _ns1__GetCertificateList
{
public:
    struct soap *soap;
};

class _ns1__GetCertificateListResponse
{
public:
    unsigned int GetCertificateListResult 1;
    ns1__ArrayOfCertificateInformation *list 0;
    struct soap *soap;
};

class _ns1__GetCertificate
{
public:
    // The certificate is asked for by kind, not by Id; ns1__CertificateInformation carries both.
    std::string certificateKind 1;
    struct soap *soap;
};

class _ns1__GetCertificateResponse
{
public:
    unsigned int GetCertificateResult 1;
    std::string certificate 1;
    struct soap *soap;
};

class _ns1__GetSecureTime
{
public:
    struct soap *soap;
};

class _ns1__GetSecureTimeResponse
{
public:
    unsigned int GetSecureTimeResult 1;
    xsd__dateTime_ time 1;
    // The bounds are signed, like adjustmentInSeconds of _ns1__AdjustSecureTime, so the range can
    // reach to both sides of zero. With bounds of -20 and 15, an adjustment of 10 lies inside and
    // one of -30 outside.
    int adjustmentLowBound 1;
    int adjustmentHighBound 1;
    struct soap *soap;
};

class _ns1__AdjustSecureTime
{
public:
    int adjustmentInSeconds 1;
    struct soap *soap;
};

class _ns1__AdjustSecureTimeResponse
{
public:
    unsigned int AdjustSecureTimeResult 1;
    struct soap *soap;
};

class _ns1__PingSecureTime
{
public:
    struct soap *soap;
};

class _ns1__PingSecureTimeResponse
{
public:
    unsigned int PingSecureTimeResult 1;
    // With the caller's own send and arrival times, these two give the clock offset without the
    // time spent in the server. Sent at 100, received at 111, answered at 112, back at 103: the
    // offset is ((111 - 100) + (112 - 103)) / 2 = 10. The request carries no time, so the caller
    // has to note its own.
    xsd__dateTime_ receiveTime 1;
    xsd__dateTime_ sendTime 1;
    struct soap *soap;
};

class _ns1__SynchronizeSlaveFM
{
public:
    unsigned int fmID 1;
    // Signed, so the offset can point either way. The name gives no unit, unlike
    // adjustmentInSeconds above.
    int fmTimeStampOffset 1;
    struct soap *soap;
};

class _ns1__SynchronizeSlaveFMResponse
{
public:
    unsigned int SynchronizeSlaveFMResult 1;
    struct soap *soap;
};

class _ns1__ExportSecureLog
{
public:
    xsd__dateTime_ startDate 1;
    xsd__dateTime_ endDate 1;
    struct soap *soap;
};

class _ns1__ExportSecureLogResponse
{
public:
    // State and DocumentCount of the export are not in this reply; they are read with
    // _ns1__GetSecureLogExportStatus.
    unsigned int ExportSecureLogResult 1;
    struct soap *soap;
};

class _ns1__GetSecureLogExportStatus
{
public:
    struct soap *soap;
};

class _ns1__GetSecureLogExportStatusResponse
{
public:
    unsigned int GetSecureLogExportStatusResult 1;
    ns1__SecureLogExportStatus *status 1;
    struct soap *soap;
};

class _ns1__GetSettings
{
public:
    // Free text and not an enum, so a misspelt part passes schema validation and is left to the
    // receiver to reject.
    std::string settingsPart 1;
    struct soap *soap;
};

class _ns1__GetSettingsResponse
{
public:
    unsigned int GetSettingsResult 1;
    // A document in a string is sent as escaped text, not as nested elements, and is restored on
    // reading. Escaping it beforehand would escape it twice.
    std::string data 1;
    struct soap *soap;
};

class _ns1__UpdateSettings
{
public:
    std::string data 1;
    struct soap *soap;
};

class _ns1__UpdateSettingsResponse
{
public:
    unsigned int UpdateSettingsResult 1;
    struct soap *soap;
};

class _ns1__TestSettings
{
public:
    std::string data 1;
    struct soap *soap;
};

class _ns1__TestSettingsResponse
{
public:
    // The text and state of the test come separately, through _ns1__GetTestSettingsStatus.
    unsigned int TestSettingsResult 1;
    struct soap *soap;
};

class _ns1__GetTestSettingsStatus
{
public:
    struct soap *soap;
};

class _ns1__GetTestSettingsStatusResponse
{
public:
    unsigned int GetTestSettingsStatusResult 1;
    ns1__TestSettingsStatus *status 1;
    struct soap *soap;
};

class _ns1__RestoreFactorySettings
{
public:
    struct soap *soap;
};

class _ns1__RestoreFactorySettingsResponse
{
public:
    unsigned int RestoreFactorySettingsResult 1;
    struct soap *soap;
};

class _ns1__RestorePartialFactorySettings
{
public:
    // Selects by the same field name as _ns1__GetSettings; _ns1__RestoreFactorySettings has no
    // such choice.
    std::string settingsPart 1;
    struct soap *soap;
};

class _ns1__RestorePartialFactorySettingsResponse
{
public:
    unsigned int RestorePartialFactorySettingsResult 1;
    struct soap *soap;
};

class _ns1__GetSettingsDefinition
{
public:
    struct soap *soap;
};

class _ns1__GetSettingsDefinitionResponse
{
public:
    unsigned int GetSettingsDefinitionResult 1;
    std::string data 1;
    struct soap *soap;
};

class _ns1__UploadSettingsDefinition
{
public:
    std::string data 1;
    struct soap *soap;
};

class _ns1__UploadSettingsDefinitionResponse
{
public:
    unsigned int UploadSettingsDefinitionResult 1;
    struct soap *soap;
};

class _ns1__RestoreFactoryWebApp
{
public:
    struct soap *soap;
};

class _ns1__RestoreFactoryWebAppResponse
{
public:
    unsigned int RestoreFactoryWebAppResult 1;
    struct soap *soap;
};

class _ns1__GetErrorMessageMap
{
public:
    struct soap *soap;
};

class _ns1__GetErrorMessageMapResponse
{
public:
    unsigned int GetErrorMessageMapResult 1;
    std::string data 1;
    struct soap *soap;
};

class _ns1__GetErrorMessages
{
public:
    std::string messagesSource 1;
    struct soap *soap;
};

class _ns1__GetErrorMessagesResponse
{
public:
    unsigned int GetErrorMessagesResult 1;
    std::string data 1;
    struct soap *soap;
};

class _ns1__AcknowledgeErrorMessage
{
public:
    // Has the unsigned type of the numeric Error fields, so a code can be passed on without
    // conversion.
    unsigned int errorCode 1;
    struct soap *soap;
};

class _ns1__AcknowledgeErrorMessageResponse
{
public:
    unsigned int AcknowledgeErrorMessageResult 1;
    struct soap *soap;
};

class _ns1__ExportSystemLog
{
public:
    struct soap *soap;
};

class _ns1__ExportSystemLogResponse
{
public:
    unsigned int ExportSystemLogResult 1;
    struct soap *soap;
};

class _ns1__GetSystemLogExportStatus
{
public:
    struct soap *soap;
};

class _ns1__GetSystemLogExportStatusResponse
{
public:
    unsigned int GetSystemLogExportStatusResult 1;
    ns1__SystemLogExportStatus *status 1;
    struct soap *soap;
};

class _ns1__Reboot
{
public:
    // Required, so a reboot without options still sends the element, with empty text.
    std::string options 1;
    struct soap *soap;
};

class _ns1__RebootResponse
{
public:
    unsigned int RebootResult 1;
    struct soap *soap;
};

