/*
 * Works out a row's size hint with a temporary text document.
 */
#include "CItemRowHtmlDelegate.h"

#include "CSafeTextDocument.h"

QSize CItemRowHtmlDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem filled(option);
    initStyleOption(&filled, index);
    CSafeTextDocument document;
    document.setHtml(getMetaDataString(index, filled));
    // Set before the size is read, because wrapping at this width decides the height.
    document.setTextWidth(filled.rect.width());
    return QSize(int(document.idealWidth()), int(document.size().height()));
}
