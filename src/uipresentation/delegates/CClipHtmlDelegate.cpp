/*
 * Turns a composition row into HTML: the row's IdRole picks the record from the shared model.
 */
#include "CClipHtmlDelegate.h"

#include "CCplInfo.h"
#include "CCustomCplItemModel.h"
#include "CModelFactory.h"

CClipHtmlDelegateTraits::Model *CClipHtmlDelegateTraits::model()
{
    return CModelFactory::instance()->getCplModel();
}

bool CClipHtmlDelegateTraits::html(
    const Model &model, const QModelIndex &index, qint64 localTime, bool withTitle, QString &html)
{
    CCplInfo cpl;
    // An id the model can't resolve returns false and leaves html untouched.
    if (!model.getCplById(index.data(IdRole).toString(), cpl))
        return false;
    html = CUtil::getHTML(&cpl, long(localTime), true, withTitle);
    return true;
}
