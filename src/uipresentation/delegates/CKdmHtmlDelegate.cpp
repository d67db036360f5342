/*
 * Renders a KDM row by filling a local record from the shared model, keyed by the row's IdRole.
 */
#include "CKdmHtmlDelegate.h"

#include "CCustomKdmItemModel.h"
#include "CKdmInfo.h"
#include "CModelFactory.h"

CKdmHtmlDelegateTraits::Model *CKdmHtmlDelegateTraits::model()
{
    return CModelFactory::instance()->getKdmModel();
}

bool CKdmHtmlDelegateTraits::html(
    const Model &model, const QModelIndex &index, qint64 localTime, bool withTitle, QString &html)
{
    Q_UNUSED(localTime)
    CKdmInfo kdm;
    // False means no record was found and html was not written.
    if (!model.getKdmById(index.data(IdRole).toString(), kdm))
        return false;
    html = CUtil::getHTML(&kdm, true, withTitle);
    return true;
}
