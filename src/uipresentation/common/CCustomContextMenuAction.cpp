#include "CCustomContextMenuAction.h"

#include <QEvent>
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
    m_caption = text;
    showCaption();
}

void CCustomContextMenuAction::showCaption()
{
    const QString shown = fontMetrics().elidedText(m_caption, Qt::ElideRight, CaptionWidth);
    QPushButton::setText(shown);
    // A cut caption keeps its whole text in the tool tip.
    setToolTip(shown == m_caption ? QString() : m_caption);
}

// The entry is made before the style sheet gives it its own font: the
// caption is measured again in the font it is drawn with.
void CCustomContextMenuAction::changeEvent(QEvent *event)
{
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        showCaption();
}

void CCustomContextMenuAction::slotClicked()
{
    emit triggered();
}
