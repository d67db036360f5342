#pragma once

#include <QGraphicsPixmapItem>

// A picture of the calendar that keeps its pixel size at every zoom.
class CGraphicsPixmapItem : public QGraphicsPixmapItem
{
public:
    explicit CGraphicsPixmapItem(const QString &path, QGraphicsItem *parent = nullptr);
    ~CGraphicsPixmapItem() override;

    int type() const override;
};
