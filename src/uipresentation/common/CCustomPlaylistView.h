#pragma once

#include "CCustomView.h"

// The list view of the show editor's playlist: while a row is dragged, its
// picture leaves out the row's leftmost 52 px and rightmost 3 px.
class CCustomPlaylistView : public CCustomView
{
    Q_OBJECT
public:
    explicit CCustomPlaylistView(bool showDragButton = false, QWidget *parent = nullptr,
                                 bool contextMenuEnabled = true);

    // The prepared drag of the current row with the playlist's picture.
    QDrag *preparePlaylistDrag();
    void startDragging() override;
};
