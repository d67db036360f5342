#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

class QImage;
class QLabel;

namespace PendrelTest {

// Draws text over a picture as a painter on the label draws it (the label's
// font and text colour, clipped to the label, or to the part of it given in
// the label's coordinates), the label's top left corner at labelAt in the
// picture and the text's start at (x, baseline) in the label: what a label
// drawing its own text over that picture shows.
void drawLabelText(QImage &picture, const QLabel *label, QPoint labelAt, int x, int baseline, const QString &text,
                   const QRect &part = QRect());

} // namespace PendrelTest
