/*
 * Turns a row of the new-ingest model into HTML: the row's item type picks which lookup its id
 * goes to, and the record found is handed to CUtil::getHTML. A failed lookup returns false and
 * leaves html untouched.
 */
#include "CNewIngestHtmlDelegate.h"

#include "CCplInfo.h"
#include "CKdmInfo.h"
#include "CModelFactory.h"
#include "CNewIngestModel.h"
#include "CShowInfo.h"

CNewIngestHtmlDelegateTraits::Model *CNewIngestHtmlDelegateTraits::model()
{
    return CModelFactory::instance()->getNewIngestModel();
}

bool CNewIngestHtmlDelegateTraits::html(
    const Model &model, const QModelIndex &index, qint64 localTime, bool withTitle, QString &html)
{
    const QString id = index.data(IdRole).toString();
    switch (index.data(ItemTypeRole).toInt()) {
    case 2: {
        CCplInfo cpl;
        if (!model.getCplById(id, cpl))
            return false;
        html = CUtil::getHTML(&cpl, long(localTime), false, withTitle);
        return true;
    }
    case 1: {
        CShowInfo show;
        if (!model.getShowById(id, show))
            return false;
        html = CUtil::getHTML(&show, long(localTime), false, withTitle);
        return true;
    }
    // A row without ItemTypeRole reads as 0 and lands here too; the key overload takes no time, so
    // localTime is not used.
    default: {
        CKdmInfo kdm;
        if (!model.getKdmById(id, kdm))
            return false;
        html = CUtil::getHTML(&kdm, false, withTitle);
        return true;
    }
    }
}
