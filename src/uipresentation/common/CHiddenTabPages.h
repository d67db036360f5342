#pragma once

#include <QObject>

class QStackedWidget;
class QTabWidget;
class QWidget;

// The hidden pages of a tab widget laid out at the size they are shown at.
//
// A tab widget gives its size only to the page shown: a hidden page keeps
// the size it had (a page never shown, none at all) until it is chosen, and
// a list on it measures its rows at that size, then again at the real one
// when the tab is chosen, within the turn that shows it. Followed, the
// hidden pages take the shown page's size in a turn of their own whenever
// the tab widget is shown or its size changes, and so do their widgets: a
// list on them lays its rows out and measures them while hidden, at the
// width it is shown at.
class CHiddenTabPages : public QObject
{
    Q_OBJECT
public:
    // Follows the tab widget's size for as long as it lives.
    static void follow(QTabWidget *tabs);
    // The page, hidden in a shown tab widget, takes the shown page's size;
    // its widgets take theirs from its layout, as they would at its show,
    // and its lists lay out the rows they were given while hidden.
    static void layOut(QWidget *page);
    // Sends the widget, and every widget under it, the resize a show would
    // send it: a hidden widget hears its new size only at its show.
    static void sendPendingResizes(QWidget *widget);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit CHiddenTabPages(QStackedWidget *stack);
    void layOutHiddenPages();

    QStackedWidget *const m_stack;
    bool m_turnDue = false;
};
