#pragma once

#include "TRowHtmlDelegate.h"

class CCustomShowItemModel;

// The scheduler's show rows: the record of the shared show model on the
// row's background colour; the painted row carries the ingest date, the
// row editor's metadata does not (both with the title block).
struct CSchedulerShowDelegateTraits
{
    using Model = CCustomShowItemModel;
    static constexpr bool Fill = true;
    static Model *model();
    // forPaint: true for the painted row, false for the row editor.
    static bool html(
        const Model &model, const QModelIndex &index, qint64 localTime, bool forPaint, QString &html);
};

// The rows of the show list beside the calendar, from which shows are
// dragged onto it.
class CSchedulerShowDelegate : public TRowHtmlDelegate<CSchedulerShowDelegateTraits>
{
public:
    explicit CSchedulerShowDelegate(QObject *parent = nullptr);
    ~CSchedulerShowDelegate() override;

    // The title elided to the row as it is drawn (bold, within the
    // document's margins), then escaped: the ellipsis is seen, not cut off
    // by the row's edge.
    QString getTextCliped(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The width a paint of the row needs for the cells of its record (the
    // title is elided to whatever width the row has); -1 when the show
    // model does not hold the row's show.
    int recordCellsWidth(const QModelIndex &index) const;
};
