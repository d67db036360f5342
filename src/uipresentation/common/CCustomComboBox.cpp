#include "CCustomComboBox.h"

#include <QKeyEvent>
#include <QListView>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include <utility>

namespace {
const int kFreeRight = 32; // the drop-down area and its padding
const int kTextIndent = 3;
} // namespace

CCustomComboBox::CCustomComboBox(bool elide, QWidget *parent) : QComboBox(parent), m_elide(elide)
{
}

bool CCustomComboBox::hasDropDownList() const
{
    // The list lives in a pop-up window that is a child of the box; the line
    // edit of an editable box is its only other child widget.
    for (QObject *child : children()) {
        if (child->isWidgetType() && static_cast<QWidget *>(child)->isWindow())
            return true;
    }
    return false;
}

void CCustomComboBox::ensureListView() const
{
    if (m_hasListView)
        return;
    m_hasListView = true;
    auto *self = const_cast<CCustomComboBox *>(this);
    // Replaces whatever list QComboBox may have made for itself meanwhile
    // (a keyboard search on the closed box makes one).
    self->setView(new QListView);
    const QVector<QEvent::Type> held = std::exchange(m_heldChanges, {});
    for (QEvent::Type type : held) {
        QEvent change(type);
        self->QComboBox::changeEvent(&change);
    }
}

QAbstractItemView *CCustomComboBox::view() const
{
    ensureListView();
    return QComboBox::view();
}

void CCustomComboBox::showPopup()
{
    ensureListView();
    QComboBox::showPopup();
}

void CCustomComboBox::changeEvent(QEvent *event)
{
    const QEvent::Type type = event->type();
    const bool passedToList =
        type == QEvent::StyleChange || type == QEvent::PaletteChange || type == QEvent::FontChange;
    if (passedToList && !hasDropDownList()) {
        if (!m_heldChanges.contains(type))
            m_heldChanges.append(type);
        QWidget::changeEvent(event);
        return;
    }
    QComboBox::changeEvent(event);
}

void CCustomComboBox::setElidedText()
{
    m_elidedText = fontMetrics().elidedText(currentText(), Qt::ElideRight, width() - kFreeRight);
    // A cut text keeps its whole form in the tool tip.
    const QString tip = m_elidedText == currentText() ? QString() : currentText();
    if (toolTip() != tip)
        setToolTip(tip);
}

QSize CCustomComboBox::sizeHint() const
{
    return size();
}

void CCustomComboBox::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return) {
        emit signalReturnPressed();
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void CCustomComboBox::paintEvent(QPaintEvent *)
{
    if (m_elide)
        setElidedText();
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    option.initFrom(this);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    QRect textRect = option.rect;
    textRect.setLeft(textRect.left() + kTextIndent);
    painter.drawItemText(textRect, Qt::AlignJustify | Qt::AlignVCenter, palette(), true,
                         m_elidedText, QPalette::NoRole);
}
