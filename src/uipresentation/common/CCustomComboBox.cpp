/*
 * Paints the combo box frame and its text itself. With elision on, each paint first derives the
 * text from the current entry and width, so a new selection or size needs no further call.
 */
#include "CCustomComboBox.h"

#include <QKeyEvent>
#include <QListView>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace {
const int kFreeRight = 32; // the drop-down area and its padding
const int kTextIndent = 3;
} // namespace

CCustomComboBox::CCustomComboBox(bool elide, QWidget *parent) : QComboBox(parent), m_elide(elide)
{
    setView(new QListView);
}

void CCustomComboBox::setElidedText()
{
    m_elidedText = fontMetrics().elidedText(currentText(), Qt::ElideRight, width() - kFreeRight);
    // A cut text keeps its whole form in the tool tip.
    const QString tip = m_elidedText == currentText() ? QString() : currentText();
    // This runs inside paintEvent(), so an unchanged tool tip is not set again on each repaint.
    if (toolTip() != tip)
        setToolTip(tip);
}

QSize CCustomComboBox::sizeHint() const
{
    // Proposes the size the box already has, so whoever creates it resizes it first.
    return size();
}

void CCustomComboBox::keyPressEvent(QKeyEvent *event)
{
    // The keypad's Enter is a different key code and goes on to QComboBox.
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
