#pragma once

#include "CScheduledShowInfo.h"
#include "CShowInfo.h"
#include "CShowItemPool.h"
#include "IUndoCommand.h"

#include <QDate>
#include <QDateTime>
#include <QGraphicsScene>
#include <QMap>
#include <QMultiMap>
#include <QPixmap>
#include <QPointF>

#include <array>
#include <functional>

class CArrowButton;
class CCustomContextMenu;
class CCustomContextMenuAction;
class CDayHeader;
class CDayScheduleContainer;
class CGraphicsTextItem;
class CProgressIndicator;
class CScheduleOptionWidget;
class CSchedulerData;
class CSchedulerView;
class CShowItem;
class CShowTimeDialog;
class CShowTimeLineGrid;
class CUndoRedoManager;
class CWallClockReadings;
class QGraphicsRectItem;
class QDrag;
class QGraphicsSceneMouseEvent;

// The calendar scene: one day (day view) or seven days side by side (week
// view), time running down, one scene unit a minute inside a day column.
//
// Seven day columns form a ring around the central day: seeking a date
// moves and re-dates them, it never creates or destroys one. Every
// navigation ends in a load of the shown days from the schedule data; its
// answer rebuilds the show items (the load cycle, slotUpdateScene).
//
// Column slots, counted along the ring from the central day: x 1080, 1440,
// 1800, 2160, 0, 360, 720 - so the three days before the central day lie on
// its left and the three after it on its right. The hour labels sit in the
// column left of the days; the arrow buttons above the label columns.
//
// Times are scheduler times (CSchedulerTimeBase).
class CSchedulerScene : public QGraphicsScene
{
    Q_OBJECT
public:
    // One column of the ring.
    struct DayScheduleNode
    {
        CDayScheduleContainer *container = nullptr;
        CDayHeader *header = nullptr;
        DayScheduleNode *next = nullptr;
        DayScheduleNode *previous = nullptr;
    };
    // One of the 24 hour texts, linked into a circle.
    struct Time
    {
        QString text;
        Time *next = nullptr;
    };

    static constexpr int kRingSize = 7;
    static constexpr int kHourLabels = 25;

    // The placement or day operation waiting to be completed. The values
    // are the scene's long-standing operation codes.
    enum class Operation : int {
        None = 0,
        MoveDay = 2,
        CopyDay = 3,
        DropShow = 7, // a show dropped from the show list
        MoveShow = 8,
        CopyShow = 9,
        PlaceNewShow = 10, // a new show at a start time the page chose
    };
    Q_ENUM(Operation)

    explicit CSchedulerScene(QObject *parent = nullptr);
    ~CSchedulerScene() override;

    // Set-up that needs the scene's view; the page calls them once the scene
    // is shown in its view.
    void createLoadingAnimation();
    void createContextMenu();
    // Makes the show-time dialog now (on the scene's first view); otherwise
    // showTimeDialog() makes it the first time it is needed.
    void setupTimeDialog();

    // Queries.
    bool showingSingleDay() const { return m_singleDay; }
    QDateTime getCentralDayDateTime() const;
    CDayScheduleContainer *getDayScheduleContainer(const QDate &date) const;
    // The time at a point whose x is a scene x and whose y is minutes since
    // midnight: the day of the column containing x (the central one when
    // none does) at 00:00 plus the whole minutes of y (a negative y is 0).
    qint64 getTimeAtPoint(const QPointF &point) const;
    QDateTime setUpDateTime() const { return m_setUpDateTime; }
    QDateTime selectedDay() const { return m_selectedDay; }
    int magnetMinutes() const { return m_magnetMinutes; }
    Operation pendingOperation() const { return m_operation; }
    DayScheduleNode *centralNode() const { return m_centralNode; }
    // The node `steps` along the ring from the central node (negative: back).
    DayScheduleNode *nodeAt(int steps) const;
    QPointF containerPosition(int slot) const { return m_containerPositions.at(std::size_t(slot)); }
    CGraphicsTextItem *timeLabel(int hour) const { return m_timeLabels.at(std::size_t(hour)); }
    QGraphicsRectItem *leftTimeLineItem() const { return m_leftTimeLineItem; }
    QGraphicsRectItem *rightTimeLineItem() const { return m_rightTimeLineItem; }
    CArrowButton *seekBackwardButton() const { return m_seekBackwardButton; }
    CArrowButton *seekForwardButton() const { return m_seekForwardButton; }
    CScheduleOptionWidget *showOptionWidget() const { return m_showOptionWidget; }
    CScheduleOptionWidget *dayOptionWidget() const { return m_dayOptionWidget; }
    CShowTimeLineGrid *timeLineGrid() const { return m_timeLineGrid; }
    // The dialog that picks a time or a day (with its calendar), made at the
    // first call on the scene's first view; none while the scene has no view.
    CShowTimeDialog *showTimeDialog();
    CProgressIndicator *progressIndicator() const { return m_progressIndicator; }
    CSchedulerData *schedulerData() const { return m_schedulerData; }
    CUndoRedoManager *undoRedoManager() const { return m_undoRedoManager; }
    CShowItem *selectedShowItem() const { return m_selectedShowItem; }
    // The day is on screen and its column holds that day's loaded shows
    // (after a seek the columns are re-dated before the shows arrive).
    bool dayLoaded(const QDate &date) const;
    // False for a day read from the server (see CSchedulerData::dayIsRead);
    // otherwise tells the operator that the day takes no changes, and true.
    bool refuseUnreadDay(const QDate &day);
    // The server's schedule changed (its main status says so): the shown
    // days are read again, a day with unsaved changes keeping them. False
    // when a load, a placement or a day operation is under way (the next
    // status tries again); true, doing nothing, before the first load.
    bool followServerChange();

    // Navigation and views.
    void seekToDate(const QDate &date);
    bool setStartingDayContainer(const QDate &date);
    void shuffleDayScheduleContainers();
    void resetDayScheduleContainersDate(const QDateTime &date);
    void showScheduleContainer();
    void showContainerForDayView();
    void showContainersForWeekView();
    void setTimeLineItemPosForDayView();
    void setTimeLineItemPosForWeekView();
    void openCalendar();

    // Zoom: the hour lines, labels and magnet of 3, 6, 12, 18 or 24 visible
    // hours.
    void updateTimeLinesInDayScheduleContainers(int visibleHours);
    void updateTimeLine(int visibleHours);
    void hideAllTimeLines();
    void rearrangeTimeLine(double verticalScale);
    void updateMagnetValue(int visibleHours);

    // Loading.
    void showprogressIndicator();
    void hideprogressIndicator();

    // Drawing.
    // Readings of the wall clock are taken from (and kept in) readings.
    void addShowItem(const CScheduledShowInfo &show, CWallClockReadings &readings);
    void showWarningIcons(CDayScheduleContainer *container);
    void showWarningIcons(CDayScheduleContainer *container, CWallClockReadings &readings);
    // Detaches and hides the show option bar.
    void manageChildItem();
    // Detaches and hides the day option bar.
    void detachDayOptionWidget();

    // Placement of shows.
    // Places a show at a point whose x is a scene x and whose y is minutes
    // since midnight: with `magnet` the minute is floored to the magnet,
    // with `autoResolve` a start inside a scheduled show moves to its end.
    bool handleShowDrop(const CShowInfo *show, const QPointF &point, bool magnet, bool autoResolve);
    // Places a show at an exact start in a day of the ring, as a drop does
    // once it has its start.
    bool placeShowAt(const CShowInfo *show, DayScheduleNode *node, qint64 start, bool autoResolve);
    void addShowFromCacheToSchedule();
    // A show the page places at a chosen start; records nothing.
    void addNewShow(const CShowInfo &show, qint64 startTime);
    // Asks for a start time for the show with the show time dialog.
    void addShowInScheduler(const CShowInfo &show);
    void setShowToBeAdded(const CShowInfo &show) { m_showToBeAdded = show; }
    void setShowStartTimeFromSourceDay(qint64 startTime) { m_sourceStartTime = startTime; }
    // The start of a minute offset on a day: the wall-clock time of that
    // position, also on a day with a change of clocks of any size at any
    // hour (the first pass of a repeated time, the first time after a
    // skipped one).
    static QDateTime dateTimeAfterDSTAdjustment(const QDateTime &day, int minutes);
    static qint64 startAtMinute(const QDate &day, int minutes);
    void moveShowTo(CShowItem *item, qint64 startTime);
    void removeShow(CShowItem *item);
    void removeShowItem(CShowItem *item);
    CShowItem *getShowItem(const QString &title, qint64 startTime) const;
    // Places a show at a start for undo and redo: no automatic resolution,
    // nothing recorded, a pending operation left as it is. The day must be
    // loaded.
    void replayAddShow(const CShowInfo &show, qint64 startTime);

    // Selection and the option bars.
    void selectShowItem(CShowItem *item);
    void repositionProxyWidget(QGraphicsItem *item);
    void repositionDayProxyWidget(QGraphicsItem *header);
    QList<CShowItem *> getShowsAtPos(const QPointF &point) const;
    CShowItem *getShowItemWithHighestStartTimeValue(const QPointF &point) const;
    int getGraphicsItemTypeUnderMouse(const QGraphicsSceneMouseEvent *event) const;
    QPixmap grabShowItemPixmap(const CShowInfo *show, const QRect &rect) const;
    QPixmap grabDayItemPixmap(QGraphicsItem *header) const;

    // Day operations.
    void addDayFromCacheToSchedule(const QDate &date);
    void checkDestinationDaySchedule(const QDate &date);
    void saveDayShowsInCache(const QDateTime &day);
    void clearDay(const QDateTime &day);
    CDaySchedule getScheduleForDay(const QDate &date) const;
    void enableContextMenuAction(bool enabled);
    CCustomContextMenu *dayContextMenu() const { return m_dayContextMenu; }

    // Runs the scene's drags; the default runs them modally with the copy
    // action. A test hands in its own runner that delivers the drop at once.
    using DragRunner = std::function<void(QDrag *drag)>;
    void setDragRunner(DragRunner runner) { m_dragRunner = std::move(runner); }

    // A release on a show item: selects it and shows its option bar.
    void handleShowItemClicked(const QGraphicsSceneMouseEvent *event);
    // A release on a day column outside its show items.
    void handleDayScheduleContainerClicked(const QGraphicsSceneMouseEvent *event);
    // A release on a day header: shows the day's option bar.
    void handleDayHeaderClicked(CDayHeader *header);

signals:
    void signalSetCurrentWidget(int index);
    void signalShowWeekView(bool weekView);
    void signalAutoSaveProgressIndicatorStatus(bool running);
    void signalUndoStackState(bool enabled, QString text);
    void signalRedoStackState(bool enabled, QString text);
    void signalAddShowItem(CScheduledShowInfo show);
    // After every rebuild: the shown days whose read failed, in date order,
    // with the code of the first one's failure (1: no usable answer).
    void signalDaysNotRead(QList<QDate> days, int code);
    void signalUndo();
    void signalRedo();

public slots:
    void slotUpdateScene();
    void slotAddShowItem(CScheduledShowInfo show);
    void slotSeekBackward();
    void slotSeekForward();
    void slotViewDay();
    void slotViewWeek();
    void slotGoToDate(const QDate &date);
    void slotRearrangeItem();
    void slotChangeDayHeader(qreal top, qreal bottom);
    void slotAutoSaveProgressIndicatorStatus(bool running);

    void slotAddShowUsingStartTime(qint64 startTime, bool autoResolve);
    void slotOverwriteDestinationDay(bool destinationHasShows);
    void slotDisplayProperties();
    void slotCopyShow();
    void slotMoveShow();
    void slotRemoveShow();
    void slotStartMoving();
    void slotStartCopying();
    void slotCopyDay();
    void slotMoveDay();
    void slotClearDay();
    void slotStartMovingDay();
    void slotStartCopyingDay();
    void slotPutShowBefore();
    void slotPutShowAfter();
    void slotShowDayContextMenu(const QDateTime &day);
    QString showMessage(const QString &text);
    void slotUndo();
    void slotRedo();
    void slotUpdateSchedule();

protected:
    void dragEnterEvent(QGraphicsSceneDragDropEvent *event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent *event) override;
    void dragLeaveEvent(QGraphicsSceneDragDropEvent *event) override;
    void dropEvent(QGraphicsSceneDragDropEvent *event) override;

private:
    // Ends a pending placement or day operation that can no longer complete:
    // puts a show taken out for a move back at its old start and a day
    // cleared for a move back into its date.
    void abandonPendingOperation();
    bool pendingOperationIsFor(const QDate &centralDate) const;
    bool dayOutOfView(const QDate &date) const;
    bool inHourLabelColumn(const QPointF &point) const;
    DayScheduleNode *nodeForX(double x) const;
    void recordPlacement(const CShowInfo &show, qint64 startTime);
    void runDrag(QDrag *drag);
    void endDayOperation();
    // Marks the columns whose day could not be read and tells which.
    void markDaysNotRead();
    void startDayDrag(Operation operation);

    void createDayScheduleContainerCircularTraverser();
    void releaseDayScheduleNodes();
    void setUpScene();
    void createTimeValues();
    void releaseTimeValues();
    void setTimeLineStartTime(int hour);
    void createTimeLineItem();
    void setTimeLineColumns(double width, double leftX, double rightX);
    void emptyDayScheduleContainer(DayScheduleNode *node);
    CSchedulerView *schedulerView() const;
    double horizontalScale() const;
    double verticalScale() const;
    void repositionViewHeader() const;

    // Where a pending operation stands: its dialog or drag is open, its
    // destination day is being checked, or its day is being loaded.
    enum class PendingStage { None, Choosing, Checking, Loading };
    PendingStage m_pendingStage = PendingStage::None;
    DragRunner m_dragRunner;
    bool m_placementAutoResolve = true;
    // The show of a pending move was taken out of the data.
    bool m_moveSourceRemoved = false;
    // A day move has cleared its source; its shows are in m_dayShowsCache.
    bool m_daySourceCleared = false;
    CDaySchedule m_daySourceShows;
    QDate m_daySourceDate;
    bool m_dialogAnswered = false;
    // The columns hold the shows of their dates: false from a load request
    // until its answer rebuilds them.
    bool m_itemsLoaded = false;
    // A load of the shown days was asked for once.
    bool m_loadAsked = false;
    bool m_dropHandled = false;
    CScheduleOptionWidget *m_showOptionWidget = nullptr;
    CScheduleOptionWidget *m_dayOptionWidget = nullptr;
    CShowTimeDialog *m_showTimeDialog = nullptr;
    CShowInfo m_showToBeAdded;
    QDateTime m_showStartTime;
    qint64 m_showStartSeconds = 0;
    QDate m_showStartDate;
    CShowTimeLineGrid *m_timeLineGrid = nullptr;
    QPointF m_dragPosition;
    int m_dragDurationMinutes = 0;
    QGraphicsRectItem *m_leftTimeLineItem = nullptr;
    QGraphicsRectItem *m_rightTimeLineItem = nullptr;
    std::array<CGraphicsTextItem *, kHourLabels> m_timeLabels {};
    Time *m_timeValues = nullptr;
    QMap<int, double> m_timeLineSteps;
    DayScheduleNode *m_centralNode = nullptr;
    std::array<QPointF, kRingSize> m_containerPositions;
    Operation m_operation = Operation::None;
    QDateTime m_selectedDay;
    QDate m_destinationDate;
    QMultiMap<qint64, CScheduledShowInfo> m_dayShowsCache;
    CCustomContextMenu *m_dayContextMenu = nullptr;
    CCustomContextMenuAction *m_viewWeekAction = nullptr;
    CCustomContextMenuAction *m_moveDayAction = nullptr;
    CCustomContextMenuAction *m_copyDayAction = nullptr;
    CCustomContextMenuAction *m_clearDayAction = nullptr;
    bool m_singleDay = true;
    CArrowButton *m_seekBackwardButton = nullptr;
    CArrowButton *m_seekForwardButton = nullptr;
    CSchedulerData *m_schedulerData = nullptr;
    QDate m_weekCentralDate;
    QDateTime m_setUpDateTime;
    CUndoRedoManager *m_undoRedoManager = nullptr;
    CProgressIndicator *m_progressIndicator = nullptr;
    bool m_dragRefused = false;
    CScheduledShowInfo m_referenceShow;
    CShowItem *m_showItemToPlace = nullptr;
    qint64 m_sourceStartTime = 0;
    qint64 m_dragEnterTime = 0;
    int m_magnetMinutes = 5;
    CShowItem *m_selectedShowItem = nullptr;
    // Only during a load: the items of the load before.
    CShowItemPool m_reusableItems;
};
