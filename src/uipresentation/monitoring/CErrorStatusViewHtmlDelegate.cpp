/*
 * Paints and measures the cells of the status list. For painting, cellHtml picks the markup,
 * rowText fits it to the selection state, and drawMetadata lets the style draw an empty item first
 * and lays the document over it. For measuring, sizeHint lays out a document of its own and takes
 * just the width from it.
 */
#include "CErrorStatusViewHtmlDelegate.h"

#include "CSafeTextDocument.h"
#include "CUtil.h"
#include "ItemDataRoles.h"
#include "RowDocumentPainting.h"

#include <QApplication>
#include <QPainter>

CErrorStatusViewHtmlDelegate::CErrorStatusViewHtmlDelegate(QObject *parent)
    : CHtmlDelegate(parent)
{
}

CErrorStatusViewHtmlDelegate::~CErrorStatusViewHtmlDelegate() = default;

QString CErrorStatusViewHtmlDelegate::cellHtml(const QStyleOptionViewItem &option, const QModelIndex &index)
{
    // A valid TitleRole value decides here, not the column number, so an empty but valid title
    // still goes into the status-message markup.
    const QVariant title = index.data(TitleRole);
    if (title.isValid())
        return CUtil::getHTMLForStatusMessage(title.toString());
    return option.text;
}

void CErrorStatusViewHtmlDelegate::drawMetadata(QPainter *painter, const QStyleOptionViewItem &option,
                                                const QModelIndex &index, const QString &styleSheet) const
{
    QStyleOptionViewItem cell(option);
    const RowText text = rowText(cell, index);
    QTextDocument &document = rowDocument(text.html, styleSheet);

    QStyle *style = cell.widget ? cell.widget->style() : QApplication::style();
    // Cleared after rowText, since cellHtml may fall back to this text, and before drawControl,
    // which would otherwise paint it under the document.
    cell.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);

    // The style needed the cell's place in the view; what follows draws from the cell's own
    // corner, so clip starts at 0, 0.
    painter->translate(cell.rect.topLeft());
    const QRect clip(0, 0, cell.rect.width(), cell.rect.height());
    drawVerticalLine(painter, cell, index, clip);
    drawRowDocument(painter, document, clip, cell, text.onSelection, titleOnEditor(index));
}

CHtmlDelegate::RowText CErrorStatusViewHtmlDelegate::rowText(
    const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const bool onSelection = rowOnSelection(option, index, false);
    return {rowHtmlForState(cellHtml(option, index), option, onSelection), onSelection};
}

QString CErrorStatusViewHtmlDelegate::getTextCliped(const QStyleOptionViewItem &option,
                                                    const QModelIndex &index) const
{
    const QString title = index.data(TitleRole).toString();
    // Eliding comes first: in escaped text it could cut an entity such as &amp; in half and would
    // measure five characters where one is shown.
    return CUtil::escapedForHTML(
        QFontMetrics(option.font).elidedText(title, Qt::ElideRight, option.rect.width()));
}

QSize CErrorStatusViewHtmlDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem filled(option);
    initStyleOption(&filled, index);
    CSafeTextDocument document;
    document.setHtml(getMetaDataString(index, filled));
    document.setTextWidth(filled.rect.width());
    return QSize(static_cast<int>(document.idealWidth()), RowHeight);
}
