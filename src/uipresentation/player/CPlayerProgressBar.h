#pragma once

#include "ClipTimeLine.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QProgressBar>

class CClipItem;

// The player's timeline. Value and maximum are the player's position and the
// loaded content's duration in whole seconds. Over the base bar it draws one
// band per clip, the cue marks, the not-ingested hatching, a grey block
// before the allowed starting position and the position marker with a knob
// the operator drags while seeking is allowed. It only shows and reports:
// the player page feeds it and acts on its signals (in milliseconds).
//
// A maximum of 0 (no duration yet, or one under a second) gives no scale:
// then no band, mark or marker is placed and the knob cannot be dragged; a
// click still asks for the set-position dialog.
class CPlayerProgressBar : public QProgressBar
{
    Q_OBJECT
public:
    explicit CPlayerProgressBar(QWidget *parent = nullptr);

    // Rebuilds the bands and cue marks from a show's clips (read, not kept).
    void setClipItems(QMap<unsigned int, CClipItem *> *clips);
    void clearItems();
    // Moves the marker to a position in seconds; one before the allowed
    // starting position is ignored.
    void setSliderPosition(unsigned long position);
    // In seconds; 0 means no limit. Shows at the next repaint.
    void setAllowedStartingPosition(unsigned long position) { m_allowedStartingPosition = position; }
    void setDragEnable(bool enable);
    bool isDragActive() const { return m_dragActive; }

    // Read by tests and the player page.
    const QList<ClipTimeLine> &segments() const { return m_segments; }
    const QList<int> &cueMarks() const { return m_cueMarks; }
    unsigned long sliderValue() const { return m_sliderValue; }
    bool isHatched() const { return m_hatched; }
    bool isDragEnabled() const { return m_dragEnabled; }

signals:
    void signalSliderPositionChange(ulong position);
    void signalChangePlayerPosition(ulong position, bool status);
    void signalShowSetPositiondialog(int xCor, int width);

public slots:
    // The marker's pixel x, not its time.
    int slotGetSliderPosition() { return m_handleX; }
    // Shows at the next repaint.
    void slotShowHatchedLines(bool hatched) { m_hatched = hatched; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool hasScale() const { return maximum() > 0; }
    int pixelOf(int seconds) const;
    int pixelOf(unsigned long seconds) const;
    void paintSegments(class QPainter &painter) const;
    void paintCueMarks(QPainter &painter) const;
    void paintHatching(QPainter &painter) const;
    void paintMarker(QPainter &painter) const;
    void paintBlockedPart(QPainter &painter) const;
    void paintKnob(QPainter &painter) const;

    int m_handleX = 0;
    unsigned long m_sliderValue = 0;
    unsigned long m_valueAtPress = 0;
    int m_markerPenWidth = 1;
    QColor m_markerColour{255, 0, 0, 255};
    QColor m_blockedColour{113, 113, 131, 150};
    bool m_dragActive = false;
    int m_lastPaintedValue = 0;
    bool m_hatched = false;
    bool m_dragEnabled = false;
    QList<int> m_cueMarks;
    QList<ClipTimeLine> m_segments;
    qint32 m_runningTotal = 0;
    unsigned long m_allowedStartingPosition = 0;
};
