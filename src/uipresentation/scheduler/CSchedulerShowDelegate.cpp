#include "CSchedulerShowDelegate.h"

#include "CApplication.h"
#include "CCacheData.h"
#include "CCustomShowItemModel.h"
#include "CDelegateEditorWidget.h"
#include "CMainStatus.h"
#include "CModelFactory.h"
#include "CSafeTextDocument.h"
#include "CShowInfo.h"
#include "CUtil.h"
#include "ItemDataRoles.h"

#include <QApplication>
#include <QPainter>

namespace {
// QTextDocument's default margin around the row's HTML, pixels.
constexpr int kDocumentMargin = 4;

// The server's time now, from the last main status.
long serverTime()
{
    CMainStatus status;
    if (CApplication::m_cache)
        CApplication::m_cache->getMainStatus(status);
    return long(status.getLocalTime());
}
} // namespace

CSchedulerShowDelegate::CSchedulerShowDelegate(QObject *parent)
    : CHtmlDelegate(parent)
    , m_showModel(CModelFactory::instance()->getShowModel())
{ }

CSchedulerShowDelegate::~CSchedulerShowDelegate() = default;

QString CSchedulerShowDelegate::getTextCliped(
    const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QString title = index.data(TitleRole).toString();
    // Measured as the row draws it: bold, inside the document's margins,
    // so that the ellipsis is seen and not cut off by the row's edge.
    QFont titleFont = option.font;
    titleFont.setBold(true);
    const int width = option.rect.width() - 2 * kDocumentMargin;
    // Elided as plain text, escaped afterwards.
    return CUtil::escapedForHTML(QFontMetrics(titleFont).elidedText(title, Qt::ElideRight, width));
}

void CSchedulerShowDelegate::drawMetadata(QPainter *painter, const QStyleOptionViewItem &option,
    const QModelIndex &index, const QString &styleSheet) const
{
    QStyleOptionViewItem cell(option);
    CShowInfo show;
    const bool found = m_showModel && m_showModel->getShowById(index.data(IdRole).toString(), show);
    QString html = found ? CUtil::getHTML(&show, serverTime(), true, true) : cell.text;
    const QString title = CUtil::escapedForHTML(index.data(TitleRole).toString());
    const QString clipped = getTextCliped(cell, index);
    if (!title.isEmpty() && clipped != title)
        html.replace(title, clipped, Qt::CaseSensitive);

    CSafeTextDocument document;
    document.setDefaultStyleSheet(styleSheet);
    document.setHtml(html);

    cell.text.clear();
    QStyle *style = cell.widget ? cell.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);

    painter->translate(cell.rect.topLeft());
    const QRect clip(0, 0, cell.rect.width(), cell.rect.height());
    drawBackground(painter, cell, index, clip);
    drawVerticalLine(painter, cell, index, clip);
    document.drawContents(painter, clip);
}

void CSchedulerShowDelegate::drawBackground(
    QPainter *painter, const QStyleOptionViewItem &, const QModelIndex &index, const QRect &rect) const
{
    const QVariant background = index.data(Qt::BackgroundRole);
    if (!background.isValid())
        return;
    const QColor colour = background.typeId() == QMetaType::QColor ? background.value<QColor>()
                                                                   : background.value<QBrush>().color();
    painter->fillRect(
        QRect(rect.x(), rect.y(), rect.width(), rect.height() - 1), QBrush(colour, Qt::SolidPattern));
}

void CSchedulerShowDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *rowEditor = qobject_cast<CDelegateEditorWidget *>(editor);
    if (!rowEditor)
        return;
    CShowInfo show;
    const bool found = m_showModel && m_showModel->getShowById(index.data(IdRole).toString(), show);
    const QString metaData
        = found ? CUtil::getHTML(&show, serverTime(), false, true) : index.data(MetaDataRole).toString();
    rowEditor->setTitleData(index.data(TitleRole).toString());
    rowEditor->setMetaData(metaData);
    rowEditor->setHtmlData(index.data(Qt::DisplayRole).toString());
}
