/*
 * Supplies the HTML for rows of alternative clips, finding each clip in the model by the title its
 * row holds in KeyColumn.
 */
#include "CAlternativeClipHtmlDelegate.h"

#include "CAlternativeClipModel.h"
#include "CInputClip.h"
#include "CModelFactory.h"
#include "CUtil.h"
#include "ItemDataRoles.h"

CAlternativeClipHtmlDelegate::CAlternativeClipHtmlDelegate(QObject *parent)
    : CItemRowHtmlDelegate(parent)
{
}

QString CAlternativeClipHtmlDelegate::getMetaDataString(
    const QModelIndex &index, const QStyleOptionViewItem &option) const
{
    if (!index.data(ItemRowRole).isValid())
        return option.text;
    const QString title = index.sibling(index.row(), CAlternativeClipModel::KeyColumn).data().toString();
    CInputClip clip;
    // An empty title skips the lookup, so the HTML is then made from a default-constructed clip.
    if (!title.isEmpty())
        CModelFactory::instance()->getAlternativeClipModel()->getAlternativeClipById(title, clip);
    if (index.column() == CAlternativeClipModel::IconColumn)
        return CUtil::getIconForInputClipInHtml(clip.getError());
    return CUtil::getHTML(&clip);
}
