/*
 * Paints a label's text onto an existing picture, in the label's own font and colour.
 */
#include "LabelTextPicture.h"

#include <QImage>
#include <QLabel>
#include <QPainter>

namespace PendrelTest {

void drawLabelText(QImage &picture, const QLabel *label, QPoint labelAt, int x, int baseline, const QString &text,
                   const QRect &part)
{
    QPainter painter(&picture);
    // The clip is set before the painter moves, so it needs picture coordinates.
    painter.setClipRect((part.isNull() ? label->rect() : part).translated(labelAt));
    painter.translate(labelAt);
    painter.setFont(label->font());
    painter.setPen(label->palette().color(label->foregroundRole()));
    painter.drawText(x, baseline, text);
}

} // namespace PendrelTest
