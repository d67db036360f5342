/*
 * Passes a title search on to the factory's shared show model.
 */
#include "CSchedulerShowLookup.h"

#include "CCustomShowItemModel.h"
#include "CModelFactory.h"

QString CSchedulerShowLookup::showIdByTitle(const QString &title)
{
    return CModelFactory::instance()->getShowModel()->getShowIdByTitle(title);
}
