#pragma once

#include <QPoint>
#include <QString>

class QImage;
class QLabel;

namespace PendrelTest {

// Draws text over a picture as a painter on the label draws it (the label's
// font and text colour, clipped to the label), the label's top left corner
// at labelAt in the picture and the text's start at (x, baseline) in the
// label: what a label drawing its own text over that picture shows.
void drawLabelText(QImage &picture, const QLabel *label, QPoint labelAt, int x, int baseline, const QString &text);

} // namespace PendrelTest
