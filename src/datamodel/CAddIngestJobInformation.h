#pragma once

#include "CAddIngestJobInfo.h"
#include "IJsonizable.h"
#include "TRecordList.h"

#include <QVector>

// A batch of ingest requests, sent to the server in one call.
class CAddIngestJobInformation : public IJsonizable
{
public:
    void addNewIngestJob(const CAddIngestJobInfo &job) { m_jobs.add(job); }
    void removeNewIngestJob(const QString &id) { m_jobs.remove(id); }
    QVector<CAddIngestJobInfo> *getAddIngestJobList() { return m_jobs.list(); }

    QMap<QString, QVariant> toJsonVariantMap() override { return m_jobs.toVariantMap("addIngestJoblist"); }
    // Replaces the batch by the requests of the map.
    void fromJsonVariantMap(const QMap<QString, QVariant> &map) override
    {
        m_jobs.clear();
        m_jobs.appendFromVariantMap(map, "addIngestJoblist");
    }

private:
    TRecordList<CAddIngestJobInfo, &CAddIngestJobInfo::getId> m_jobs;
};
