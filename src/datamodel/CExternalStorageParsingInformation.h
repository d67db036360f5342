#pragma once

#include "CCplInfo.h"
#include "CKdmInfo.h"
#include "CShowInfo.h"
#include "Enumerations.h"
#include "IJsonizable.h"
#include "TRecordList.h"

#include <QByteArray>

// What parsing one external storage has found so far (compositions, keys and
// shows, each looked up by id), with the parse's state, file counts and error.
class CExternalStorageParsingInformation : public IJsonizable
{
public:
    CExternalStorageParsingInformation() = default;

    void addCplInfo(const CCplInfo &cpl) { m_cpls.add(cpl); }
    bool cplExists(const QString &id) const;
    void removeCplInfo(const QString &id) { m_cpls.remove(id); }
    void removeCplInfo(const CCplInfo &cpl) { m_cpls.removeRecord(cpl); }
    bool getCplInfo(const QString &id, CCplInfo &cpl) const { return m_cpls.find(id, cpl); }
    QVector<CCplInfo> *getCplInfoList() { return m_cpls.list(); }
    // Sets the remaining ingest size of every composition with that id.
    void updateIngestRemainingSizeInBytes(const QString &id, quint64 bytes);

    void addKdmInfo(const CKdmInfo &kdm) { m_kdms.add(kdm); }
    bool kdmExists(const QString &id) const;
    void removeKdmInfo(const QString &id) { m_kdms.remove(id); }
    void removeKdmInfo(const CKdmInfo &kdm) { m_kdms.removeRecord(kdm); }
    bool getKdmInfo(const QString &id, CKdmInfo &kdm) const { return m_kdms.find(id, kdm); }
    QVector<CKdmInfo> *getKdmInfoList() { return m_kdms.list(); }

    void addShowInfo(const CShowInfo &show) { m_shows.add(show); }
    bool showExists(const QString &id) const;
    void removeShowInfo(const QString &id) { m_shows.remove(id); }
    void removeShowInfo(const CShowInfo &show) { m_shows.removeRecord(show); }
    bool getShowInfo(const QString &id, CShowInfo &show) const { return m_shows.find(id, show); }
    QVector<CShowInfo> *getShowInfoList() { return m_shows.list(); }
    // The compositions, keys and shows found.
    qsizetype itemCount() const
    {
        return m_cpls.records().size() + m_kdms.records().size() + m_shows.records().size();
    }

    QString getExternalStorageUrl() const { return m_externalStorageUrl; }
    void setExternalStorageUrl(const QString &url) { m_externalStorageUrl = url; }
    ParsingState getParsingStatus() const { return m_parsingStatus; }
    void setParsingStatus(ParsingState state) { m_parsingStatus = state; }
    quint32 getError() const { return m_error; }
    void setError(quint32 error) { m_error = error; }
    quint32 getTotalFilesCount() const { return m_totalFilesCount; }
    void setTotalFilesCount(quint32 count) { m_totalFilesCount = count; }
    quint32 getProcessedFilesCount() const { return m_processedFilesCount; }
    void setProcessedFilesCount(quint32 count) { m_processedFilesCount = count; }

    // The digest of the status answer whose items the requester holds
    // (answerDigest() of the record it read them from); empty: none. The
    // server interface reads an answer alike to it no further than its
    // state, counts and error.
    QByteArray heldAnswer() const { return m_heldAnswer; }
    void setHeldAnswer(const QByteArray &digest) { m_heldAnswer = digest; }
    // The digest of the answer read into this record (empty when none was),
    // and whether it was alike to the held one: its shows, compositions and
    // keys were then not read into the record, which holds none of them.
    QByteArray answerDigest() const { return m_answerDigest; }
    bool isAnswerAsHeld() const { return m_answerAsHeld; }
    void setAnswerDigest(const QByteArray &digest, bool asHeld)
    {
        m_answerDigest = digest;
        m_answerAsHeld = asHeld;
    }

    // Hands the server's local time to every composition, key and show.
    void setLocalTime(quint32 localTime);

    QMap<QString, QVariant> toJsonVariantMap() override;
    // Reads nothing.
    void fromJsonVariantMap(const QMap<QString, QVariant> &) override {}

private:
    TRecordList<CCplInfo, &CCplInfo::getId> m_cpls;
    TRecordList<CKdmInfo, &CKdmInfo::getId> m_kdms;
    TRecordList<CShowInfo, &CShowInfo::getId> m_shows;
    QString m_externalStorageUrl;
    ParsingState m_parsingStatus = ParsingState::Idle;
    quint32 m_error = 0;
    quint32 m_totalFilesCount = 0;
    quint32 m_processedFilesCount = 0;
    QByteArray m_heldAnswer;
    QByteArray m_answerDigest;
    bool m_answerAsHeld = false;
};
