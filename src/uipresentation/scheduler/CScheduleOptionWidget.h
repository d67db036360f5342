#pragma once

#include <QGraphicsProxyWidget>

class CCustomContextMenu;
class CCustomContextMenuAction;
class QFrame;
class QHBoxLayout;
class QPushButton;

// The small button bar on the selected show or on a clicked day header of
// the calendar: a button to drag the show or day elsewhere, one to drag a
// copy, and one that opens a menu. It acts on nothing itself: every choice
// becomes a signal to the scene.
class CScheduleOptionWidget : public QGraphicsProxyWidget
{
    Q_OBJECT
public:
    enum OptionWidget { DayOptions = 0, ShowOptions = 1 };

    // What the last press or menu choice asked for.
    enum PendingOperation {
        NoOperation = 0,
        DisplayProperties = 1,
        MoveShow = 2,
        CopyShow = 3,
        RemoveShow = 4,
        StartMoving = 5,
        StartCopying = 6,
    };

    explicit CScheduleOptionWidget(
        OptionWidget kind, QGraphicsItem *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CScheduleOptionWidget() override;

    // Days: Move day, Copy day and Clear day (View day stays); shows: all
    // four entries. Both: the drag and copy buttons shown or hidden.
    void setContextMenuActionsEnabled(bool enabled);
    // No drag button and no Move or Remove (Move day, Clear day); copying
    // stays possible.
    void setModeReadOnly();

    bool isClicked() const { return m_clicked; }
    void setClicked(bool clicked) { m_clicked = clicked; }
    OptionWidget kind() const { return m_kind; }
    int pendingOperation() const { return m_pendingOperation; }

    QPushButton *dragButton() const { return m_dragButton; }
    QPushButton *copyButton() const { return m_copyButton; }
    QPushButton *contextMenuButton() const { return m_contextMenuButton; }
    // The bar's menu, styled on the first call.
    CCustomContextMenu *contextMenu() const;

    int type() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget = nullptr) override;

signals:
    void signalDisplayProperties();
    void signalMoveShow();
    void signalCopyShow();
    void signalRemoveShow();
    void signalViewDay();
    void signalMoveDay();
    void signalCopyDay();
    void signalClearDay();
    void signalStartMoving();
    void signalStartCopying();

public slots:
    void slotDisplayProperties();
    void slotMoveShow();
    void slotCopyShow();
    void slotRemoveShow();
    void slotViewDay();
    void slotMoveDay();
    void slotCopyDay();
    void slotClearDay();
    void slotStartMoving();
    void slotStartCopying();
    void slotContextMenuButtonPressed();

protected:
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    QPushButton *makeButton(const char *objectName);
    CCustomContextMenuAction *addEntry(const QString &text, const char *objectName, const QString &picture,
        void (CScheduleOptionWidget::*slot)());

    QFrame *m_frame;
    QPushButton *m_dragButton;
    QPushButton *m_copyButton;
    QPushButton *m_contextMenuButton;
    CCustomContextMenuAction *m_propertiesAction = nullptr;
    CCustomContextMenuAction *m_moveAction = nullptr;
    CCustomContextMenuAction *m_copyAction = nullptr;
    CCustomContextMenuAction *m_removeAction = nullptr;
    CCustomContextMenuAction *m_viewDayAction = nullptr;
    CCustomContextMenuAction *m_moveDayAction = nullptr;
    CCustomContextMenuAction *m_copyDayAction = nullptr;
    CCustomContextMenuAction *m_clearDayAction = nullptr;
    int m_pendingOperation = NoOperation;
    OptionWidget m_kind;
    bool m_clicked = false;
    QHBoxLayout *m_layout;
    CCustomContextMenu *m_contextMenu;
    mutable bool m_contextMenuStyled = false;
};
