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
    QPushButton::setText(fontMetrics().elidedText(text, Qt::ElideRight, CaptionWidth));
}

void CCustomContextMenuAction::slotClicked()
{
    emit triggered();
}
