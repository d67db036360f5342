/*
 * Stands in for the server in tests: results are scripted per operation, calls are logged, and a
 * gate can stop a call midway. The call() template takes an operation through begin(), which logs
 * it and yields the result, then through fill() for the outputs if that result is 0, and last
 * through finish(), which is handed the outputs for the log entry. The C++ type of an output
 * decides, by overload resolution, what is written to it and how it is logged. Script, gate and
 * log are shared by the test and the calling threads.
 */
#pragma once

#include "ISmsCommunicationInterface.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QVariant>
#include <QWaitCondition>

class QThread;

namespace PendrelTest {

// The address of a record handed over by pointer or reference, so that a
// test can tell that the notifier received the record the server filled.
struct RecordAddress
{
    // Kept as a plain number and never followed, so it may outlast the record. Equal addresses
    // prove the same object only while that object lives, since a later one can reuse its memory.
    quintptr address = 0;
    bool operator==(const RecordAddress &other) const { return address == other.address; }
};

template <typename Record> QVariant addressOf(Record *record)
{
    // The record's type is lost here: a struct and its first member share an address and so
    // compare equal.
    return QVariant::fromValue(RecordAddress {reinterpret_cast<quintptr>(record)});
}

// One call of the fake server: the operation, its input arguments (records
// as their variant maps; the storage URL of a parsing-status record), its
// outputs after the call (values as written, records as their addresses)
// and the thread it ran on.
struct FakeServerCall
{
    QString operation;
    QVariantList arguments;
    // Handed over only after the gate, so a snapshot taken while a call is held shows its
    // operation and arguments but not yet its outputs. After a result other than 0 these are the
    // values the caller passed in.
    QVariantList outputs;
    // Meant for comparing with an expected thread. The log does not keep the thread alive, so the
    // pointer must not be followed once that thread may be gone.
    QThread *thread = nullptr;
    // Ended by abortCalls() (under way or before it began): result 1.
    bool brokenOff = false;
};

// A scriptable server interface. Every operation logs its call and returns
// the scripted result (0 unless told otherwise). On 0 it writes known values
// into value outputs (texts "<operation>:out", lists, true, numbers); records
// are left as they are. A gate can hold the calling thread inside a call.
// Thread-safe.
class CFakeSmsCommunication : public ISmsCommunicationInterface
{
public:
    // Results for the following calls of the operation, one per call; the
    // last one stays for every later call.
    void setResults(const QString &operation, const QList<int> &results);
    // A list of one is also its own last element, so this result stays. By contrast,
    // setResults(operation, {1, 0}) makes the first call return 1 and the later ones 0.
    void setResult(const QString &operation, int result) { setResults(operation, {result}); }
    void setDefaultResult(int result);
    void setHostInformation(const QString &host, int port);

    // The next call of the operation waits inside the call until release().
    void holdAt(const QString &operation);
    // The held operation blocks its thread, so it has to run on another thread than the one that
    // will call release(). The order is holdAt(), start the operation, waitUntilHeld(), look at
    // the state, release().
    bool waitUntilHeld(int timeoutMs = 5000);
    void release();

    // As the real adapter: a held call ends at once and every call fails
    // (1, marked brokenOff) until allowCalls().
    void abortCalls() override;
    void allowCalls() override;

    // Returned by value, so the list is a snapshot that calls logged later do not change.
    QList<FakeServerCall> calls() const;
    int callCount(const QString &operation) const;

    // Values written into outputs on result 0.
    static QString textOutput(const QString &operation) { return operation + QStringLiteral(":out"); }
    // Equals timeStamp * 1000 + 123 and needs more than 32 bits, so a value cut to 32 bits on its
    // way would no longer match.
    static constexpr quint64 secureTime = 1700000000123ULL;
    // The bounds differ in sign, so a test notices when low and high are swapped.
    static constexpr int lowBound = -300;
    static constexpr int highBound = 300;
    static constexpr qint32 timeStamp = 1700000000;

    bool isConnected() override;
    bool connectToServer(QString host, int port) override;
    bool connectToServer(QString url) override;
    void setTimeOut(int receiveSeconds, int sendSeconds) override;
    void getHostInformation(QString *host, int *port) override;
    int getUserList(CUserInformation *users) override;
    int login(QString userName, QString password) override;
    int logout() override;
    int getMainStatus(CMainStatus *status) override;
    int getShowList(CShowInformation *shows) override;
    int addShow(CShowDetailedInformation *show) override;
    int addShow(QString showPlaylist) override;
    int getCplList(CCplInformation *cpls) override;
    int getCpl(QString id, QString &document) override;
    int getShow(QString id, CShowDetailedInformation *show) override;
    // The type of the second argument picks the overload: a pointer selects the record form, a
    // QString the text form. The same holds for getSelectedShow() and getErrorMessages().
    int getShow(QString id, QString &showPlaylist) override;
    int getSelectedShow(CShowDetailedInformation *show) override;
    int getPlayerRecoveryInformation(CPlayerRecoveryInformation *information) override;
    int recover() override;
    int getPlayerStatus(CPlayerStatus *status) override;
    int selectItemOnPlayer(QString id, ItemType type) override;
    int clearItemOnPlayer() override;
    int play() override;
    int pause() override;
    int resume() override;
    int stop() override;
    int changePosition(quint32 positionInMilliseconds) override;
    int changeMode(PlayerMode mode) override;
    int getIngestJobList(CIngestJobInformation *jobs) override;
    int addIngestJobs(CAddIngestJobInformation *jobs) override;
    int addIngestJob(CAddIngestJobInfo *job, QString &jobId) override;
    int clearIngestJobHistory() override;
    int getExternalStorageList(CExternalStorageInformation *storages) override;
    int getStorageStatus(CStorageStatus &status) override;
    int parseExternalStorage(QString url, CParsingOptions *options) override;
    int getExternalStorageParsingStatus(CExternalStorageParsingInformation *information) override;
    int getParsingReport(QString url, CParsingReport *report) override;
    int getParsedShowListPage(
        QString url, unsigned int first, unsigned int count, CShowInformation *shows) override;
    int getParsedCplListPage(
        QString url, unsigned int first, unsigned int count, CCplInformation *cpls) override;
    int getParsedKdmListPage(
        QString url, unsigned int first, unsigned int count, CKdmInformation *kdms) override;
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
    int abortIngestJobs(QVector<QString> jobIds) override;
    int switchToIngestJob(QString jobId) override;
    int stopExternalStorageParsing(QString url) override;
    int getSpecialClipList(CSpecialClipInformation &clips) override;
    int getCueList(CCueInformation &cues) override;
    int getProjectorMacros(CProjectorMacroInformation &macros) override;
    int getAllProjectorMacros(CProjectorMacroInformation &macros) override;
    int activateProjectorMacro(QString name) override;
    int getCurrentUser(CUserInfo *user) override;
    int updateSettings(const QString &document) override;
    int getSettings(const QString &part, QString &document) override;
    int triggerAutomationCue(QString id) override;
    int getProductInformation(CProductInformation *information) override;
    int getSchedule(ScheduleSeconds from, ScheduleSeconds to, CScheduledShowsInformation *schedule,
        ScheduleSeconds offset) override;
    int updateSchedule(CScheduledShowsInformation *schedule, ScheduleSeconds from, ScheduleSeconds to,
        ScheduleSeconds offset) override;
    int getCertificateList(CCertificateInformation *certificates) override;
    int getCertificate(QString kind, QString &certificate) override;
    int getSettingsDefinition(QString &document) override;
    int exportSecureLog(qint32 start, qint32 end) override;
    int getSecureLogExportStatus(CSecureLogExportStatus *status) override;
    int getMonitoringInformation(CMonitoringInformation &information) override;
    int getSecureTime(quint64 &time, int &low, int &high) override;
    int adjustSecureTime(int seconds) override;
    int restoreFactorySettings() override;
    int getProjectorStatus(CProjectorStatus *status) override;
    int turnLamp(bool on) override;
    int setDowser(bool closed) override;
    int getErrorMessageMap(CErrorMessageMap &map) override;
    int getErrorMessages(QString source, QString &document) override;
    int getErrorMessages(QString source, CErrorMessageInformation *messages) override;
    int exportSystemLog() override;
    int getSystemLogExportStatus(CSystemLogExportStatus *status) override;
    int getVersionDetails(QString &details) override;
    int getVersion(QString &version) override;
    int setProjectorInSleepMode() override;
    int setSessionInfo(QString remoteAddress) override;
    int getCurrentSessions(CCurrentSessionInformation *sessions) override;
    int restoreFactoryWebApp() override;
    int autoConnect() override;
    int uploadSettingsDefinition(QString document) override;
    int testSettings(QString document) override;
    int restorePartialFactorySettings(QString part) override;
    int getProjectorTestPatterns(QStringList &patterns) override;
    int activateProjectorTestPattern(QString name) override;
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
    int getCplCheckOptions(QVector<QString> &options) override;
    int getCplCheckStatus(CCplCheckStatus *status) override;
    int getMonitoringDefinition(CMonitoringDefinition *definition) override;
    // The parameter timeStamp hides the constant of the same name inside this method. fill() lies
    // outside that scope and still sees the constant.
    int getMonitoringValues(qint32 &timeStamp, QList<int> *values) override;
    int getProjectorLensInformation(CProjectorLensInformation *information) override;
    int controlProjectorLens(ProjectorLensOperation operation) override;
    int getProjectorLightOutputMode(CProjectorLightOutputMode *mode) override;
    int setProjectorLightOutputMode(CProjectorLightOutputMode *mode) override;
    int getInputClipList(CInputClipInformation *clips) override;
    int addInputClip(CInputClip *clip) override;
    int deleteInputClip(QString title) override;
    int startLiveIpStreamingDetection(CLiveIpStreamingDetectionSource *source) override;
    int getLiveIpStreamingDetectionStatus(CLiveIpStreamingDetectionStatus *status) override;
    int selectFromUrl(ItemType type, QString id, QString url, QString options) override;
    int getSelectedShow(QString &showPlaylist) override;

private:
    // Logs the call, waits at the gate, and returns the scripted result with
    // the index of the log entry.
    int begin(const QString &operation, const QVariantList &arguments, int *entry);
    // An index stays valid when other threads append to m_calls and the list moves its storage; a
    // pointer or reference to the entry would not.
    void finish(int entry, const QVariantList &outputs);
    void fill(const QString &operation, QString &text) { text = textOutput(operation); }
    void fill(const QString &operation, QStringList &list)
    {
        // Replaces what the caller had in the list. Where QVector is an alias of QList, as in Qt
        // 6, QVector<QString> outputs land here too.
        list = {textOutput(operation), QStringLiteral("b")};
    }
    void fill(const QString &, QVector<unsigned int> &codes) { codes = {10544u, 7u}; }
    void fill(const QString &, bool &flag) { flag = true; }
    void fill(const QString &, quint64 &time) { time = secureTime; }
    // qint32 is int, so an int output given to call() gets timeStamp whatever it means. No fill()
    // overload writes lowBound or highBound.
    void fill(const QString &, qint32 &value) { value = timeStamp; }
    // Appends instead of replacing: a list holding 9 ends as 9, 1, 2, 3. The pointer is followed,
    // so it must not be null when the result is 0.
    void fill(const QString &, QList<int> *&values) { values->append({1, 2, 3}); }
    // Takes the pointers that have no overload of their own; for QList<int> * the non-template
    // above wins. It binds to a pointer variable, so a record received by reference has to be
    // passed to call() as a named pointer to it.
    template <typename Record> void fill(const QString &, Record *&) { }
    // More specialized than the overload below, so it wins for pointers. This includes QList<int>
    // *, whose log entry is therefore an address; the numbers have to be read from the list
    // itself.
    template <typename Record> static QVariant describe(Record *record) { return addressOf(record); }
    template <typename Value> static QVariant describe(const Value &value)
    {
        // Copies the value into the log, so changes the caller makes afterwards do not show there.
        return QVariant::fromValue(value);
    }

    // One server call: logs it, and on result 0 fills the outputs.
    template <typename... Outputs>
    int call(const QString &operation, const QVariantList &arguments, Outputs &...outputs)
    {
        int entry = 0;
        const int result = begin(operation, arguments, &entry);
        // begin() returns only after the gate, so a held call has not touched its outputs yet. The
        // fold fills them from left to right; with any other result they keep the caller's values.
        if (result == 0) {
            (fill(operation, outputs), ...);
        }
        // Has to follow fill(), or the log would hold the values from before the call. For a text
        // output of "getCpl" and result 0 it records "getCpl:out". Without outputs the list is
        // empty.
        finish(entry, {describe(outputs)...});
        return result;
    }

    // Mutable so that the const readers calls() and callCount() can lock it.
    mutable QMutex m_mutex;
    // QWaitCondition gives up the mutex while it waits and takes it back on waking, so other
    // threads can log calls or open the gate meanwhile. The gate's flags have to be read again
    // after each wake-up.
    QWaitCondition m_gateChanged;
    QList<FakeServerCall> m_calls;
    QHash<QString, QList<int>> m_results;
    // Starts as success, so an operation without a script fills its value outputs.
    int m_defaultResult = 0;
    QString m_holdAt;
    bool m_held = false;
    bool m_released = false;
    // A lasting state, not a one-time signal: calls that begin after abortCalls() must fail as
    // well, until allowCalls().
    bool m_aborted = false;
    QString m_host;
    int m_port = 0;
};

} // namespace PendrelTest

// Has to stand at global scope, outside the namespace, because the macro specializes a Qt
// template. It makes the type known to QVariant.
Q_DECLARE_METATYPE(PendrelTest::RecordAddress)
