#pragma once

// The positions of the pages in the main window's page stack. Pages, bars
// and sub-pages ask for a page by these numbers.
namespace smsConstants {
constexpr int login_widget_index = 0;
constexpr int about_widget_index = 1;
constexpr int settings_widget_index = 2;
constexpr int player_widget_index = 3;
constexpr int player_playList_widget_index = 4;
constexpr int player_ClipSelection_widget_index = 5;
constexpr int projection_widget_index = 6;
constexpr int content_widget_index = 7;
constexpr int ingest_widget_index = 8;
constexpr int monitoring_widget_index = 9;
constexpr int property_widget_index = 10;
constexpr int show_editor_widget_index = 11;
constexpr int scheduler_widget_index = 12;
constexpr int page_count = 13;

// The pages opened from another page, which return to it with Back.
constexpr bool isSubPage(int index)
{
    return index == about_widget_index || index == settings_widget_index || index == player_playList_widget_index
           || index == player_ClipSelection_widget_index || index == property_widget_index;
}
} // namespace smsConstants
