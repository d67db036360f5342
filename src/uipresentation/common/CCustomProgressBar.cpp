#include "CCustomProgressBar.h"

#include <QPainter>

namespace {

const double kAlarmFraction = 0.9;

// The x position of amount a on a bar of width w showing maximum m (m > 0).
// The product is formed in 64 bits: disk capacities exceed 32 bits when
// multiplied by a width.
int positionOf(int w, int a, int m)
{
    return static_cast<int>(static_cast<qint64>(w) * a / m);
}

} // namespace

CCustomProgressBar::CCustomProgressBar(QWidget *parent) : QProgressBar(parent)
{
    setValue(0);
}

void CCustomProgressBar::setAfterIngestSize(int size)
{
    m_afterIngestSize = size;
    update();
}

QSize CCustomProgressBar::sizeHint() const
{
    return size();
}

void CCustomProgressBar::paintEvent(QPaintEvent *event)
{
    QProgressBar::paintEvent(event);

    const int w = width();
    const int h = height();
    const int v = value();
    const int m = maximum();
    const int a = m_afterIngestSize;
    // Without a capacity there is nothing to mark (and nothing to divide by).
    if (m <= 0)
        return;

    const QColor bandColor(255, 255, 0, 100);
    const QColor alarmColor(Qt::red);
    const double alarmAmount = kAlarmFraction * m;
    const int alarmX = static_cast<int>(kAlarmFraction * w + 1);
    const double alarmStart = kAlarmFraction * w;

    QPainter painter(this);
    if (a > v && v != 0) {
        const int valueX = positionOf(w, v, m);
        if (a >= alarmAmount) {
            const int end = a < m ? positionOf(w, a, m) : w;
            painter.fillRect(valueX, 0, end - valueX, h, bandColor);
            painter.fillRect(alarmX, 0, static_cast<int>(end - alarmStart), h, alarmColor);
        } else {
            painter.fillRect(valueX, 0, positionOf(w, a, m) - valueX, h, bandColor);
        }
    } else if (v >= alarmAmount) {
        painter.fillRect(alarmX, 0, static_cast<int>(positionOf(w, v, m) - alarmStart), h,
                         alarmColor);
    }
}
