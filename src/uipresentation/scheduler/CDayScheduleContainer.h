#pragma once

#include <QDateTime>
#include <QGraphicsRectItem>
#include <QList>
#include <QMap>
#include <QPointF>

class CBoundaryShowItem;
class CGraphicsLineItem;
class COverlapWarningItem;
class CScheduledShowInfo;
class CSchedulerScene;
class CShowInfo;
class CShowItem;
class CShowItemPool;
class CWallClockReadings;

// One day column of the calendar: 360 x 1440 scene units, one unit a
// minute from midnight down. It owns what is drawn inside the day: the
// show items of the shows starting that day, the after-midnight parts of
// the shows of the day before, the hour lines and the overlap warnings;
// the part of today that has passed is shaded.
class CDayScheduleContainer : public QGraphicsRectItem
{
public:
    CDayScheduleContainer(CSchedulerScene *scene, double x, double y, double width, double height,
        QGraphicsItem *parent = nullptr);
    ~CDayScheduleContainer() override;

    void setPositionOnScene(double x, double y);
    QPointF getPositionOnScene() const { return QPointF(m_posX, m_posY); }
    double xOnScene() const { return m_posX; }
    double yOnScene() const { return m_posY; }
    double bottomOnScene() const { return m_posY + m_height; }
    double width() const { return m_width; }
    double getScaleFactor() const { return 1.0; }
    // Inside the column's x range and not below it; a point above the
    // column (the header band) counts as inside.
    bool hasPos(const QPointF &point) const;

    // Re-dates the column from the server's current time; keeps its items.
    void setDateTime(const QDateTime &date);
    QDateTime getDateTime() const { return m_date; }
    bool isNotPast() const { return m_notPast; }
    int elapsedMinutes() const { return m_elapsedMinutes; }

    // Emphasises the hour lines for 3, 6, 12, 18 or 24 visible hours.
    void updateTimeLine(int visibleHours);
    void rearrangeTimeLine(double) { }

    // A show dropped at pos (column coordinates) starting at startTime; 1.
    int addShowItem(const CShowInfo *show, const QPointF &pos, qint64 startTime);
    // A show of the loaded schedule; 1. An item of the same show kept in
    // `reusable` is taken back instead of building a new one. Readings of a
    // load cycle are taken from (and kept in) readings.
    int addShowItem(const CScheduledShowInfo &entry, CShowItemPool *reusable = nullptr,
        CWallClockReadings *readings = nullptr);
    // The part after this day's midnight of a show of the day before; the
    // same readings.
    void addBoundaryShow(const CScheduledShowInfo &entry, CWallClockReadings *readings = nullptr);
    // Takes the item out of the list without deleting it; 1.
    int removeShowItem(CShowItem *item);
    // Exact, case-sensitive title and equal start time; null when none.
    CShowItem *getShowItem(const QString &title, qint64 startTime) const;
    void removeBoundaryShowItem(qint64 startTime, const QString &title);
    void deleteShowItems();
    // A load redraws the column: beginReload hands the show items over to
    // the load's pool and keeps the boundary items aside; the shows then
    // added take their items back where nothing of them changed; endReload
    // deletes the boundary items not taken back (the pool's owner deletes
    // the rest of the pool). Items keep the stacking of items made anew.
    void beginReload(CShowItemPool &pool);
    void endReload();
    void deleteBoundaryShowItems();
    QList<CShowItem *> getShowItemList() const { return m_showItems; }
    QList<CBoundaryShowItem *> getBoundaryShowItemList() const { return m_boundaryItems; }
    void clearShowItemList() { m_showItems.clear(); }

    void selectShowItem(CShowItem *item);
    void deSelectAllShowItems();

    void showWarningIcon(const QList<int> &minutes);
    void hideWarningIcon();
    COverlapWarningItem *warningItem() const { return m_warningItem; }
    // The show under the overlap icon pressed last, null when none.
    CShowItem *getShowItemAtWarning();
    int findNoOfIntersectingShows(CShowItem *item, double &bottom) const;

    // Marks the column as the day being moved (past days stay light grey).
    void setMovable(bool movable);
    // Hatches the column of a day that could not be read from the server.
    void setNotRead(bool notRead);
    bool isNotRead() const { return m_notRead; }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget = nullptr) override;
    int type() const override;

protected:
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    void renewStacking();
    void appendShowItem(CShowItem *item, double y);
    void placeChild(QGraphicsItem *item);

    double m_width;
    double m_height;
    double m_posX = 0;
    double m_posY = 0;
    QList<CGraphicsLineItem *> m_hourLines;
    QDateTime m_date;
    QMap<int, double> m_hourLineSteps;
    COverlapWarningItem *m_warningItem = nullptr;
    QList<CShowItem *> m_showItems;
    QList<CBoundaryShowItem *> m_boundaryItems;
    // During a load: the boundary items of the last one.
    QList<CBoundaryShowItem *> m_retiredBoundaryItems;
    // Children made so far; the last order kept in place during a load.
    qulonglong m_insertions = 0;
    qulonglong m_lastKeptStamp = 0;
    bool m_keepPlaces = false;
    bool m_reloading = false;
    bool m_notPast = true;
    bool m_notRead = false;
    int m_elapsedMinutes = 0;
    CSchedulerScene *m_scene;
};
