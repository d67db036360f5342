/*
 * Builds a playlist row as an HTML document from the item's roles and draws it over the style's
 * own item drawing. drawMetadata() gets the markup from rowHtml(), which branches into cue rows
 * and clip rows, and adapts it to the selection before the document is laid out. sizeHint() does
 * not build the row's document: it scales one cached document size by the kind of row.
 */
#include "CPlaylistEditorDelegate.h"

#include "CSafeTextDocument.h"
#include "CUtil.h"
#include "Enumerations.h"
#include "ItemDataRoles.h"
#include "RowDocumentPainting.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <QUrl>

namespace {

const QString CueTabImage = QStringLiteral(":/images/cueTabLarge");

// Room for the start time and the margins around the clip's box.
constexpr int TimeColumnsWidth = 100;
// The title's room less the icon and colour bar, and less the badge too
// while the cue rows are hidden.
constexpr int TitleMarginWithBadge = 48;
constexpr int TitleMargin = 24;

void addCueTabImage(QTextDocument &document)
{
    document.addResource(QTextDocument::ImageResource, QUrl(CueTabImage), QPixmap(CueTabImage));
}

// Only the types listed here have an icon. The empty string for the others makes rowHtml() return
// empty HTML, so such a row shows no document content.
QString clipIcon(int clipType, const QModelIndex &index)
{
    switch (ClipType(clipType)) {
    case ClipType::CplClip:
        return CUtil::getIconForClipByValidity(ItemValidity(index.data(ValidityRole).toInt()), true);
    case ClipType::BlackClip:
    case ClipType::PlaceholderClip:
        return CUtil::getImageForSplClip(ClipType(clipType), true);
    case ClipType::InputClip:
        return CUtil::getImageForInputClip(true, index.data(ClipErrorRole).toInt());
    default:
        return QString();
    }
}

} // namespace

CPlaylistEditorDelegate::CPlaylistEditorDelegate(QObject *parent)
    : CHtmlDelegate(parent)
{
}

QString CPlaylistEditorDelegate::rowStyleSheet()
{
    return QStringLiteral(".tableStyle{ border-color:black;}"
                          " .automationIcon{background-image:url(:/images/cueTabLarge)}");
}

QString CPlaylistEditorDelegate::rowHtml(const QStyleOptionViewItem &option, const QModelIndex &index)
{
    const QVariant titleData = index.data(TitleRole);
    if (!titleData.isValid())
        return option.text;
    // The builders escape the title: it goes in plain, elided as plain text.
    const QString title = titleData.toString();
    const QString timeText = index.data(TimelineTextRole).toString();
    // A row without IsClipRowRole reads as 0 and is therefore laid out as a cue, provided it has a
    // title.
    if (index.data(IsClipRowRole).toInt() == 0)
        return CUtil::getPlayListHTMLForCue(timeText, title);

    // In a cell 500 px wide the clip's box gets 400 px; its title is then elided to 352 px while
    // the cue rows are hidden, or to 376 px while they are shown.
    const int width = option.rect.width() - TimeColumnsWidth;
    const int clipType = index.data(ClipTypeRole).toInt();
    const QString icon = clipIcon(clipType, index);
    if (icon.isEmpty())
        return QString();
    const bool cueRowsHidden = index.data(AutomationHiddenRole).toBool();
    const QString colour = CUtil::getColorCodeForClipByKind(index.data(ContentKindRole).toString()).name();
    const QFontMetrics metrics(QApplication::font());
    const QString elided = metrics.elidedText(
        title, Qt::ElideRight, width - (cueRowsHidden ? TitleMarginWithBadge : TitleMargin));
    // The count is passed on as unsigned, where a negative value would become a huge number, so it
    // is raised to 0 first.
    const int cueCount = qMax(0, index.data(CueCountRole).toInt());
    return CUtil::getPlayListHtmlParent(timeText, colour, icon, elided, cueRowsHidden, width,
                                        static_cast<unsigned int>(cueCount));
}

void CPlaylistEditorDelegate::drawMetadata(QPainter *painter, const QStyleOptionViewItem &option,
                                           const QModelIndex &index, const QString &) const
{
    QStyleOptionViewItem cell(option);
    CSafeTextDocument document;
    // The image and the default style sheet must be in the document before setHtml():
    // QTextDocument applies a default style sheet only to HTML set after it.
    addCueTabImage(document);
    document.setDefaultStyleSheet(rowStyleSheet());
    const bool onSelection = rowOnSelection(cell, index, true);
    document.setHtml(rowHtmlForState(rowHtml(cell, index), cell, onSelection));

    // With the text cleared the style draws the cell without it; otherwise plain text would show
    // under the document. rowHtml() may return that text, so it has to run before this.
    cell.text.clear();
    QStyle *style = cell.widget ? cell.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);

    // From here on, drawing is relative to the cell's top left corner, which is why the clip
    // starts at 0, 0.
    painter->translate(cell.rect.topLeft());
    const QRect clip(0, 0, cell.rect.width(), cell.rect.height());
    drawBackground(painter, cell, index, clip);
    drawRowDocument(painter, document, clip, cell, onSelection);
}

QSize CPlaylistEditorDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem filled(option);
    initStyleOption(&filled, index);
    // The rows hold no display text: every row is measured from the same
    // document, laid out once, not once per row at every layout of a long
    // show.
    const QSizeF document = cachedDisplayTextDocumentSize(filled, filled.text);
    const int width = static_cast<int>(document.width());
    if (index.data(CategoryRowRole).isValid())
        return QSize(width, 10);
    // For a document 20 px high a clip row gets 40 px and a cue row 30 px; the cast drops
    // fractions.
    const double factor = index.data(IsClipRowRole).toInt() != 0 ? 2.0 : 1.5;
    return QSize(width, static_cast<int>(document.height() * factor));
}
