#include "CToolBarTextButton.h"

#include <QStyle>

namespace {
// Room on either side of the text beyond the style's margins, pixels.
constexpr int kTextSpare = 2;
} // namespace

CToolBarTextButton::CToolBarTextButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
    // Preferred: the layout may go below the size hint, down to the
    // minimum size hint below.
    setSizePolicy(QSizePolicy::Preferred, sizePolicy().verticalPolicy());
}

QSize CToolBarTextButton::minimumSizeHint() const
{
    ensurePolished();
    const QStyle *look = style();
    const int side = look->pixelMetric(QStyle::PM_ButtonMargin, nullptr, this)
        + look->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this) + kTextSpare;
    const int width = fontMetrics().horizontalAdvance(text()) + 2 * side;
    return QSize(qMin(width, sizeHint().width()), QPushButton::minimumSizeHint().height());
}
