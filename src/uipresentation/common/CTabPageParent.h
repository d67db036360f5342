#pragma once

class QTabWidget;
class QWidget;

// The widget a tab widget keeps its pages in, to make a page's widgets with
// as their parent. A page made with the tab widget itself, or with none, as
// its parent moves when added as a tab, and a move takes the window's style
// sheet to every widget under the page again (each polished one polished
// anew): made here, it is added in place, and each of its widgets takes the
// style sheet once, as it is made. The tab widget itself when it keeps its
// pages elsewhere.
class CTabPageParent
{
public:
    static QWidget *of(QTabWidget *tabs);
};
