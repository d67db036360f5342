// Content records of the sms_1 service (compositions, keys, shows, key
// windows, ratings, the composition check and special clips), their lists, and
// the request and response elements of the content operations. Read by
// soapcpp2 only (imported by sms.h).
//
// Occurrence: a plain member is always written; a record pointer (minOccurs 1)
// is written as xsi:nil when null; a list pointer (minOccurs 0) is left out
// when null.

class ns1__CplInformation;
// Declared ahead so that a record can point to a list defined further down, as ns1__CplInformation
// does with its ratings and time windows.
class ns1__KdmInformation;
class ns1__ShowInformation;
class ns1__TimeWindowInformation;
class ns1__Rating;
class ns1__CplCheckStatus;
class ns1__SpecialClipInformation;
class ns1__ArrayOfCplInformation;
class ns1__ArrayOfKdmInformation;
class ns1__ArrayOfShowInformation;
class ns1__ArrayOfTimeWindowInformation;
class ns1__ArrayOfRating;
class ns1__ArrayOfSpecialClipInformation;

// One composition (composition playlist, CPL) known to the server.
class ns1__CplInformation
{
public:
    // The number after a member is soapcpp2's notation for minOccurs, not a value or a bit width.
    // The members form a sequence in the schema, so moving or inserting one changes the message.
    std::string Id 1;
    // The trailing underscore selects the console's lenient serialiser. A state the strict
    // converter refuses as unknown is read as Unrecognised and the rest of the record survives,
    // but a record holding that member cannot be written.
    ns1__ContentState_ State 1;
    ns1__IntegrityState_ Integrity 1;
    std::string RemoteStorage 1;
    std::string Title 1;
    std::string ContentKind 1;
    std::string AnnotationText 1;
    std::string Issuer 1;
    // Read by the console's own date serialiser. With a server offset of 60 minutes, a text of
    // 12:00 without a zone loses 3600 seconds and becomes 11:00 UTC, while 12:00Z stays as it is.
    xsd__dateTime_ IssueDate 1;
    std::string Creator 1;
    std::string ContentVersionId 1;
    std::string ContentVersionLabelText 1;
    std::string Namespace 1;
    ULONG64 DurationInFrames 1;
    ULONG64 DurationInMilliseconds 1;
    ns1__MainPictureEncodingType_ MainPictureEncoding 1;
    // The rate is a fraction, for example 24000 over 1001 for about 23.976. A record reset to its
    // defaults holds 0 in both parts, so check the denominator before dividing.
    unsigned int MainPictureEditRateNumerator 1;
    unsigned int MainPictureEditRateDenominator 1;
    unsigned int MainPictureActiveWidth 1;
    unsigned int MainPictureActiveHeight 1;
    std::string ScreenAspectRatio 1;
    unsigned int MainSoundChannelCount 1;
    unsigned int MainSoundSamplingFrequencyInHerz 1;
    std::string MainSoundLanguage 1;
    std::string MainSoundConfiguration 1;
    std::string MainSubtitleLanguage 1;
    std::string MainCaptionLanguage 1;
    // Null when the element did not come, so test the pointer before walking the items. An element
    // that came without items gives a list of size 0 instead.
    ns1__ArrayOfString *ClosedSubtitleLanguages 0;
    ns1__ArrayOfString *ClosedCaptionLanguages 0;
    ns1__ArrayOfRating *MaturityRatings 0;
    bool IsEncrypted 1;
    ns1__ArrayOfTimeWindowInformation *TimeWindows 0;
    // 64 bits are needed here: an unsigned int ends at 4294967295 bytes, just under 4.3 GB.
    ULONG64 TotalSizeInBytes 1;
    // Unsigned like the total. Subtract it from the total only when it is not the larger of the
    // two, or the difference wraps round to a huge number.
    ULONG64 IngestRemainingSizeInBytes 1;
    ULONG64 CheckRemainingSizeInBytes 1;
    xsd__dateTime_ IngestDate 1;
    unsigned int Error 1;
    unsigned int CKdmMaximumPlaybackCount 1;
    unsigned int CKdmRemainingPlaybackCount 1;
    unsigned int CKdmFreePlayStartingFrameIndex 1;
    ULONG64 CKdmFreePlayStartingPositionInMilliseconds 1;
    bool HasImmersiveSoundTrack 1;
    ns1__IntegrityState_ ImmersiveSoundIntegrity 1;
    bool IsImmersiveSoundTrackEncrypted 1;
    std::string ImmersiveSoundInfo 1;
    // Not part of the message: gSOAP sets it to the context that manages the record. Records read
    // from an answer live in that context's memory and go when it is cleaned up, so copy what must
    // last longer.
    struct soap *soap;
};

// One key delivery message (KDM) known to the server.
class ns1__KdmInformation
{
public:
    std::string Id 1;
    std::string Title 1;
    std::string AnnotationText 1;
    // Unlike the list pointers, this one is required, yet it can still be null, when the element
    // comes as xsi:nil. The two dates below are plain members and exist in either case.
    ns1__TimeWindowInformation *TimeWindow 1;
    xsd__dateTime_ NotValidBefore 1;
    xsd__dateTime_ NotValidAfter 1;
    std::string Namespace 1;
    xsd__dateTime_ IssueDate 1;
    std::string CplId 1;
    // The same lenient enumeration as in compositions and shows, so a member added to it reaches
    // all three records.
    ns1__ContentState_ State 1;
    xsd__dateTime_ IngestDate 1;
    unsigned int Error 1;
    ULONG64 TotalSizeInBytes 1;
    ULONG64 IngestRemainingSizeInBytes 1;
    unsigned int CKdmMaximumPlaybackCount 1;
    unsigned int CKdmRemainingPlaybackCount 1;
    unsigned int CKdmFreePlayStartingFrameIndex 1;
    ULONG64 CKdmFreePlayStartingPositionInMilliseconds 1;
    // Plain text, not an enumeration, so a new kind is read without any change here.
    std::string MatchingCertificateKind 1;
    struct soap *soap;
};

// One show (a playlist of clips kept on the server) as a list entry.
class ns1__ShowInformation
{
public:
    std::string Id 1;
    ns1__ContentState_ State 1;
    ns1__IntegrityState_ Integrity 1;
    std::string Title 1;
    ULONG64 DurationInMilliseconds 1;
    bool HasEncryptedClips 1;
    bool HasPlaceholderClips 1;
    // A plain string cannot be null: an element without content is read as an empty text.
    std::string FeatureCplId 1;
    ns1__ArrayOfTimeWindowInformation *TimeWindows 0;
    xsd__dateTime_ IngestDate 1;
    xsd__dateTime_ IssueDate 1;
    ULONG64 TotalSizeInBytes 1;
    ULONG64 IngestRemainingSizeInBytes 1;
    bool HasImmersiveSoundTrack 1;
    ns1__IntegrityState_ ImmersiveSoundIntegrity 1;
    bool IsImmersiveSoundTrackEncrypted 1;
    std::string ImmersiveSoundInfo 1;
    // A fraction like the composition's edit rate, with the same need to check the denominator for
    // 0.
    unsigned int HighestEditRateNumerator 1;
    unsigned int HighestEditRateDenominator 1;
    unsigned int MaximumPictureActiveWidth 1;
    unsigned int MaximumPictureActiveHeight 1;
    bool HasStereoscopicClips 1;
    bool HasLiveIpStreamingClips 1;
    unsigned int Error 1;
    ULONG64 ExpectedDurationInMilliseconds 1;
    struct soap *soap;
};

// One validity window of a key, as listed for a composition, a show or the player's selection.
class ns1__TimeWindowInformation
{
public:
    // The default of a date is 0, the start of 1970, so a 0 here may mean that no date was read.
    xsd__dateTime_ NotValidBefore 1;
    xsd__dateTime_ NotValidAfter 1;
    unsigned int CKdmMaximumPlaybackCount 1;
    unsigned int CKdmRemainingPlaybackCount 1;
    unsigned int CKdmFreePlayStartingFrameIndex 1;
    ULONG64 CKdmFreePlayStartingPositionInMilliseconds 1;
    std::string MatchingCertificateKind 1;
    struct soap *soap;
};

// One maturity rating of a composition.
class ns1__Rating
{
public:
    std::string Agency 1;
    std::string Label 1;
    struct soap *soap;
};

// The state of the server's composition check.
class ns1__CplCheckStatus
{
public:
    bool IsRunning 1;
    // Typed ns2__guid, while the other ids in these records are std::string, so it follows the
    // serialiser of that type.
    ns2__guid CplId 1;
    unsigned int ElapsedTimeInSeconds 1;
    std::string Output 1;
    ns1__ArrayOfString *Options 0;
    struct soap *soap;
};

// One special clip (a black or placeholder clip that a show can hold).
class ns1__SpecialClipInformation
{
public:
    std::string Title 1;
    // Without the trailing underscore this uses the generated converter directly. Nothing turns a
    // value it refuses into Unrecognised, so such a value fails the whole answer.
    enum ns1__SpecialClipType Type 1;
    std::string ContentKind 1;
    ULONG64 DurationInMilliseconds 1;
    std::string StereoscopicOutputMode 1;
    struct soap *soap;
};

// Despite its name this is no SOAP-encoded array: it is a complex type whose CplInformation
// element repeats once per item. The vector holds bare pointers to records in the context's
// memory, so dropping the vector frees none of them.
class ns1__ArrayOfCplInformation
{
public:
    std::vector<ns1__CplInformation *> CplInformation 0;
    struct soap *soap;
};

class ns1__ArrayOfKdmInformation
{
public:
    std::vector<ns1__KdmInformation *> KdmInformation 0;
    struct soap *soap;
};

class ns1__ArrayOfShowInformation
{
public:
    std::vector<ns1__ShowInformation *> ShowInformation 0;
    struct soap *soap;
};

// Shared by compositions and shows, so a change here alters both records.
class ns1__ArrayOfTimeWindowInformation
{
public:
    std::vector<ns1__TimeWindowInformation *> TimeWindowInformation 0;
    struct soap *soap;
};

class ns1__ArrayOfRating
{
public:
    std::vector<ns1__Rating *> Rating 0;
    struct soap *soap;
};

// Its items carry the strictly read Type, so one refused value costs the whole list, not just that
// item.
class ns1__ArrayOfSpecialClipInformation
{
public:
    std::vector<ns1__SpecialClipInformation *> SpecialClipInformation 0;
    struct soap *soap;
};

// Messages of the content operations.

class _ns1__GetKdmList
{
public:
    // With no other member, the request is sent as an empty element.
    struct soap *soap;
};

// The leading underscore makes soapcpp2 treat the class as a message element rather than a named
// type.
class _ns1__GetKdmListResponse
{
public:
    // The service's own result, apart from the error gSOAP returns for the transport or the XML.
    // Both need checking before the list is used.
    unsigned int GetKdmListResult 1;
    ns1__ArrayOfKdmInformation *list 0;
    struct soap *soap;
};

class _ns1__GetKdmIdList
{
public:
    struct soap *soap;
};

class _ns1__GetKdmIdListResponse
{
public:
    unsigned int GetKdmIdListResult 1;
    ns1__ArrayOfString *idList 0;
    struct soap *soap;
};

class _ns1__GetKdmInformation
{
public:
    std::string id 1;
    struct soap *soap;
};

class _ns1__GetKdmInformationResponse
{
public:
    unsigned int GetKdmInformationResult 1;
    // Required but nullable: a server with no record to give writes xsi:nil, which is read as
    // null. Check it even when the call itself went through.
    ns1__KdmInformation *kdmInformation 1;
    struct soap *soap;
};

class _ns1__GetKdm
{
public:
    std::string id 1;
    struct soap *soap;
};

class _ns1__GetKdmResponse
{
public:
    unsigned int GetKdmResult 1;
    // The document travels as text inside one element: gSOAP escapes its markup when writing and
    // restores it when reading, so the receiver has to parse it separately.
    std::string data 1;
    struct soap *soap;
};

class _ns1__AddKdm
{
public:
    std::string data 1;
    struct soap *soap;
};

// Only a result code comes back, not the id of the added key.
class _ns1__AddKdmResponse
{
public:
    unsigned int AddKdmResult 1;
    struct soap *soap;
};

class _ns1__DeleteKdm
{
public:
    std::string id 1;
    struct soap *soap;
};

class _ns1__DeleteKdmResponse
{
public:
    unsigned int DeleteKdmResult 1;
    struct soap *soap;
};

class _ns1__DeleteKdmList
{
public:
    // A null pointer leaves the element out, which is not the same message as an empty list.
    ns1__ArrayOfString *idList 0;
    struct soap *soap;
};

// One result stands for the whole list, so it cannot tell which ids failed. GetDeleteKdmErrors
// takes a single id and returns a list of codes.
class _ns1__DeleteKdmListResponse
{
public:
    unsigned int DeleteKdmListResult 1;
    struct soap *soap;
};

class _ns1__DeleteKdmByCplId
{
public:
    std::string cplId 1;
    struct soap *soap;
};

class _ns1__DeleteKdmByCplIdResponse
{
public:
    unsigned int DeleteKdmByCplIdResult 1;
    struct soap *soap;
};

class _ns1__GetDeleteKdmErrors
{
public:
    std::string id 1;
    struct soap *soap;
};

class _ns1__GetDeleteKdmErrorsResponse
{
public:
    unsigned int GetDeleteKdmErrorsResult 1;
    // Several codes may come for one id, and the pointer is null when the element is left out.
    ns1__ArrayOfUnsignedInt *errorList 0;
    struct soap *soap;
};

class _ns1__GetCplList
{
public:
    struct soap *soap;
};

class _ns1__GetCplListResponse
{
public:
    unsigned int GetCplListResult 1;
    ns1__ArrayOfCplInformation *list 0;
    struct soap *soap;
};

class _ns1__GetCplIdList
{
public:
    struct soap *soap;
};

class _ns1__GetCplIdListResponse
{
public:
    unsigned int GetCplIdListResult 1;
    ns1__ArrayOfString *idList 0;
    struct soap *soap;
};

class _ns1__GetCplInformation
{
public:
    std::string id 1;
    struct soap *soap;
};

class _ns1__GetCplInformationResponse
{
public:
    unsigned int GetCplInformationResult 1;
    // Null when the element comes as xsi:nil, as with the single key record.
    ns1__CplInformation *cplInformation 1;
    struct soap *soap;
};

class _ns1__GetCpl
{
public:
    std::string id 1;
    struct soap *soap;
};

class _ns1__GetCplResponse
{
public:
    unsigned int GetCplResult 1;
    std::string data 1;
    struct soap *soap;
};

class _ns1__DeleteCpl
{
public:
    std::string id 1;
    // A plain bool is sent in either state, so the caller has to choose. A request reset to its
    // defaults says false.
    bool deleteKeys 1;
    struct soap *soap;
};

class _ns1__DeleteCplResponse
{
public:
    unsigned int DeleteCplResult 1;
    struct soap *soap;
};

// Carries no deleteKeys flag, unlike DeleteCpl, so that choice cannot be passed with a list.
class _ns1__DeleteCplList
{
public:
    ns1__ArrayOfString *idList 0;
    struct soap *soap;
};

class _ns1__DeleteCplListResponse
{
public:
    unsigned int DeleteCplListResult 1;
    struct soap *soap;
};

class _ns1__GetDeleteCplErrors
{
public:
    std::string id 1;
    struct soap *soap;
};

class _ns1__GetDeleteCplErrorsResponse
{
public:
    unsigned int GetDeleteCplErrorsResult 1;
    ns1__ArrayOfUnsignedInt *errorList 0;
    struct soap *soap;
};

class _ns1__GetCplCheckOptions
{
public:
    struct soap *soap;
};

class _ns1__GetCplCheckOptionsResponse
{
public:
    unsigned int GetCplCheckOptionsResult 1;
    ns1__ArrayOfString *supportedOptions 0;
    struct soap *soap;
};

class _ns1__StartCplCheck
{
public:
    std::string id 1;
    // The same list type as supportedOptions in the answer above, so entries read there can be
    // passed here as they are.
    ns1__ArrayOfString *options 0;
    struct soap *soap;
};

class _ns1__StartCplCheckResponse
{
public:
    unsigned int StartCplCheckResult 1;
    struct soap *soap;
};

class _ns1__CancelCplCheck
{
public:
    std::string id 1;
    struct soap *soap;
};

class _ns1__CancelCplCheckResponse
{
public:
    unsigned int CancelCplCheckResult 1;
    struct soap *soap;
};

// Takes no id, unlike starting and cancelling: the answer's status names the composition in its
// CplId.
class _ns1__GetCplCheckStatus
{
public:
    struct soap *soap;
};

class _ns1__GetCplCheckStatusResponse
{
public:
    unsigned int GetCplCheckStatusResult 1;
    ns1__CplCheckStatus *status 1;
    struct soap *soap;
};

class _ns1__GetShowList
{
public:
    struct soap *soap;
};

class _ns1__GetShowListResponse
{
public:
    unsigned int GetShowListResult 1;
    ns1__ArrayOfShowInformation *list 0;
    struct soap *soap;
};

class _ns1__GetShowIdList
{
public:
    struct soap *soap;
};

// Returns ids alone, without the full records of GetShowListResponse.
class _ns1__GetShowIdListResponse
{
public:
    unsigned int GetShowIdListResult 1;
    ns1__ArrayOfString *idList 0;
    struct soap *soap;
};

class _ns1__GetShowInformation
{
public:
    std::string id 1;
    struct soap *soap;
};

class _ns1__GetShowInformationResponse
{
public:
    unsigned int GetShowInformationResult 1;
    ns1__ShowInformation *showInformation 1;
    struct soap *soap;
};

class _ns1__GetShow
{
public:
    std::string id 1;
    struct soap *soap;
};

class _ns1__GetShowResponse
{
public:
    unsigned int GetShowResult 1;
    std::string data 1;
    struct soap *soap;
};

class _ns1__GetShowAndCplList
{
public:
    std::string id 1;
    struct soap *soap;
};

// Joins the show's text and composition records in one answer. The text is a plain member and the
// list may be null, so check them separately.
class _ns1__GetShowAndCplListResponse
{
public:
    unsigned int GetShowAndCplListResult 1;
    std::string data 1;
    ns1__ArrayOfCplInformation *cplList 0;
    struct soap *soap;
};

class _ns1__AddShow
{
public:
    std::string data 1;
    struct soap *soap;
};

class _ns1__AddShowResponse
{
public:
    unsigned int AddShowResult 1;
    struct soap *soap;
};

class _ns1__DeleteShow
{
public:
    std::string id 1;
    struct soap *soap;
};

class _ns1__DeleteShowResponse
{
public:
    unsigned int DeleteShowResult 1;
    struct soap *soap;
};

class _ns1__DeleteShow2
{
public:
    std::string id 1;
    // The only member that DeleteShow lacks. It is required, so adding it to DeleteShow instead
    // would change that operation's message.
    bool removeFromSchedule 1;
    struct soap *soap;
};

class _ns1__DeleteShow2Response
{
public:
    unsigned int DeleteShow2Result 1;
    struct soap *soap;
};

class _ns1__DeleteShowList
{
public:
    ns1__ArrayOfString *idList 0;
    struct soap *soap;
};

class _ns1__DeleteShowListResponse
{
public:
    unsigned int DeleteShowListResult 1;
    struct soap *soap;
};

// The list form of DeleteShow2: the single flag applies to the request as a whole and cannot
// differ between ids.
class _ns1__DeleteShowList2
{
public:
    ns1__ArrayOfString *idList 0;
    bool removeFromSchedule 1;
    struct soap *soap;
};

class _ns1__DeleteShowList2Response
{
public:
    unsigned int DeleteShowList2Result 1;
    struct soap *soap;
};

class _ns1__GetDeleteShowErrors
{
public:
    std::string id 1;
    struct soap *soap;
};

class _ns1__GetDeleteShowErrorsResponse
{
public:
    unsigned int GetDeleteShowErrorsResult 1;
    // Plain numbers, so a code the console does not know is still read, unlike an unknown value of
    // a strict enumeration.
    ns1__ArrayOfUnsignedInt *errorList 0;
    struct soap *soap;
};

class _ns1__GetSpecialClipList
{
public:
    struct soap *soap;
};

class _ns1__GetSpecialClipListResponse
{
public:
    unsigned int GetSpecialClipListResult 1;
    // Null when left out, so test it before reading the items.
    ns1__ArrayOfSpecialClipInformation *list 0;
    struct soap *soap;
};
