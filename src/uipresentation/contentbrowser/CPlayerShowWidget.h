#pragma once

#include "CShowHtmlDelegate.h"
#include "TShowListVariant.h"

struct PlayerShowListLook
{
    using Delegate = CShowHtmlDelegate;
    static constexpr bool DragButton = false;
    static constexpr bool HidesPlaceholderShows = true;
    static constexpr auto Layout = CSortFilterListWidget::ControlsLayout::Row;
    static constexpr bool SelectAll = false;
    static constexpr bool Exports = false;
    static constexpr const char *Group = nullptr;
    static constexpr const char *Delete = nullptr;
    static constexpr const char *Edit = nullptr;
    static constexpr const char *OpenInPlayer = nullptr;
    static constexpr const char *AddToPlaylist = nullptr;
    static constexpr const char *AddToSchedule = nullptr;
};

// The show list of the player's clip selection page: the shows that can be
// played (no placeholder clips), with their properties only.
class CPlayerShowWidget : public TShowListVariant<PlayerShowListLook>
{
public:
    using TShowListVariant::TShowListVariant;
};
