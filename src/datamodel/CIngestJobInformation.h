#pragma once

#include "CIngestJobInfo.h"
#include "TRecordList.h"

#include <QMetaType>
#include <QVector>

// The ingest jobs of one answer, in the order added, looked up by job id
// (exact, case-sensitive). Not a variant-map interface: the two conversions
// are plain members.
class CIngestJobInformation
{
public:
    CIngestJobInformation() = default;
    CIngestJobInformation(const CIngestJobInformation &) = default;
    CIngestJobInformation &operator=(const CIngestJobInformation &) = default;
    virtual ~CIngestJobInformation();

    void addIngestJob(const CIngestJobInfo *job) { m_jobs.add(job); }
    void removeIngestJob(const QString &id) { m_jobs.remove(id); }
    void removeIngestJob(const CIngestJobInfo *job) { m_jobs.removeRecord(job); }
    bool getIngestJob(const QString &id, CIngestJobInfo &job) const { return m_jobs.find(id, job); }
    // A copy of the first job with that id, or a default job.
    CIngestJobInfo getIngestJobInfo(const QString &id) const;
    // Whether a job with the given job's id is listed; false for a null pointer.
    bool exist(const CIngestJobInfo *job) const;
    // Moves the job to the end: removes the first job with its id, then
    // appends a copy. A null pointer changes nothing.
    void updateIngestJob(const CIngestJobInfo *job);
    QVector<CIngestJobInfo> *getIngestJobList() { return m_jobs.list(); }

    QMap<QString, QVariant> toJsonVariantMap() const { return m_jobs.toVariantMap("ingestJoblist"); }
    // Reads nothing.
    void fromJsonVariantMap(const QMap<QString, QVariant> &) {}

private:
    TRecordList<CIngestJobInfo, &CIngestJobInfo::getId> m_jobs;
};

Q_DECLARE_METATYPE(CIngestJobInformation)
