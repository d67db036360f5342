/*
 * Builds an ingest row's HTML from the job looked up by the row's IdRole, fetched again on each
 * call.
 */
#include "CIngestHtmlDelegate.h"

#include "CIngestJobInfo.h"
#include "CIngestModel.h"
#include "CModelFactory.h"

CIngestHtmlDelegateTraits::Model *CIngestHtmlDelegateTraits::model()
{
    return CModelFactory::instance()->getIngestModel();
}

bool CIngestHtmlDelegateTraits::html(
    const Model &model, const QModelIndex &index, qint64 localTime, bool withTitle, QString &html)
{
    Q_UNUSED(localTime)
    CIngestJobInfo job;
    // When the lookup fails, html keeps the caller's value.
    if (!model.getIngestJobById(index.data(IdRole).toString(), job))
        return false;
    html = CUtil::getHTML(&job, withTitle);
    return true;
}
