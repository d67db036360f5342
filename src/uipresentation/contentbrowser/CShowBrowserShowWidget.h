#pragma once

#include "CShowHtmlDelegate.h"
#include "TShowListVariant.h"

struct ShowBrowserShowListLook
{
    using Delegate = CShowHtmlDelegate;
    static constexpr bool DragButton = true;
    static constexpr bool HidesPlaceholderShows = false;
    static constexpr auto Layout = CSortFilterListWidget::ControlsLayout::Form;
    static constexpr bool SelectAll = false;
    static constexpr bool Exports = true;
    static constexpr const char *Group = "showEditor";
    static constexpr const char *Delete = "showEditor.deleteShow";
    static constexpr const char *Edit = "showEditor.editShow";
    static constexpr const char *OpenInPlayer = "showEditor.openShowInPlayer";
    static constexpr const char *AddToPlaylist = "showEditor.addShowInPlayList";
    static constexpr const char *AddToSchedule = nullptr;
};

// The show tab of the show editor's browser: shows are dragged or added
// from here into the edited show, or opened for editing.
class CShowBrowserShowWidget : public TShowListVariant<ShowBrowserShowListLook>
{
public:
    using TShowListVariant::TShowListVariant;
};
