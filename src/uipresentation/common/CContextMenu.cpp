/*
 * Keeps a column of entries with the height they need, and cuts the popup window to the outline a
 * subclass draws. slotShowContextMenu() calls setShape() before getRenderPos(), so the position
 * can rely on the size and arrow tip fixed there. An override of setShape() calls beginShape()
 * first, builds m_shapePath from m_width and m_height and ends with updateDecoration().
 */
#include "CContextMenu.h"

#include "CCustomContextMenuAction.h"

#include <QBitmap>
#include <QPainter>
#include <QVBoxLayout>

namespace {
constexpr int EntryHeight = 34;
constexpr int BubbleWidth = 200;
constexpr int BubbleMargin = 8;
} // namespace

CContextMenu::CContextMenu(QWidget *parent)
    : QFrame(parent, Qt::Popup | Qt::FramelessWindowHint)
    , m_layout(new QVBoxLayout)
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    setLayout(m_layout);
}

CCustomContextMenuAction *CContextMenu::addContextMenuAction(const QString &text)
{
    auto *action = new CCustomContextMenuAction(text);
    connect(action, &CCustomContextMenuAction::triggered, this, &QWidget::hide);
    m_actions.append(action);
    m_layout->addWidget(action); // the menu becomes its parent and owner
    updateContextMenuHeight(EntryHeight);
    return action;
}

void CContextMenu::setActionVisibility(const QString &text, bool visible)
{
    for (CCustomContextMenuAction *action : std::as_const(m_actions)) {
        if (action->getActionText() == text)
            action->setVisible(visible);
    }
}

void CContextMenu::updateContextMenuHeight(int amount)
{
    m_height += amount;
}

void CContextMenu::setShape()
{
}

QPoint CContextMenu::getRenderPos(QPoint)
{
    return QPoint(0, 0);
}

bool CContextMenu::beginShape()
{
    if (m_shapeBuilt)
        return false;
    m_shapeBuilt = true;
    m_width = BubbleWidth;
    // Entries hidden at the first show take no room; counting them, not the
    // hide calls, keeps a hidden and re-shown entry inside the bubble.
    int hidden = 0;
    for (CCustomContextMenuAction *action : std::as_const(m_actions)) {
        // Asks about visibility relative to the menu: the menu itself is not shown yet, so
        // isVisible() would be false for every entry.
        if (!action->isVisibleTo(this))
            ++hidden;
    }
    m_height -= EntryHeight * hidden;
    // Three entries with one hidden: 102 - 34 = 68, then 16 + 68 + 8 = 92 px.
    m_height = m_arrowHeight + m_height + BubbleMargin;
    return true;
}

void CContextMenu::updateDecoration()
{
    m_pixmap = QPixmap::fromImage(getImage());
    // The heuristic mask eats the corner colour inwards from the edges, so the black around the
    // white bubble becomes the transparent part.
    const QBitmap mask = m_pixmap.createHeuristicMask(true);
    setFixedSize(m_pixmap.size());
    clearMask();
    setMask(mask);
    update();
}

QImage CContextMenu::getImage() const
{
    QImage image(m_width, m_height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setBrush(QBrush(Qt::white, Qt::SolidPattern));
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    painter.drawPath(m_shapePath);
    return image;
}

void CContextMenu::slotShowContextMenu(QPoint pos)
{
    setShape();
    move(getRenderPos(pos));
    show();
}

void CContextMenu::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The stroke is centred on the outline, so the mask cuts away about its outer half.
    painter.setPen(QPen(Qt::black, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(m_shapePath);
}
