/*
 * Finds, tests and replaces ingest jobs by id through the record list; the methods taking a job
 * pointer check it for null before reading the id.
 */
#include "CIngestJobInformation.h"

CIngestJobInformation::~CIngestJobInformation() = default;

CIngestJobInfo CIngestJobInformation::getIngestJobInfo(const QString &id) const
{
    CIngestJobInfo job;
    m_jobs.find(id, job);
    return job;
}

bool CIngestJobInformation::exist(const CIngestJobInfo *job) const
{
    CIngestJobInfo found;
    return job && m_jobs.find(job->getId(), found);
}

void CIngestJobInformation::updateIngestJob(const CIngestJobInfo *job)
{
    if (!job)
        return;
    m_jobs.remove(job->getId());
    m_jobs.add(job);
}
