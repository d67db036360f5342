/*
 * Builds a button bar embedded in the graphics scene, with a menu whose entries depend on whether
 * it serves a show or a day. Menu choices record a pending operation, or reset it for days, and
 * emit their signal at once. Dragging takes two steps: pressing the drag or copy button notes the
 * operation, and the first mouse move with the left button held emits the signal and hides the
 * bar. The mouse handlers and the button slots share m_pendingOperation, so the order in which
 * they set it matters.
 */
#include "CScheduleOptionWidget.h"

#include "CCustomContextMenu.h"
#include "CCustomContextMenuAction.h"
#include "CIconCache.h"
#include "CUtil.h"
#include "SchedulerItemTypes.h"

#include <QCursor>
#include <QFrame>
#include <QGraphicsSceneMouseEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>

namespace {
// The bar's own few rules; its menu, a window of its own too, takes the
// console's whole sheet when it is first opened.
const QString kBarStyleSheet = QStringLiteral(":/qss/scheduleroptionbar");
const QString kMenuStyleSheet = QStringLiteral(":/qss/basicwidgetstyle");
} // namespace

CScheduleOptionWidget::CScheduleOptionWidget(OptionWidget kind, QGraphicsItem *parent, Qt::WindowFlags flags)
    : QGraphicsProxyWidget(parent, flags)
    , m_kind(kind)
{
    // Keeps the bar at its own pixel size however the view is scaled.
    setFlag(ItemIgnoresTransformations);

    m_frame = new QFrame;
    m_frame->setObjectName(QStringLiteral("m_optionButtonFrame"));
    m_contextMenuButton = makeButton("m_contextMenuButton");
    m_dragButton = makeButton("m_dragButton");
    m_copyButton = makeButton("m_copyButton");

    m_layout = new QHBoxLayout;
    m_layout->addStretch();
    m_layout->addWidget(m_dragButton);
    m_layout->addWidget(m_copyButton);
    m_layout->addWidget(m_contextMenuButton);
    m_layout->addStretch();
    m_layout->setContentsMargins(0, 15, 0, 0);
    m_layout->setSpacing(5);
    m_frame->setLayout(m_layout);

    // Created without a parent, so the destructor has to delete it; the frame, by contrast, passes
    // to the proxy with setWidget and takes the buttons along.
    m_contextMenu = new CCustomContextMenu;
    // Just the four actions of this kind are created; the other four pointers stay null, so code
    // that touches an action must check m_kind first.
    if (m_kind == ShowOptions) {
        m_propertiesAction = addEntry(tr("Properties"), "contextMenuActionProperties",
            QStringLiteral("showProperty"), &CScheduleOptionWidget::slotDisplayProperties);
        m_moveAction = addEntry(tr("Move"), "contextMenuActionMove", QStringLiteral("moveShow"),
            &CScheduleOptionWidget::slotMoveShow);
        m_copyAction = addEntry(tr("Copy"), "contextMenuActionCopy", QStringLiteral("copyShow"),
            &CScheduleOptionWidget::slotCopyShow);
        m_removeAction = addEntry(tr("Remove"), "contextMenuActionRemove", QStringLiteral("delete"),
            &CScheduleOptionWidget::slotRemoveShow);
    } else {
        m_viewDayAction = addEntry(tr("View day"), "contextMenuActionViewDay", QStringLiteral("viewDay"),
            &CScheduleOptionWidget::slotViewDay);
        m_moveDayAction = addEntry(tr("Move day"), "contextMenuActionMoveDay", QStringLiteral("moveDay"),
            &CScheduleOptionWidget::slotMoveDay);
        m_copyDayAction = addEntry(tr("Copy day"), "contextMenuActionCopyDay", QStringLiteral("copyDay"),
            &CScheduleOptionWidget::slotCopyDay);
        m_clearDayAction = addEntry(tr("Clear day"), "contextMenuActionClearDay", QStringLiteral("doClear"),
            &CScheduleOptionWidget::slotClearDay);
    }

    CUtil::setStyle(m_frame, kBarStyleSheet);
    setWidget(m_frame);

    // Connected to pressed, not clicked: the operation must be known while the button is still
    // held, since the drag begins with the next mouse move.
    connect(m_dragButton, &QPushButton::pressed, this, &CScheduleOptionWidget::slotStartMoving);
    connect(m_copyButton, &QPushButton::pressed, this, &CScheduleOptionWidget::slotStartCopying);
    connect(m_contextMenuButton, &QPushButton::pressed, this,
        &CScheduleOptionWidget::slotContextMenuButtonPressed);
}

CScheduleOptionWidget::~CScheduleOptionWidget()
{
    delete m_contextMenu;
}

QPushButton *CScheduleOptionWidget::makeButton(const char *objectName)
{
    auto *button = new QPushButton;
    button->setObjectName(QLatin1String(objectName));
    button->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    return button;
}

CCustomContextMenuAction *CScheduleOptionWidget::addEntry(const QString &text, const char *objectName,
    const QString &picture, void (CScheduleOptionWidget::*slot)())
{
    CCustomContextMenuAction *action = m_contextMenu->addContextMenuAction(text);
    action->setObjectName(QLatin1String(objectName));
    // The picture of a disabled entry is its own grey variant ("delete" has
    // none and is greyed by the style).
    QIcon icon(CIconCache::withFormat(QStringLiteral(":/images/") + picture));
    // For example, "moveShow" takes "moveShowDisabled" as its picture for the disabled state.
    if (picture != QLatin1String("delete"))
        icon.addFile(CIconCache::withFormat(QStringLiteral(":/images/") + picture + QStringLiteral("Disabled")),
                     QSize(), QIcon::Disabled);
    action->setIcon(icon);
    connect(action, &CCustomContextMenuAction::triggered, this, slot);
    return action;
}

void CScheduleOptionWidget::setContextMenuActionsEnabled(bool enabled)
{
    if (m_kind == DayOptions) {
        m_viewDayAction->setEnabled(true);
        m_moveDayAction->setEnabled(enabled);
        m_copyDayAction->setEnabled(enabled);
        m_clearDayAction->setEnabled(enabled);
    } else {
        m_propertiesAction->setEnabled(enabled);
        m_moveAction->setEnabled(enabled);
        m_copyAction->setEnabled(enabled);
        m_removeAction->setEnabled(enabled);
    }
    m_dragButton->setVisible(enabled);
    m_copyButton->setVisible(enabled);
}

void CScheduleOptionWidget::setModeReadOnly()
{
    // This just switches things off, so a later setContextMenuActionsEnabled(true) brings the drag
    // button and the move and remove entries back; call this after it.
    m_dragButton->hide();
    if (m_kind == DayOptions) {
        m_moveDayAction->setEnabled(false);
        m_clearDayAction->setEnabled(false);
    } else {
        m_moveAction->setEnabled(false);
        m_removeAction->setEnabled(false);
    }
}

int CScheduleOptionWidget::type() const
{
    return SchedulerItemType::ScheduleOptionWidget;
}

void CScheduleOptionWidget::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    QGraphicsProxyWidget::paint(painter, option, widget);
}

void CScheduleOptionWidget::slotDisplayProperties()
{
    // Set before the signal, so a directly connected receiver can already read it through
    // pendingOperation().
    m_pendingOperation = DisplayProperties;
    emit signalDisplayProperties();
}

void CScheduleOptionWidget::slotMoveShow()
{
    m_pendingOperation = MoveShow;
    emit signalMoveShow();
}

void CScheduleOptionWidget::slotCopyShow()
{
    m_pendingOperation = CopyShow;
    emit signalCopyShow();
}

void CScheduleOptionWidget::slotRemoveShow()
{
    m_pendingOperation = RemoveShow;
    emit signalRemoveShow();
}

void CScheduleOptionWidget::slotViewDay()
{
    // The day entries have no operation value of their own; the reset keeps an earlier drag
    // request from lingering, and the signal alone carries the choice.
    m_pendingOperation = NoOperation;
    emit signalViewDay();
}

void CScheduleOptionWidget::slotMoveDay()
{
    m_pendingOperation = NoOperation;
    emit signalMoveDay();
}

void CScheduleOptionWidget::slotCopyDay()
{
    m_pendingOperation = NoOperation;
    emit signalCopyDay();
}

void CScheduleOptionWidget::slotClearDay()
{
    m_pendingOperation = NoOperation;
    emit signalClearDay();
}

void CScheduleOptionWidget::slotStartMoving()
{
    // Nothing is emitted yet: a press without a move must not start a drag, so mouseMoveEvent
    // sends the signal.
    m_pendingOperation = StartMoving;
}

void CScheduleOptionWidget::slotStartCopying()
{
    m_pendingOperation = StartCopying;
}

CCustomContextMenu *CScheduleOptionWidget::contextMenu() const
{
    // The menu is a window of its own and takes the whole style sheet, parsed
    // for it alone; most bars never open their menu, so it is styled when it
    // is first asked for.
    if (!m_contextMenuStyled) {
        // Mutable, because this const getter does the styling on its first call; later calls skip
        // it.
        m_contextMenuStyled = true;
        CUtil::setStyle(m_contextMenu, kMenuStyleSheet);
    }
    return m_contextMenu;
}

void CScheduleOptionWidget::slotContextMenuButtonPressed()
{
    // Clears any drag request, so that moving the mouse after opening the menu does not start one.
    m_pendingOperation = NoOperation;
    contextMenu()->slotShowContextMenu(QCursor::pos());
}

void CScheduleOptionWidget::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // Must come before the base class call, which passes the press on to the buttons: their slots
    // set the operation anew, and a reset afterwards would wipe it and no drag would ever start.
    m_pendingOperation = NoOperation;
    QGraphicsProxyWidget::mousePressEvent(event);
    // Stays set until the owner calls setClicked(false); the release does not clear it.
    m_clicked = true;
}

void CScheduleOptionWidget::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsProxyWidget::mouseMoveEvent(event);
    if (!(event->buttons() & Qt::LeftButton))
        return;
    if (m_pendingOperation == StartMoving) {
        emit signalStartMoving();
        // Once the bar is hidden the button no longer gets the mouse release, so it is raised by
        // hand; otherwise it would still look pressed when the bar is shown again.
        m_dragButton->setDown(false);
        // Hiding the item also gives up its mouse grab, so the moves that follow no longer arrive
        // here and the signal is not repeated.
        hide();
    } else if (m_pendingOperation == StartCopying) {
        emit signalStartCopying();
        m_copyButton->setDown(false);
        hide();
    }
}

void CScheduleOptionWidget::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsProxyWidget::mouseReleaseEvent(event);
}
