#include "CSchedulerShowDelegate.h"

#include "CCustomShowItemModel.h"
#include "CModelFactory.h"
#include "CSafeTextDocument.h"
#include "CShowInfo.h"
#include "RowDocumentPainting.h"

#include <QStyleOptionViewItem>
#include <QtMath>

CSchedulerShowDelegateTraits::Model *CSchedulerShowDelegateTraits::model()
{
    return CModelFactory::instance()->getShowModel();
}

bool CSchedulerShowDelegateTraits::html(
    const Model &model, const QModelIndex &index, qint64 localTime, bool forPaint, QString &html)
{
    CShowInfo show;
    if (!model.getShowById(index.data(IdRole).toString(), show))
        return false;
    html = CUtil::getHTML(&show, long(localTime), forPaint, true);
    return true;
}

CSchedulerShowDelegate::CSchedulerShowDelegate(QObject *parent)
    : TRowHtmlDelegate<CSchedulerShowDelegateTraits>(parent)
{ }

CSchedulerShowDelegate::~CSchedulerShowDelegate() = default;

QString CSchedulerShowDelegate::getTextCliped(
    const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // In the font the row's document draws the title in, inside its margins.
    const QString title = index.data(TitleRole).toString();
    const int width = rowTextWidth(textAreaWidth(option, index, option.rect.width()));
    // Elided as plain text, escaped afterwards.
    return CUtil::escapedForHTML(QFontMetrics(rowTitleFont()).elidedText(title, Qt::ElideRight, width));
}

int CSchedulerShowDelegate::recordCellsWidth(const QModelIndex &index) const
{
    CShowInfo show;
    if (!model() || !model()->getShowById(index.data(IdRole).toString(), show))
        return -1;
    // The row as a paint lays it out (at its natural width), with the title
    // elided to nothing: what is left is the width of the cells.
    QStyleOptionViewItem nowhere;
    nowhere.rect = QRect();
    // A document of its own: the painted rows keep theirs.
    CSafeTextDocument document;
    document.setDefaultStyleSheet(CUtil::getHTMLStyleSheet());
    document.setHtml(rowHtml(nowhere, index));
    return qCeil(document.size().width());
}
