/*
 * Picks the HTML of a cell by row type and column: rows without ItemRowRole keep their plain text,
 * the icon column gets an image, other cells the clip's own HTML.
 */
#include "CSpecialClipHtmlDelegate.h"

#include "CModelFactory.h"
#include "CSpecialClipInfo.h"
#include "CSpecialClipModel.h"
#include "CUtil.h"
#include "ItemDataRoles.h"

CSpecialClipHtmlDelegate::CSpecialClipHtmlDelegate(QObject *parent)
    : CItemRowHtmlDelegate(parent)
{
}

QString CSpecialClipHtmlDelegate::getMetaDataString(
    const QModelIndex &index, const QStyleOptionViewItem &option) const
{
    if (!index.data(ItemRowRole).isValid())
        return option.text;
    if (index.column() == CSpecialClipModel::IconColumn)
        return CUtil::getIconForSpecialClipInHtml(index.data().toString());
    // The id stands in the row's key column, so each cell reaches its clip through that sibling.
    const QString id = index.sibling(index.row(), CSpecialClipModel::KeyColumn).data().toString();
    if (id.isEmpty())
        return option.text;
    CSpecialClipInfo clip;
    CModelFactory::instance()->getSpecialClipModel()->getSpecialClipById(id, clip);
    return CUtil::getHTML(clip, true);
}
