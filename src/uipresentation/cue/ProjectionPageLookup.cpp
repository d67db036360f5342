/*
 * Walks from the main window to its page stack and on to the projection page, passing a null on at
 * each step.
 */
#include "ProjectionPageLookup.h"

#include "CCentralWidget.h"
#include "CMainWindow.h"
#include "PageIndexes.h"

#include <QWidget>

namespace ProjectionPageLookup {

QObject *projectionPage()
{
    CMainWindow *window = CMainWindow::existingInstance();
    CCentralWidget *pages = window ? window->getCenterWidget() : nullptr;
    return pages ? pages->page(smsConstants::projection_widget_index) : nullptr;
}

} // namespace ProjectionPageLookup
