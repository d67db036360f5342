/*
 * Draws one scheduled show as a block whose height is its minutes, and fits its texts to the zoom.
 * Geometry is kept in scene units, while text sizes are in pixels, so paint() reads both scales
 * from the painter and has updateTexts() run again when they or the option bar change. paint()
 * then picks the full block or the tab shape, writes the resulting height back to the item's
 * geometry and decides which of the two child text items shows. Clicks are handed to the scene.
 */
#include "CShowItem.h"

#include "CCustomShowItemModel.h"
#include "CGraphicsTextItem.h"
#include "CModelFactory.h"
#include "CSchedulerScene.h"
#include "CShowInfo.h"
#include "CUtil.h"
#include "SchedulerItemTypes.h"
#include "TranslucentFill.h"

#include <QFontMetrics>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionGraphicsItem>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace {
// The narrow strip of a tab and the least height of a block, scene units.
constexpr double kTabStrip = 23;
// Width of the title before zoom, design units.
constexpr double kTitleWidth = 230;
// The texts' distance from the block's left edge (or the tab's strip),
// scene units.
constexpr double kTextIndent = 5;
} // namespace

// The base rectangle is at least 23 units high, while m_height keeps the true length: a show of 0
// minutes still gets a rectangle, but bottom() and the tab's strip go by 0.
CShowItem::CShowItem(CSchedulerScene *scene, double x, double y, double width, double height,
    const QString &showId, const QString &title, bool crossesMidnight, QGraphicsItem *parent)
    : QGraphicsRectItem(x, y, width, std::max(height, kTabStrip), parent)
    , m_width(width)
    , m_height(height)
    , m_showId(showId)
    , m_title(title)
    , m_crossesMidnight(crossesMidnight)
    , m_scene(scene)
{
    setFlags(ItemIsSelectable);
    // The texts cost a layout run at each paint: they are drawn into pixmaps
    // once per change of text, colour or zoom and copied after that.
    m_itemRect = rect();
    m_detailItem = new CGraphicsTextItem(Qt::black, this);
    m_titleItem = new CGraphicsTextItem(Qt::black, this);
    m_detailItem->setCacheMode(DeviceCoordinateCache);
    m_titleItem->setCacheMode(DeviceCoordinateCache);
    m_brush = QBrush(CUtil::getColorForShow(m_title), Qt::SolidPattern);
    updateTexts();
    m_lineHeight = QFontMetrics(m_detailItem->font()).height();
    // Needs the text height that updateTexts() has just set, and compares it with the length at
    // zoom 1. With a line height of 15 the text needs 25, so a show of 20 minutes is short and one
    // of 30 is not.
    m_short = m_textBlockHeight > m_height;
}

CShowItem::~CShowItem() = default;

// Keeps the position for xPos(), yPos() and bottom(). A plain setPos() would move the block but
// leave those three at the old place.
void CShowItem::setPositionOnContainer(double x, double y)
{
    m_posX = x;
    m_posY = y;
    setPos(x, y);
}

void CShowItem::setShowStartTimeValue(qint64 startTime)
{
    m_startTime = startTime;
    updateTexts();
}

bool CShowItem::getShowInfo(CShowInfo &show) const
{
    if (!m_showId.isEmpty()) {
        CCustomShowItemModel *shows = CModelFactory::instance()->getShowModel();
        if (shows && shows->getShowById(m_showId, show))
            return true;
    }
    show = CShowInfo();
    show.setId(m_showId);
    show.setTitle(m_title);
    // Scheduler seconds to milliseconds: 1800 s between start and end give 1800000. Both times
    // must have been set before, as they start at 0.
    show.setDurationInMilliseconds((m_endTime - m_startTime) * 1000);
    return true;
}

void CShowItem::resetState()
{
    show();
    setSelected(false);
    setBorderPenColor(Qt::gray);
    setTextColor(Qt::black);
    m_penStyle = Qt::SolidLine;
    const QRectF undrawn(0, 0, m_width, std::max(m_height, kTabStrip));
    if (m_itemRect != undrawn) {
        // Has to come before m_itemRect changes, since boundingRect() is computed from it and the
        // scene must drop the old area from its index first.
        prepareGeometryChange();
        m_itemRect = undrawn;
    }
    setRect(undrawn);
}

void CShowItem::setBorderPenColor(const QColor &color)
{
    if (color == m_borderColor)
        return;
    m_borderColor = color;
    update();
}

void CShowItem::setTextColor(const QColor &color)
{
    m_titleItem->setColor(color);
    m_detailItem->setColor(color);
}

// Adds half a pen width on each side, because an outline is drawn centred on the edge: 1 unit
// around a short show, 0.5 around the others.
QRectF CShowItem::boundingRect() const
{
    const double pad = m_short ? 2 : 1;
    return m_itemRect.adjusted(-pad / 2, -pad / 2, pad / 2, pad / 2);
}

void CShowItem::updateTexts()
{
    const int full = int(m_horizontalScale * kTitleWidth);
    const int strip = int(m_horizontalScale * kTabStrip);
    // A tab's label starts to the right of the strip, so its title gets less width: at a
    // horizontal scale of 1 that is 230 - 23 = 207 pixels instead of 230.
    const bool tab = m_textBlockHeight > m_height * m_verticalScale && m_verticalScale <= 1;
    // Elided as plain text, escaped afterwards: an escaped title must
    // never be cut inside an entity.
    QString shown = CUtil::getElidedText(m_title, tab ? full - strip : full);
    const QString start
        = CUtil::secondsToDateCustomFormat(m_startTime, QStringLiteral("hh:mm AP"), Qt::LocalTime);
    m_textsBelowBar = false;
    if (!m_optionBar.isEmpty()) {
        // The option bar's buttons stand at the right end of the text lines:
        // the title ends before them, or, where that leaves less room than
        // the start time needs, the texts go below the buttons.
        QFont bold = m_titleItem->font();
        bold.setBold(true);
        const double left = (tab ? kTabStrip : 0) + kTextIndent;
        // The text's own margin on its left, as much again before the bar.
        const int margins = 2 * int(m_titleItem->document()->documentMargin());
        // Pixels left for the title beside the bar. With a block of 320 units at scale 1, a
        // document margin of 4 and a bar 100 wide, 320 - 5 - 8 - 100 = 207 remain; for a tab it is
        // 23 less, 184.
        const int beside = int((m_width - left) * m_horizontalScale) - margins - m_optionBar.width();
        if (beside >= QFontMetrics(m_detailItem->font()).horizontalAdvance(start))
            shown = QFontMetrics(bold).elidedText(shown, Qt::ElideRight, beside);
        else
            m_textsBelowBar = true;
    }
    const QString title = CUtil::escapedForHTML(shown);
    // A text item lays its document out again at every setHtml: only a
    // changed text is handed over.
    const QString titleHtml = QStringLiteral("<b>") + title + QStringLiteral("</b>");
    if (titleHtml != m_titleHtml) {
        m_titleHtml = titleHtml;
        m_titleItem->setHtml(titleHtml);
    }
    m_lineHeight = QFontMetrics(m_detailItem->font()).height();
    const QString detailHtml = titleHtml + QStringLiteral("<br>") + start;
    if (detailHtml != m_detailHtml) {
        m_detailHtml = detailHtml;
        m_detailItem->setHtml(detailHtml);
    }
    // One text line plus 10 pixels. This is the height below which paint() draws a tab, and also
    // the height of the tab's label.
    m_textBlockHeight = m_lineHeight + 10;
}

QPen CShowItem::borderPen(int width) const
{
    QPen pen(m_borderColor, width, m_penStyle);
    pen.setStyle(Qt::SolidLine);
    // A cosmetic pen ignores the painter's scale, so the border stays 1 or 2 pixels wide at every
    // zoom.
    pen.setCosmetic(true);
    return pen;
}

void CShowItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    if (m_title.isEmpty())
        return;
    painter->save();
    const QTransform transform = painter->transform();
    const QSize bar = optionBarSize();
    // The texts are fitted in pixels, so a new zoom or an option bar that came, went or changed
    // size makes the last fit stale. Otherwise the layout is kept, which spares the work at each
    // repaint.
    if (transform.m22() != m_verticalScale || transform.m11() != m_horizontalScale || bar != m_optionBar) {
        m_verticalScale = transform.m22();
        m_horizontalScale = transform.m11();
        m_optionBar = bar;
        updateTexts();
    }

    QRect r = option->rect;
    const double scaledHeight = m_height * m_verticalScale;
    double visibleHeight = m_height;
    if (m_crossesMidnight && parentItem()) {
        const double top = mapToScene(QPointF(0, 0)).y();
        // A show that runs past midnight is drawn only to the lower edge of its parent. If that
        // edge is at 1440 and the show of 120 minutes starts at 1380, the block is 60 high.
        visibleHeight = parentItem()->sceneBoundingRect().bottom() - top;
    }
    double textOffset = 0;
    double textRoom = 0;
    // Zooming out can turn a longer show into a tab too: 60 minutes at a vertical scale of 0.4 are
    // 24 pixels, less than the 25 that a line height of 15 asks for.
    if (m_short || m_textBlockHeight > scaledHeight) {
        // Pixels back to scene units, so that the label keeps its height on screen: 25 pixels at a
        // scale of 0.4 are 62.5 units.
        const double blockHeight = m_textBlockHeight / m_verticalScale;
        r.setHeight(int(blockHeight));
        QPainterPath area;
        area.addRect(QRectF(r.x(), r.y(), r.width(), blockHeight));
        QPainterPath notch;
        // The notch is cut out below the strip, which leaves the strip as long as the show. A show
        // under one pixel, such as one of 0 minutes, keeps a strip of one pixel so that it can
        // still be seen.
        if (scaledHeight < 1) {
            const double onePixel = 1 / m_verticalScale;
            notch.addRect(QRectF(r.x(), r.y() + onePixel, kTabStrip, blockHeight - onePixel));
        } else {
            notch.addRect(QRectF(r.x(), r.y() + m_height, kTabStrip, blockHeight - m_height));
        }
        area = area.subtracted(notch);
        painter->setClipPath(area, Qt::ReplaceClip);
        painter->setPen(borderPen(2));
        painter->setBrush(m_brush);
        painter->drawPath(area);
        textOffset = kTabStrip;
        textRoom = blockHeight * m_verticalScale;
    } else {
        r.setHeight(int(visibleHeight));
        painter->setPen(borderPen(1));
        fillTranslucentRect(painter, r, m_brush);
        painter->drawRect(r);
        textRoom = visibleHeight * m_verticalScale;
    }
    painter->restore();

    if (m_itemRect.height() != r.height()) {
        // Only the height is taken over. The width of r comes from the padded bounding rectangle,
        // and copying it would widen the item again at each paint.
        prepareGeometryChange();
        m_itemRect.setHeight(r.height());
    }
    setRect(r);

    const double textX = textOffset + kTextIndent;
    double textY = 0;
    if (m_textsBelowBar) {
        // The bar's height is in pixels and the position in scene units: 30 pixels at a scale of
        // 0.5 move the texts down by 60.
        textY = m_optionBar.height() / m_verticalScale;
        textRoom -= m_optionBar.height();
    }
    // Both sides are pixels. With a line height of 15, a room of 60 shows title and start time; if
    // a bar of 30 pixels stands above the texts, 30 remain, which is not more than two lines, and
    // only the title shows.
    if (textRoom > 2 * m_lineHeight) {
        m_detailItem->setPos(textX, textY);
        m_detailItem->show();
        m_titleItem->hide();
    } else if (textRoom > m_lineHeight) {
        m_titleItem->setPos(textX, textY);
        m_titleItem->show();
        m_detailItem->hide();
    } else {
        m_titleItem->hide();
        m_detailItem->hide();
    }
}

QSize CShowItem::optionBarSize() const
{
    const QList<QGraphicsItem *> children = childItems();
    for (const QGraphicsItem *child : children) {
        // The bar keeps its pixel size at every zoom.
        if (child->type() == SchedulerItemType::ScheduleOptionWidget && child->isVisible())
            return child->boundingRect().size().toSize();
    }
    // An invalid size counts as empty, which updateTexts() takes as "no bar", and it equals the
    // initial m_optionBar.
    return QSize();
}

int CShowItem::type() const
{
    return SchedulerItemType::ShowItem;
}

// The base handler is not called: what a click does is left to the scene, and without a scene it
// does nothing.
void CShowItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_scene)
        m_scene->handleShowItemClicked(event);
}
