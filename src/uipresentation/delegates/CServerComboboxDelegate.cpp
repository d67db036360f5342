/*
 * Adds a flat delete button at the right end of a combobox row. The button is only painted, not a
 * widget: paint() draws it in a square of SquareSize, and editorEvent() tests mouse presses
 * against that same square and emits signalUpdateCompleter with the row's index. Both must keep
 * the same geometry.
 */
#include "CServerComboboxDelegate.h"

#include "CIconCache.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

namespace {
constexpr int SquareSize = 40;
} // namespace

CServerComboboxDelegate::CServerComboboxDelegate(QObject *parent)
    : CComboboxRowDelegate(parent)
{
}

void CServerComboboxDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    // Filled before the base class paints, so that the row's content lies on top of the hover
    // colour.
    if (option.state & QStyle::State_MouseOver)
        painter->fillRect(option.rect, QBrush(QColor(QStringLiteral("#999999")), Qt::SolidPattern));
    QItemDelegate::paint(painter, option, index);

    QStyleOptionButton button;
    button.rect = QRect(option.rect.left() + option.rect.width() - SquareSize, option.rect.top(), SquareSize,
                        SquareSize);
    // One icon for every row and paint: a new one would render its picture
    // again and keep one more copy in the pixmap cache each time.
    button.icon = CIconCache::icon(QStringLiteral(":images/delete"));
    button.iconSize = QSize(20, 20);
    button.state = QStyle::State_Enabled;
    button.features = QStyleOptionButton::Flat;
    QApplication::style()->drawControl(QStyle::CE_PushButton, &button, painter, nullptr);
}

bool CServerComboboxDelegate::editorEvent(QEvent *event, QAbstractItemModel *, const QStyleOptionViewItem &option,
                                          const QModelIndex &index)
{
    if (!event || event->type() != QEvent::MouseButtonPress)
        return false;
    // The type check above makes this cast valid. In a row starting at x = 0 and 200 px wide, a
    // hit needs x between 160 and 200, both ends excluded.
    const QPointF pos = static_cast<QMouseEvent *>(event)->position();
    const int right = option.rect.left() + option.rect.width();
    if (pos.x() > right - SquareSize && pos.x() < right && pos.y() > option.rect.top()
        && pos.y() < option.rect.top() + SquareSize)
        emit signalUpdateCompleter(QModelIndex(index));
    // A press beside the button is reported as handled too, though nothing is emitted.
    return true;
}
