#pragma once

#include "CHtmlDelegate.h"

class CCustomShowItemModel;

// The rows of the scheduler's show list: each row rendered from the full
// show record at the server's time, on the row's background colour, with
// the title clipped to the row.
class CSchedulerShowDelegate : public CHtmlDelegate
{
public:
    explicit CSchedulerShowDelegate(QObject *parent = nullptr);
    ~CSchedulerShowDelegate() override;

    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void drawMetadata(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index,
        const QString &styleSheet) const override;
    // The title elided to the row as it is drawn (bold, within the
    // document's margins), then escaped.
    QString getTextCliped(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void drawBackground(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index,
        const QRect &rect) const override;

private:
    CCustomShowItemModel *m_showModel;
};
