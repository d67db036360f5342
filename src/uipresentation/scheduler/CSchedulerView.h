#pragma once

#include <QGraphicsView>
#include <QMap>
#include <QTimer>

class FlickCharm;

// The view of the calendar scene: five vertical zoom levels, the day or the
// week fitted to the widget, the visible top and bottom reported so that
// the scene keeps its day headers at the top, and scrolling while a show is
// dragged near the top or bottom edge. The calendar never moves sideways:
// no horizontal scroll bar, and the horizontal wheel and the Left and Right
// keys are left to the parent.
class CSchedulerView : public QGraphicsView
{
    Q_OBJECT
public:
    static constexpr int kAutoScrollIntervalMs = 50;
    static constexpr int kAutoScrollStep = 25;

    explicit CSchedulerView(QGraphicsScene *scene, QWidget *parent = nullptr);
    ~CSchedulerView() override;

    // One level in or out (when possible); the visible hours of the
    // resulting level, for the scene's hour lines.
    double zoomIn();
    double zoomOut();
    // Takes effect at the next resize and zoom.
    void weekIsVisible(bool visible);
    // The vertical scale of one step in (true) or out (false).
    double getScalingFactor(bool zoomIn) const;
    void manageViewPort();
    void repositionHeader();

    int zoomLevel() const { return m_zoomLevel; }
    double visibleTop() const { return m_visibleTop; }
    double visibleBottom() const { return m_visibleBottom; }
    QTimer *autoScrollTimer() { return &m_autoScrollTimer; }
    int autoScrollDirection() const { return m_autoScrollDirection; }

signals:
    void signalDisableZoomIn(bool disable);
    void signalDisableZoomOut(bool disable);
    void signalZoomFactorChanged();
    void signalTopBottomYpos(qreal topYpos, qreal bottomYpos);

public slots:
    void slotAutoScroll();

protected:
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void afterZoomStep();

    int m_zoomLevel = 3;
    int m_highestZoomLevel = 4;
    QMap<int, double> m_spanHours;
    QMap<int, double> m_visibleHours;
    bool m_weekVisible = false;
    double m_visibleTop = 720;
    double m_visibleBottom = 1080;
    QTimer m_autoScrollTimer;
    int m_autoScrollDirection = 1;
    FlickCharm *m_flickCharm = nullptr;
};
