#include "CCustomContextMenuAction.h"

#include <QFontMetrics>

namespace {
constexpr int CaptionWidth = 100;
} // namespace

CCustomContextMenuAction::CCustomContextMenuAction(const QString &text, QWidget *parent)
    : QPushButton(parent)
    , m_actionText(text)
{
    setAttribute(Qt::WA_LayoutUsesWidgetRect);
    setText(text);
    connect(this, &QPushButton::clicked, this, &CCustomContextMenuAction::slotClicked);
}

void CCustomContextMenuAction::setText(const QString &text)
{
    const QString shown = fontMetrics().elidedText(text, Qt::ElideRight, CaptionWidth);
    QPushButton::setText(shown);
    // A cut caption keeps its whole text in the tool tip.
    setToolTip(shown == text ? QString() : text);
}

void CCustomContextMenuAction::slotClicked()
{
    emit triggered();
}
