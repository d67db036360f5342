/*
 * Looks for the stacked widget among the tab widget's direct children only, which keeps stacks
 * nested inside the pages out.
 */
#include "CTabPageParent.h"

#include <QStackedWidget>
#include <QTabWidget>

QWidget *CTabPageParent::of(QTabWidget *tabs)
{
    auto *stack = tabs->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly);
    return stack ? static_cast<QWidget *>(stack) : tabs;
}
