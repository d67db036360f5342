#pragma once

#include <QFrame>
#include <QImage>
#include <QPainterPath>
#include <QPixmap>
#include <QVector>

class CCustomContextMenuAction;
class QVBoxLayout;

// The base of the bubble menus: a popup holding a column of 34 px entries,
// painted as a bubble with an arrow that points at the place it was asked
// for. The shape is made at the first show and kept: its height counts the
// entries visible then. Subclasses draw the outline (setShape) and place
// the menu for a point (getRenderPos).
class CContextMenu : public QFrame
{
    Q_OBJECT
public:
    explicit CContextMenu(QWidget *parent = nullptr);

    // A new entry at the bottom, owned by the menu. A click on it hides the
    // menu before any slot the caller connects to its triggered() runs.
    CCustomContextMenuAction *addContextMenuAction(const QString &text);
    // Shows or hides every entry created with exactly this text.
    void setActionVisibility(const QString &text, bool visible);
    void updateContextMenuHeight(int amount);
    QPainterPath shapePath() const { return m_shapePath; }
    double arrowTipX() const { return m_arrowTipX; }
    QVector<CCustomContextMenuAction *> actions() const { return m_actions; }

    virtual void setShape();
    virtual QPoint getRenderPos(QPoint pos);

    void updateDecoration();
    QImage getImage() const;

public slots:
    // Shows the menu for the point, in global screen coordinates.
    void slotShowContextMenu(QPoint pos);

protected:
    void paintEvent(QPaintEvent *event) override;
    // Fixes the size for the entries visible now; false when the shape was
    // already made (then nothing changes).
    bool beginShape();

    QPixmap m_pixmap;
    QPainterPath m_shapePath;
    int m_width = 0;
    int m_height = 0;
    int m_arrowHalfWidth = 16;
    int m_arrowHeight = 16;
    bool m_shapeBuilt = false;
    double m_arrowTipX = 0;
    QVector<CCustomContextMenuAction *> m_actions;
    QVBoxLayout *m_layout = nullptr;
};
