/*
 * Supplies the HTML for cue rows: the icon cell from its own data, the other cells from the cue
 * found by its title.
 */
#include "CCueHtmlDelegate.h"

#include "CCueInfo.h"
#include "CCueModel.h"
#include "CModelFactory.h"
#include "CUtil.h"
#include "ItemDataRoles.h"

CCueHtmlDelegate::CCueHtmlDelegate(QObject *parent)
    : CItemRowHtmlDelegate(parent)
{
}

QString CCueHtmlDelegate::getMetaDataString(const QModelIndex &index, const QStyleOptionViewItem &option) const
{
    if (!index.data(ItemRowRole).isValid())
        return option.text;
    // Comes before the title lookup, because the icon needs no cue from the model.
    if (index.column() == CCueModel::IconColumn)
        return CUtil::getIconForCueInHtml(index.data().toString());
    const QString title = index.sibling(index.row(), CCueModel::KeyColumn).data().toString();
    // Without a title there is nothing to look up.
    if (title.isEmpty())
        return option.text;
    CCueInfo cue;
    CModelFactory::instance()->getCueModel()->getCueById(title, cue);
    return CUtil::getHTML(cue);
}
