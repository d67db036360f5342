#pragma once

#include <QFrame>
#include <QPointF>

// The floating frame of buttons over the current row of a CCustomView.
// Pressing its drag button arms it; a left-button move of at least the
// platform's start-drag distance from the last press it saw then asks the
// view to start dragging the row.
class CPopupOptionFrame : public QFrame
{
    Q_OBJECT
public:
    explicit CPopupOptionFrame(QWidget *parent = nullptr);

    bool isDragEnabled() const { return m_dragEnabled; }

public slots:
    void slotSetDragEnabled(bool isEnabled = true);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    bool m_dragEnabled = false;
    QPointF m_pressPos;
};
