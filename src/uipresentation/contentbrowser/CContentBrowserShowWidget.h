#pragma once

#include "CShowHtmlDelegate.h"
#include "TShowListVariant.h"

struct ContentBrowserShowListLook
{
    using Delegate = CShowHtmlDelegate;
    static constexpr bool DragButton = false;
    static constexpr bool HidesPlaceholderShows = false;
    static constexpr auto Layout = CSortFilterListWidget::ControlsLayout::Grid;
    static constexpr bool SelectAll = true;
    static constexpr bool Exports = true;
    static constexpr const char *Group = "contentBrowser";
    static constexpr const char *Delete = "contentBrowser.deleteShow";
    static constexpr const char *Edit = nullptr;
    static constexpr const char *OpenInPlayer = "contentBrowser.openShowInPlayer";
    static constexpr const char *AddToPlaylist = nullptr;
    static constexpr const char *AddToSchedule = nullptr;
};

// The "Shows" tab of the content browser: select all for the multiple
// delete, single delete, open in player and export.
class CContentBrowserShowWidget : public TShowListVariant<ContentBrowserShowListLook>
{
public:
    using TShowListVariant::TShowListVariant;
};
