#pragma once

#include "CHtmlDelegate.h"

// Paints the rows of a show's playlist as CPlayListEditorModel describes
// them: a clip row as one line with its start time, the bar of its kind's
// colour, its icon, its title and, while the cue rows are hidden, a badge
// with its cue count; a cue row as its offset, the cue icon and its title;
// the sentinel row as a thin strip. Everything comes from the item's roles.
class CPlaylistEditorDelegate : public CHtmlDelegate
{
    Q_OBJECT
public:
    explicit CPlaylistEditorDelegate(QObject *parent = nullptr);

    // The style sheet of every row document.
    static QString rowStyleSheet();
    // The row's HTML for a cell of the given width; the option's display
    // text for a cell without a title, empty for a clip of unknown type.
    static QString rowHtml(const QStyleOptionViewItem &option, const QModelIndex &index);

    void drawMetadata(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index,
                      const QString &styleSheet) const override;
    // Sentinel rows are 10 px high, clip rows twice and cue rows one and a
    // half times their document's height.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
