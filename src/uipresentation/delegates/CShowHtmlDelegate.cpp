/*
 * Feeds the generic row delegate from the shared show model: the cell's IdRole picks the record,
 * which becomes HTML; an unheld id returns false, leaving html untouched.
 */
#include "CShowHtmlDelegate.h"

#include "CCustomShowItemModel.h"
#include "CModelFactory.h"
#include "CShowInfo.h"

CShowHtmlDelegateTraits::Model *CShowHtmlDelegateTraits::model()
{
    return CModelFactory::instance()->getShowModel();
}

bool CShowHtmlDelegateTraits::html(
    const Model &model, const QModelIndex &index, qint64 localTime, bool withTitle, QString &html)
{
    CShowInfo show;
    if (!model.getShowById(index.data(IdRole).toString(), show))
        return false;
    html = CUtil::getHTML(&show, long(localTime), true, withTitle);
    return true;
}
