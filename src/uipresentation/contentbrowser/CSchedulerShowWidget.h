#pragma once

#include "CSchedulerShowDelegate.h"
#include "TShowListVariant.h"

struct SchedulerShowListLook
{
    using Delegate = CSchedulerShowDelegate;
    static constexpr bool DragButton = true;
    static constexpr bool HidesPlaceholderShows = true;
    static constexpr auto Layout = CSortFilterListWidget::ControlsLayout::Form;
    static constexpr bool SelectAll = false;
    static constexpr bool Exports = false;
    static constexpr const char *Group = "scheduler";
    static constexpr const char *Delete = nullptr;
    static constexpr const char *Edit = nullptr;
    static constexpr const char *OpenInPlayer = nullptr;
    static constexpr const char *AddToPlaylist = nullptr;
    static constexpr const char *AddToSchedule = "scheduler";
};

// The show list beside the scheduler's calendar, from which shows that can
// be played (no placeholder clips) are dragged onto days.
class CSchedulerShowWidget : public TShowListVariant<SchedulerShowListLook>
{
public:
    using TShowListVariant::TShowListVariant;
};
