#pragma once

#include "CAdapterSettings.h"
#include "CAnswerHeaderFields.h"
#include "CAnswerRecordWatch.h"
#include "CAnswerDigest.h"
#include "CAnswerTextDecoder.h"
#include "CAnswerXmlCheck.h"
#include "CCallBreaker.h"
#include "CCplInfo.h"
#include "CChunkedContentEnd.h"
#include "CCompressedContent.h"
#include "CDocumentTypeGuard.h"
#include "CFailureBurstLog.h"
#include "CHeldItemCut.h"
#include "CInterfaceVersion.h"
#include "CKdmInfo.h"
#include "CNestedRecordWatch.h"
#include "CReadAheadContent.h"
#include "CShowInfo.h"
#include "CSoapFaultReason.h"
#include "ISmsCommunicationInterface.h"
#include "TimeWindow.h"
#include "soapStub.h"

#include <QElapsedTimer>
#include <QList>
#include <QString>

#include <atomic>
#include <initializer_list>
#include <string>
#include <vector>

class IListItemStream;
class CSharedTexts;
class sms_USCORE1Soap12;

// The media server's interface over the SOAP bindings: one HTTPS connection,
// kept alive, that authenticates the server against the CA file and its host
// name; the monitoring login whenever no operator is logged in; one blocking
// request per operation. Not thread-safe: one caller at a time.
//
// The implementation is split by area, one CWebServiceProxy<Area>.cpp each:
// connection and login, status and sessions, player, enumeration maps,
// content reads and management, ingest and parsed content, projector,
// schedule, input clips, storage, settings and maintenance. Every request
// goes through callServer() (CWebServiceProxyCall.h).
class CWebServiceProxy : public ISmsCommunicationInterface
{
public:
    // Receive and send time-out of every wait, in seconds.
    static const int DEFAULT_TIMEOUT;
    // Time-out of opening the connection (TCP and TLS), in seconds.
    static const int CONNECT_TIMEOUT;
    // One whole message (sending a request or reading an answer) must end
    // within this many receive time-outs, however slowly its bytes arrive.
    static const int TRANSFER_TIMEOUT_FACTOR;
    // The largest answer read, in bytes; a longer one fails the request.
    static const quint64 MAX_MESSAGE_SIZE;
    // The largest answer of the composition and key lists, which grow with
    // the library, in bytes; a longer one fails the request.
    static const quint64 MAX_LIST_MESSAGE_SIZE;
    // The longest text field of an answer that carries a document, in
    // bytes; a longer one fails the request. Other answers hold their text
    // fields to 64 KiB (TAnswerTextLimit).
    static const int MAX_TEXT_LENGTH;
    // The built-in monitoring user. Its password is read from the deployment
    // file CMonitorAccount::defaultFilePath(); it is never built in.
    static const QString USERNAME_DEFAULT;
    // Settings key (CUtil settings file): "true" skips the check of the
    // server's host name against its certificate. The certificate chain is
    // checked whatever it says. Read by CAdapterSettings::readDeployment.
    static const char *const SKIP_HOST_NAME_CHECK_KEY;

    // userName empty: default-user mode (the monitoring user is logged in
    // whenever no operator is). The deployment's settings are read
    // (CAdapterSettings::readDeployment) with the monitoring password from
    // monitorPasswordFile (CMonitorAccount::defaultFilePath() when empty;
    // not read at all outside default-user mode).
    CWebServiceProxy(QString endpointUrl, QString certificateFile, bool autoConnect, QString userName,
                     QString password, QString remoteAddress, QString monitorPasswordFile = QString());
    // The same with the deployment's settings handed in: nothing else is read.
    CWebServiceProxy(QString endpointUrl, QString certificateFile, bool autoConnect, QString userName,
                     QString password, QString remoteAddress, const CAdapterSettings &settings);
    ~CWebServiceProxy() override;
    CWebServiceProxy(const CWebServiceProxy &) = delete;
    CWebServiceProxy &operator=(const CWebServiceProxy &) = delete;

    // "https://" + host + ":" + port; empty (and the reason logged) when the
    // host or the port cannot form an endpoint (CServerEndpoint).
    static QString createDestinationUrl(QString host, int port);
    static QString toQString(const std::string &text);
    static std::string toStdString(const QString &text);
    // True when actual >= required, part by part; a missing part counts 0.
    static bool isVersionEqualOrHigher(QString required, QString actual);

    bool initSoapSsl();
    int loginAsDefaultUser();
    // Frees the records and texts of the last answer (see callServer).
    void freeAllocatedSoapMemory();
    // Whether the last login succeeded and no failure was noticed since.
    bool isLoggedIn() const { return m_loggedIn; }
    // The interface version the server reported ("1.2"); empty when unknown.
    QString apiVersion() const { return m_apiVersion.toString(); }

    // Connection, login and version (CWebServiceProxyConnection.cpp).
    bool isConnected() override;
    bool connectToServer(QString host, int port) override;
    bool connectToServer(QString url) override;
    void setTimeOut(int receiveSeconds, int sendSeconds) override;
    void getHostInformation(QString *host, int *port) override;
    int login(QString userName, QString password) override;
    int logout() override;
    int getVersion(QString &version) override;
    int setSessionInfo(QString remoteAddress) override;
    int autoConnect() override;
    // Any thread (CCallBreaker): the request under way ends at once, later
    // ones fail before they are sent until allowCalls().
    void abortCalls() override;
    void allowCalls() override;

    // Status, users and sessions (CWebServiceProxyStatus.cpp).
    int getMainStatus(CMainStatus *status) override;
    int getUserList(CUserInformation *users) override;
    int getCurrentUser(CUserInfo *user) override;
    int getCurrentSessions(CCurrentSessionInformation *sessions) override;
    int getProductInformation(CProductInformation *information) override;
    int getVersionDetails(QString &details) override;

    // Player (CWebServiceProxyPlayer.cpp).
    int getPlayerStatus(CPlayerStatus *status) override;
    int getPlayerRecoveryInformation(CPlayerRecoveryInformation *information) override;
    int selectItemOnPlayer(QString id, ItemType type) override;
    int selectFromUrl(ItemType type, QString id, QString url, QString options) override;
    int clearItemOnPlayer() override;
    int play() override;
    int pause() override;
    int resume() override;
    int stop() override;
    int recover() override;
    int changePosition(quint32 positionInMilliseconds) override;
    int changeMode(PlayerMode mode) override;

    // Content reads and show uploads (CWebServiceProxyContent.cpp).
    int getShowList(CShowInformation *shows) override;
    int addShow(CShowDetailedInformation *show) override;
    int addShow(QString showPlaylist) override;
    int getCplList(CCplInformation *cpls) override;
    int getCpl(QString id, QString &document) override;
    int getShow(QString id, CShowDetailedInformation *show) override;
    int getShow(QString id, QString &showPlaylist) override;
    int getSelectedShow(CShowDetailedInformation *show) override;
    int getSelectedShow(QString &showPlaylist) override;
    int getSpecialClipList(CSpecialClipInformation &clips) override;

    // Content management (CWebServiceProxyContentManagement.cpp).
    int getKdmList(CKdmInformation *kdms) override;
    int deleteShow(QString id, bool removeFromSchedule) override;
    int getDeleteShowErrors(QString id, QVector<unsigned int> &errors) override;
    int deleteShowList(QStringList ids, bool removeFromSchedule) override;
    int deleteCpl(QString id, bool deleteKeys) override;
    int getDeleteCplErrors(QString id, QVector<unsigned int> &errors) override;
    int deleteCplList(QStringList ids) override;
    int startCplCheck(QString id, QVector<QString> *options) override;
    int cancelCplCheck(QString id) override;
    int deleteKdm(QString id) override;
    int deleteKdmList(QStringList ids) override;
    int getDeleteKdmErrors(QString id, QVector<unsigned int> &errors) override;
    int addKdm(QString document) override;
    int deleteKdmByCplId(QString cplId) override;
    int getCplCheckOptions(QVector<QString> &options) override;
    int getCplCheckStatus(CCplCheckStatus *status) override;

    // Ingest and external storage (CWebServiceProxyIngest.cpp; the parse
    // status and the parsed pages: CWebServiceProxyParsedContent.cpp).
    int getIngestJobList(CIngestJobInformation *jobs) override;
    int addIngestJobs(CAddIngestJobInformation *jobs) override;
    int addIngestJob(CAddIngestJobInfo *job, QString &jobId) override;
    int clearIngestJobHistory() override;
    int getExternalStorageList(CExternalStorageInformation *storages) override;
    int parseExternalStorage(QString url, CParsingOptions *options) override;
    int getExternalStorageParsingStatus(CExternalStorageParsingInformation *information) override;
    void forgetParsingStatus() override;
    int getParsingReport(QString url, CParsingReport *report) override;
    int getParsedShowListPage(QString url, unsigned int first, unsigned int count, CShowInformation *shows) override;
    int getParsedCplListPage(QString url, unsigned int first, unsigned int count, CCplInformation *cpls) override;
    int getParsedKdmListPage(QString url, unsigned int first, unsigned int count, CKdmInformation *kdms) override;
    int abortIngestJobs(QVector<QString> jobIds) override;
    int switchToIngestJob(QString jobId) override;
    int stopExternalStorageParsing(QString url) override;

    // Projector and automation (CWebServiceProxyProjector.cpp), schedule
    // (CWebServiceProxySchedule.cpp), input clips and live IP stream
    // detection (CWebServiceProxyInputClip.cpp).
    int getCueList(CCueInformation &cues) override;
    int getProjectorMacros(CProjectorMacroInformation &macros) override;
    int getAllProjectorMacros(CProjectorMacroInformation &macros) override;
    int activateProjectorMacro(QString name) override;
    int triggerAutomationCue(QString id) override;
    int getSchedule(ScheduleSeconds from, ScheduleSeconds to, CScheduledShowsInformation *schedule,
        ScheduleSeconds offset) override;
    int updateSchedule(CScheduledShowsInformation *schedule, ScheduleSeconds from, ScheduleSeconds to,
        ScheduleSeconds offset) override;
    int getProjectorStatus(CProjectorStatus *status) override;
    int turnLamp(bool on) override;
    int setDowser(bool closed) override;
    int setProjectorInSleepMode() override;
    int getProjectorTestPatterns(QStringList &patterns) override;
    int activateProjectorTestPattern(QString name) override;
    int getProjectorLensInformation(CProjectorLensInformation *information) override;
    int controlProjectorLens(ProjectorLensOperation operation) override;
    int getProjectorLightOutputMode(CProjectorLightOutputMode *mode) override;
    int setProjectorLightOutputMode(CProjectorLightOutputMode *mode) override;
    int getInputClipList(CInputClipInformation *clips) override;
    int addInputClip(CInputClip *clip) override;
    int deleteInputClip(QString title) override;
    int startLiveIpStreamingDetection(CLiveIpStreamingDetectionSource *source) override;
    int getLiveIpStreamingDetectionStatus(CLiveIpStreamingDetectionStatus *status) override;

    // System, storage and maintenance: storage, RAID, file-system check and
    // restart (CWebServiceProxyStorage.cpp); settings and certificates
    // (CWebServiceProxySettings.cpp); secure time, log exports, error
    // documents and monitoring (CWebServiceProxyMaintenance.cpp).
    int getStorageStatus(CStorageStatus &status) override;
    int updateSettings(const QString &document) override;
    int getSettings(const QString &part, QString &document) override;
    int getCertificateList(CCertificateInformation *certificates) override;
    int getCertificate(QString kind, QString &certificate) override;
    int getSettingsDefinition(QString &document) override;
    int exportSecureLog(qint32 start, qint32 end) override;
    int getSecureLogExportStatus(CSecureLogExportStatus *status) override;
    int getMonitoringInformation(CMonitoringInformation &information) override;
    int getSecureTime(quint64 &time, int &low, int &high) override;
    int adjustSecureTime(int seconds) override;
    int restoreFactorySettings() override;
    int getErrorMessageMap(CErrorMessageMap &map) override;
    int getErrorMessages(QString source, QString &document) override;
    int getErrorMessages(QString source, CErrorMessageInformation *messages) override;
    int exportSystemLog() override;
    int getSystemLogExportStatus(CSystemLogExportStatus *status) override;
    int restoreFactoryWebApp() override;
    int uploadSettingsDefinition(QString document) override;
    int testSettings(QString document) override;
    int restorePartialFactorySettings(QString part) override;
    int isDownloadCertificateEnabled(bool &enabled) override;
    int configureRAID() override;
    int getRAIDStatus(CRAIDStatus *status) override;
    int identifyHDDFromRAID(int port, bool ledOn) override;
    int reboot(QString options) override;
    int startFileSystemCheck(QStringList options) override;
    int getFileSystemCheckStatus(CFileSystemCheckStatus *status) override;
    int getTestSettingsStatus(CTestSettingsStatus *status) override;
    int getFileSystemCheckOptions(QStringList &options) override;
    int cancelFileSystemCheck() override;
    int getMonitoringDefinition(CMonitoringDefinition *definition) override;
    int getMonitoringValues(qint32 &timeStamp, QList<int> *values) override;

    // Enumeration maps between the messages and the domain records
    // (CWebServiceProxyEnumerations.cpp): interpret* reads a message value,
    // reinterpret* writes one; a value without a mapping gives the fallback.
    static ContentState interpretContentState(ns1__ContentState state);
    static IntegrityState interpretInregrityState(ns1__IntegrityState state);
    static PictureEncodingType interpretPictureEncodingType(ns1__MainPictureEncodingType type);
    static PlayerMode interpretPlayerMode(ns1__PlayerMode mode);
    static PlayerMode interpretPlayerMode2(ns1__PlayerMode2 mode);
    static ns1__PlayerMode reinterpretPlayerMode(PlayerMode mode);
    static ns1__PlayerMode2 reinterpretPlayerMode2(PlayerMode mode);
    static MainState interpretMainState(ns1__MainState state);
    static PlayerState interpretPlayerState(ns1__PlayerState state);
    static ItemType interpretItemType(ns1__ItemType type);
    static ns1__ItemType reinterpretItemType(ItemType type);
    static UserRoles interpretUserRoles(ns1__UserRole role);
    static IngestJobState interpretIngestJobState(ns1__IngestJobState state);
    static ParsingState interpretParsingState(ns1__ParsingState state);
    static ClipType interpretClipType(ns1__SpecialClipType type);
    static FileSystemState interpretFileSystemState(ns1__FileSystemState state);
    static ProjectorState interpretProjectorState(ns1__ProjectorState state);
    // System states (CWebServiceProxySystemStates.cpp).
    static StorageState interpretStorageState(ns1__StorageState state);
    static RAIDState interpretRAIDState(ns1__RAIDState state);
    static FileSystemCheckState interpretFileSystemCheckState(ns1__FileSystemCheckState state);
    static TestSettingsState interpretTestSattingsState(ns1__TestSettingsState state);
    static SecureLogExportState interpretSecureLogExportState(ns1__SecureLogExportState state);
    static SystemLogExportState interpretSystemLogExportState(ns1__SystemLogExportState state);

    // Input clips, all thirteen fields one to one (CWebServiceProxyInputClip.cpp).
    static CInputClip toInputClip(const ns1__InputClipInformation &clip);
    static ns1__InputClipInformation fromInputClip(const CInputClip &clip);

    // Content record conversions (CWebServiceProxyContentRecords.cpp), shared
    // by the content, ingest and player reads. Dates and window bounds are
    // shifted by the projector offset in 64 bits and saturate in 32-bit record
    // fields; texts are UTF-8; nil list items are skipped (a debug line each).
    enum class CertificateKinds {
        KnownOnly,  // "immersive_sound_renderer" stays, any other kind becomes "zolt_id"
        AsReceived, // the kind text as the server sent it
    };
    // Texts that the records of one answer repeat are shared between them.
    static CCplInfo setCplInfo(const ns1__CplInformation &cpl, CSharedTexts &shared);
    static CKdmInfo setKdmInfo(const ns1__KdmInformation &kdm, CSharedTexts &shared);
    static CShowInfo setShowInfo(const ns1__ShowInformation &show);
    static QList<TimeWindow> createTimeWindowList(const ns1__ArrayOfTimeWindowInformation &windows,
                                                  CertificateKinds kinds = CertificateKinds::KnownOnly);
    // The first of Feature, Trailer, Transitional, Advertisement, Teaser, PSA,
    // Policy, Rating, Short, Test, Break contained in the text, ignoring case,
    // spelled as listed; "Black" when none is.
    static QString interpretContentKind(const QString &kind);

    // The generated proxy of the current connection (null when there is
    // none), for measurements that compare the adapter with a bare call.
    sms_USCORE1Soap12 *soapProxy() const { return m_soapProxy; }
    // The answers read whole and checked that gSOAP parsed no further, as
    // they were alike to the one expected (expectAnswer()); for
    // measurements and tests.
    quint64 answersLeftUnparsed() const { return m_answersLeftUnparsed; }

    // The socket-level input and output of the current context, beneath the
    // adapter's own hooks (receiveWithinLength(), sendNotingFailure()):
    // gSOAP's own, unless a stand-in for the server's end of the connection
    // replaces them here (the fuzz targets of the answer road). The receive
    // returns the bytes that have arrived, up to the length asked, and 0 at
    // the end of the connection (or a time-out), as gSOAP's own does. A new
    // context (initSoapSsl()) takes gSOAP's own again.
    using SocketSend = int (*)(struct soap *, const char *, size_t);
    using SocketReceive = size_t (*)(struct soap *, char *, size_t);
    void replaceSocketTransfer(SocketSend send, SocketReceive receive);

private:
    // One request through the proxy's forwarder (CWebServiceProxyCall.h):
    // 1 when it fails on its way (failureText, when given, is logged with the
    // gSOAP status), else the response's result code.
    template <typename Request, typename Response>
    int callServer(const char *failureText, int (sms_USCORE1Soap12::*forwarder)(Request *, Response *),
                   Request &request, Response &response, unsigned int Response::*result);
    // callServer, the streams told of every element start of the answer.
    template <typename Request, typename Response>
    int callServerStreaming(std::initializer_list<IListItemStream *> streams, const char *failureText,
                            int (sms_USCORE1Soap12::*forwarder)(Request *, Response *), Request &request,
                            Response &response, unsigned int Response::*result);
    // The pattern of an operation without fields and nothing to convert.
    template <typename Request, typename Response>
    int callSimple(const char *failureText, int (sms_USCORE1Soap12::*forwarder)(Request *, Response *),
                   unsigned int Response::*result);

    // Marks that the answer's Body held an element (gSOAP element hook).
    static int noteElementBegin(struct soap *soap, const char *tag);
    // An element gSOAP passes over, not knowing it (gSOAP hook): the
    // answer is refused once they outnumber the elements it read by more
    // than AnswerXmlBounds::FreeUnknownElements.
    static int noteUnknownElement(struct soap *soap, const char *tag);

    // The bounds of an answer (CWebServiceProxyAnswerBounds.cpp).
    // Receive hook: fails the answer that declares a document type or whose
    // content is not well-formed XML.
    static int checkAnswerBytes(struct soap *soap, const char *data, size_t length);
    // HTTP header hook: fails the answer whose header leaves it without a
    // frame (two different lengths, a length that is no number, a header
    // line too long) or whose declared body exceeds its operation's limit,
    // MAX_MESSAGE_SIZE or MAX_LIST_MESSAGE_SIZE (gSOAP reserves a declared
    // body at once, before its limit on what is received applies), and
    // starts following its content.
    static int readAnswerHeader(struct soap *soap);
    // HTTP header field hook: notes what the field says of the answer's
    // framing and content (m_headerFields) before gSOAP reads it.
    static int readAnswerHeaderField(struct soap *soap, const char *name, const char *value);
    // Notes how much of the declared content is still to come, and starts
    // the XML check of a content that should be a SOAP message.
    void followAnswerContent();
    // The content of the answer being read is the decoder's: the bytes that
    // arrived with the header are taken from gSOAP's buffer, and gSOAP reads
    // the rest as plain content from the input hook (receiveDecoded()).
    void handOverDecoding();
    // Fails the answer being read (the header hook's status) for `reason`,
    // and closes its connection once the request has failed.
    int refuseAtHeader(const QString &reason);
    // Refuses the answer being read for `reason`, said of it ("is not
    // well-formed XML: ..."): logged now (debug, in the name of the hook
    // `where`), and the first refusal of an answer is the reason its request
    // failed, in the warning (failureReason()).
    void refuseAnswer(const char *where, const QString &reason);
    // The socket gave no more bytes (received 0) after waiting `waitedMs`:
    // notes whether a time-out or the server's end of the connection ended
    // the answer, for the warning of its request.
    void noteReceiveEnd(qint64 waitedMs);
    // Why the transfer time-out ended the answer: its bytes did not come in
    // time, or they came and reading them did not finish.
    QString transferTimeOutReason() const;
    // Input hook: reads no further than the declared content (or the last
    // chunk). Once that is in, a reader asking for more gets the end of the
    // input at once instead of waiting for bytes the server will never send;
    // so does one whose answer's chunks are not framed as chunks can be, or
    // whose header has a line too long.
    // A compressed content is read decoded (receiveDecoded()).
    static size_t receiveWithinLength(struct soap *soap, char *data, size_t length);
    // The next bytes of the answer as they arrive, within its declared
    // content or up to its last chunk; `content` (when given) counts the
    // content's bytes among them: of chunked content, the chunks' own
    // bytes, moved to the start of `data`.
    size_t receiveRaw(char *data, size_t length, size_t *content);
    // The next decoded bytes of a compressed content: 0 once it has ended,
    // or the bytes stopped coming, or it was refused (the reason given to
    // refuseAnswer()).
    size_t receiveDecoded(char *data, size_t length);
    // The next bytes of a SOAP content as the UTF-8 gSOAP reads
    // (m_answerText), from the decoded or the raw content: 0 once it has
    // ended, or the bytes stopped coming, or it was refused.
    size_t receiveText(char *data, size_t length);
    // The header bytes among `length` received bytes: false (and the
    // answer refused) once a line of the header is longer than gSOAP's
    // header line; past the header's end it takes no more bytes.
    bool followHeaderLines(const char *data, size_t length);
    // The next bytes of chunked content as received; the answer is refused
    // once they are not framed as chunks can be. The chunks' own bytes among
    // them are copied to `content` when it is given (it may be `data`), and
    // their count is returned.
    size_t followChunks(const char *data, size_t length, char *content = nullptr);
    // Refuses the answer as it arrives: nothing more of it is read.
    void stopReceiving(const QString &reason);
    // Reading a content ahead of gSOAP (CWebServiceProxyReadAhead.cpp).
    // While a caller expects an answer that says it succeeded (the SHA-256
    // digest of its content and of its blocks, as m_answerDigest takes
    // them), the content is read, checked and digested before gSOAP reads
    // any of it. Alike to it whole, gSOAP reads none of it and the request
    // stands as answered with it (answerLeftUnparsed()). Unlike it in its
    // first block, gSOAP reads what was read ahead and the rest as it
    // arrives, and the check reads nothing twice. Unlike it only later (its
    // start no longer held), it is read and checked to its end, gSOAP
    // reads none of it, and the caller asks for it again
    // (answerDeparted()).
    void expectAnswer(const QByteArray &contentDigest, const QList<QByteArray> &blockDigests)
    {
        m_expectedAnswer = contentDigest;
        m_expectedBlocks = blockDigests;
    }
    bool answerLeftUnparsed() const { return m_readAhead == ReadAhead::Unparsed; }
    bool answerDeparted() const { return m_readAhead == ReadAhead::Departed; }
    void readContentAhead();
    size_t handOnReadAhead(char *data, size_t length);
    // Hands gSOAP the content through the cut of held items (m_itemCut),
    // each piece checked before the cut reads it.
    size_t receiveThroughCut(char *data, size_t length);
    // Before each request: nothing is known of its answer yet.
    void forgetAnswerBounds();
    // After gSOAP has read an answer: the answer is complete only once its
    // declared length (or its last chunk) has arrived. The rest of a
    // declared length gSOAP did not need is read here, within the receive
    // limits, and checked as the content's end. SOAP_OK, or the status of
    // the failure (its reason given to refuseAnswer()).
    int completeAnswer();
    // Bytes beyond the answer's end arrived with it: they belong to no
    // answer, and the connection that holds them is not used again.
    bool bytesBeyondAnswer() const { return m_bytesBeyondAnswer || (m_chunked && m_chunkEnd.bytesBeyondEnd()); }
    // Whether the connection may carry the next request once the answer
    // has been read: not when bytes followed it, nor when its header
    // framed it twice over (chunked and with a length).
    bool connectionReusable() const { return !bytesBeyondAnswer() && !m_framedTwice; }
    // Whether all of the answer arrived (its declared length, its last
    // chunk), and nothing beyond it.
    bool answerArrivedWhole() const;
    // After gSOAP has read a content the console decodes: the rest of it
    // is decoded and checked (what the decoders still hold, more gzip
    // members, their trailers, the rest of its length or its chunks).
    // SOAP_OK, or the status of the failure (completeAnswer()).
    int completeDecodedContent();
    // Why a request failed, for the log: the adapter's own reason when it
    // refused the answer (refuseAnswer()) or the answer ended on a time-out
    // or a closed connection (noteReceiveEnd()), else gSOAP's account of the
    // status (CWebServiceProxyFailure.cpp).
    QString failureReason(int status, int soapStatus, const QString &operation) const;
    // After a request failed: whether its answer arrived whole, as the
    // server's HTTP answer to it (a SOAP Fault, an error status), on a
    // connection the server keeps: the next request may use it.
    bool answerEndedCleanly(int status) const;

    // callServer, and a non-zero server result is logged with refusalText
    // (CWebServiceProxyLoggedCall.h).
    template <typename Request, typename Response>
    int callLogged(const char *failureText, const char *refusalText,
                   int (sms_USCORE1Soap12::*forwarder)(Request *, Response *), Request &request, Response &response,
                   unsigned int Response::*result);
    // callSimple, and a non-zero server result is logged with refusalText.
    template <typename Request, typename Response>
    int callSimpleLogged(const char *failureText, const char *refusalText,
                         int (sms_USCORE1Soap12::*forwarder)(Request *, Response *), unsigned int Response::*result);
    // An operation whose request is one text field and whose answer carries
    // nothing but the result (CWebServiceProxyLoggedCall.h).
    template <typename Request, typename Response>
    int sendText(const char *failureText, const char *refusalText,
                 int (sms_USCORE1Soap12::*forwarder)(Request *, Response *), std::string Request::*field,
                 const std::string &text, unsigned int Response::*result);
    // After a restart of the server was asked for (reboot()), the next request
    // first connects again, with the connection's own monitoring login (the
    // operator is not logged in again); false when that failed, the restart
    // then still pending (CWebServiceProxyStorage.cpp).
    bool reconnectAfterRestart();

    // Keep-alive connection (CWebServiceProxyKeepAlive.cpp).
    // Whether the request about to go has a connection kept open since the
    // last answer; gSOAP then asks checkKeptConnection before it writes.
    bool hasKeptConnection() const;
    // gSOAP's check of a kept connection right before it writes a request
    // on it: whether the connection can carry the request. One the server has
    // closed (or that holds bytes nobody asked for) is closed here and noted
    // (m_keptConnectionClosed), and gSOAP opens a new one for the request.
    static int checkKeptConnection(struct soap *soap);
    // After a request on a kept connection failed: whether it failed while
    // it was being written because the server had closed the connection.
    // The server then never received it whole, and it may go again, once, on
    // a new connection; the old one is closed.
    bool requestLostWithClosedConnection();
    // Logs, as a warning, why the TLS connection to the server was refused
    // (the certificate check's first fault in words, else the reason from
    // gSOAP and OpenSSL; and the server's host and port); once until
    // a request gets through or the adapter connects anew
    // (CWebServiceProxyRefusal.cpp).
    void warnServerRefused();
    // Close hook: closes the connection at once. gSOAP's own close of a TLS
    // connection sends the console's close alert and then waits up to 5 s
    // for the server's; nothing is read from a connection once it is
    // closed, so the server's alert is not waited for.
    static int closeConnection(struct soap *soap);
    // Socket close hook: the socket is forgotten by the call breaker before
    // gSOAP's own close.
    static int closeSocket(struct soap *soap, SOAP_SOCKET socket);
    // TLS state hook: the socket of a handshake under way is noted by the
    // call breaker, so that breaking off ends the wait for a server that
    // never answers the handshake (gSOAP waits on it inside its connect,
    // before any request is written).
    static void noteHandshake(const SSL *ssl, int where, int result);
    // Certificate check hook: notes the first fault the check meets.
    static int noteCertificateCheck(int ok, X509_STORE_CTX *store);
    // Before each request: no certificate fault is known.
    static void forgetCertificateFault();
    // Output hook: notes why writing a request failed.
    static int sendNotingFailure(struct soap *soap, const char *data, size_t length);

    void deleteProxy();
    void configureLimits();
    // The time-outs last set (setTimeOut()), on the connection's context:
    // written when they changed since they were last written there, or
    // always (a new context).
    void applyTimeOuts(bool always = false);
    bool configureTls();
    void resetLoginState();
    // Asks the server for its interface version; `version` is unknown when
    // the server sent none and untouched when the request failed.
    int requestVersion(CInterfaceVersion &version);

    // Read once per connection and login (requestVersion), compared as numbers.
    CInterfaceVersion m_apiVersion;
    // Receive and send time-outs in seconds, applied to every request on
    // its calling thread (applyTimeOuts()); set from any thread.
    std::atomic<int> m_receiveTimeout {DEFAULT_TIMEOUT};
    std::atomic<int> m_sendTimeout {DEFAULT_TIMEOUT};
    // Those last written on the context, on the calling thread.
    int m_appliedReceiveTimeout = 0;
    int m_appliedSendTimeout = 0;
    std::string m_endpoint;
    std::string m_certificateFile;
    bool m_skipHostNameCheck = false;
    sms_USCORE1Soap12 *m_soapProxy = nullptr;
    bool m_defaultUserMode = false;
    QString m_userName;
    QString m_password;
    QString m_remoteAddress;
    QString m_sessionInfo;
    bool m_loggedIn = false;
    // The monitoring account's password from the deployment file; empty when
    // that file is missing, unreadable or readable by others.
    QString m_defaultPassword;
    // Set by noteElementBegin while an answer is read.
    bool m_answerHasBodyElement = false;
    // The record the current answer must carry (TAnswerRecord.h), and what
    // was met of it (noteElementBegin).
    CAnswerRecordWatch m_record;
    // Every record within the current answer, list items included, and
    // whether each held the fields its type requires (noteElementBegin).
    CNestedRecordWatch m_nestedRecords;
    // The elements gSOAP began and those it passed over, not knowing them,
    // while the answer is read (noteElementBegin, noteUnknownElement).
    quint64 m_elementsBegun = 0;
    quint64 m_elementsUnknown = 0;
    // The name of the first element in the answer's Body, as the answer
    // wrote it (noteElementBegin).
    QString m_answerBodyElement;
    // The lists of the answer being read, each told of every element start
    // while it is (getCplList, getKdmList, getExternalStorageParsingStatus);
    // none otherwise.
    std::vector<IListItemStream *> m_itemStreams;
    // gSOAP's own output function, and the socket error of the last write
    // that failed (0: none) while the current request was written.
    int (*m_socketSend)(struct soap *, const char *, size_t) = nullptr;
    // gSOAP's own HTTP header parser, header field reader, input function
    // and close function.
    int (*m_parseHeader)(struct soap *) = nullptr;
    int (*m_parseHeaderField)(struct soap *, const char *, const char *) = nullptr;
    int (*m_closeConnection)(struct soap *) = nullptr;
    int (*m_closeSocket)(struct soap *, SOAP_SOCKET) = nullptr;
    size_t (*m_socketReceive)(struct soap *, char *, size_t) = nullptr;
    // The bytes of the current answer's declared content still to come; -1
    // while no length is known (before the header, chunked content).
    qint64 m_contentLeft = -1;
    // The bytes of the declared content not yet given to the XML check; -1
    // while no length is known, and for compressed content (its length
    // counts the compressed bytes, the check reads them decompressed).
    qint64 m_uncheckedContent = -1;
    quint64 m_declaredLength = 0;
    // The current answer's content is chunked: where it ends.
    bool m_chunked = false;
    CChunkedContentEnd m_chunkEnd;
    // The current answer's content is compressed (Content-Encoding gzip or
    // deflate): its declared length and its chunks frame the compressed
    // bytes, the checks of the content see it decompressed.
    bool m_compressed = false;
    // Decodes the current answer's compressed content, when it is one gSOAP
    // reads as a SOAP message.
    CCompressedContent m_compressedContent;
    // Hands a SOAP content on to gSOAP as UTF-8, decoded from UTF-16 when
    // it is that (after m_compressedContent, when it is compressed).
    CAnswerTextDecoder m_answerText;
    // The digest of the answer's content, taken while a caller asks for it
    // (getExternalStorageParsingStatus()).
    CAnswerDigest m_answerDigest;
    // The content digest of the answer the caller expects (expectAnswer());
    // empty: none.
    QByteArray m_expectedAnswer;
    QList<QByteArray> m_expectedBlocks;
    enum class ReadAhead {
        None, // gSOAP reads the content as it arrives
        Wanted, // an answer is expected: its content is read ahead first
        HandingOn, // read ahead, and handed on to gSOAP
        Unparsed, // read ahead, alike to the one expected: gSOAP reads none
        Departed, // read ahead, unlike the one expected past its start: gSOAP reads none
    };
    ReadAhead m_readAhead = ReadAhead::None;
    quint64 m_answersLeftUnparsed = 0;
    CReadAheadContent m_contentAhead;
    // Bytes handed on to gSOAP that the check has read already.
    quint64 m_checkedAhead = 0;
    // The content was read ahead to its end (its last byte, a refusal, the
    // bytes stopped coming): nothing more is received.
    bool m_aheadEnded = false;
    // The state, counts and error of the parse status last read whole, the
    // storage it was of and the digests it was read with: an answer alike
    // to it later is not parsed again (getExternalStorageParsingStatus()).
    struct ParsingStatusRead
    {
        QString url;
        QByteArray digest;
        QByteArray contentDigest;
        QList<QByteArray> blockDigests;
        ParsingState state = ParsingState::Idle;
        quint32 processed = 0;
        quint32 total = 0;
        quint32 error = 0;
    };
    ParsingStatusRead m_statusRead;
    // The decompressed bytes of the current answer so far, and the most it
    // may have (the limit gSOAP counts against on other answers).
    quint64 m_decompressedBytes = 0;
    quint64 m_decompressedLimit = 0;
    // The current answer was refused as it arrived: no more of it is read.
    bool m_receiveStopped = false;
    // The current answer's header fields, as far as they are read.
    CAnswerHeaderFields m_headerFields;
    // The current answer is chunked and declares a length as well.
    bool m_framedTwice = false;
    // The length of the header line being received (followHeaderLines());
    // -1 once the header has ended.
    qint64 m_headerLineLength = 0;
    // The header line received so far is empty: a line feed ends the header.
    bool m_headerLineEmpty = true;
    // Bytes beyond the declared content arrived with the answer; how many
    // arrived with its header.
    bool m_bytesBeyondAnswer = false;
    quint64 m_bytesBeyondLength = 0;
    // Why the current answer failed its bounds (ended before its declared
    // length or its last chunk); empty when it did not.
    QString m_answerBoundsFault;
    CAnswerXmlCheck m_answerXml;
    // Why the adapter refused the current answer (refuseAnswer()); empty
    // while it has not.
    QString m_answerRefusal;
    // The content of the current answer when its HTTP status is an error
    // (readAnswerHeader()): a SOAP Fault gSOAP could not read.
    CSoapFaultReason m_faultReason;
    // How the current answer's bytes stopped coming, when they did
    // (noteReceiveEnd()); empty while they have not.
    QString m_receiveEnd;
    // How long the current request waited in the socket for its answer's
    // bytes.
    qint64 m_receiveWaitMs = 0;
    // The current answer's HTTP header has been read.
    bool m_answerHeaderRead = false;
    // Runs from the start of the current request.
    QElapsedTimer m_requestTimer;
    // Failed requests, logged once per burst.
    CFailureBurstLog m_failureLog {QStringLiteral("CWebServiceProxy")};
    int m_sendError = 0;
    // The current request found its kept connection closed (checkKeptConnection).
    bool m_keptConnectionClosed = false;
    // A refused TLS connection was logged as a warning (warnServerRefused).
    bool m_refusalWarned = false;
    // The gSOAP status of the last request (SOAP_OK when an answer was read).
    int m_lastSoapStatus = SOAP_OK;
    CDocumentTypeGuard m_documentTypeGuard;
    // The server was asked to restart: its sessions are gone.
    bool m_restartPending = false;
    // Breaks off the request under way from another thread (abortCalls()).
    CCallBreaker m_callBreaker;
    // The composition and key lists last read whole, which the next read of
    // each is read against (TListItemStream::readAgainst): shared with the
    // pages that hold them.
    QList<CCplInfo> m_compositionsRead;
    QList<CKdmInfo> m_keysRead;
    // The shows, compositions and keys of the parse status last read into
    // records, each marked with its storage, which the next status is read
    // against in the same way: a status repeats everything found so far.
    // Kept until forgetParsingStatus(), when their requester lets them go.
    QList<CShowInfo> m_foundShowsRead;
    QList<CCplInfo> m_foundCplsRead;
    QList<CKdmInfo> m_foundKdmsRead;
    // The digests of those records' items, list by list (shows,
    // compositions, keys), and the storage and time zone offset they were
    // read with: the items of the next status alike to them are not parsed
    // again (CHeldItemCut). The cut, armed while a status is read, and the
    // piece it reads.
    std::vector<CHeldItemCut::Held> m_foundItemsHeld;
    QString m_foundItemsUrl;
    QByteArray m_foundItemsOffset;
    CHeldItemCut m_itemCut;
    std::vector<char> m_cutPiece;
};
