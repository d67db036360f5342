/*
 * Deletes a converted list item and its parts through the gSOAP context that made them. The parts
 * go before the object that points to them, because their pointers are read from it. The item
 * itself goes last, so the caller's reference is dead once release() returns.
 */
#include "CListItemRelease.h"

#include "soapH.h"

namespace {

void remove(struct soap *soap, void *object)
{
    if (object)
        soap_delete(soap, object);
}

template <typename Part>
void removeAll(struct soap *soap, std::vector<Part *> &parts)
{
    // The vector keeps its pointers to the deleted parts, so its owner has to be deleted next, as
    // both callers do.
    for (auto part = parts.rbegin(); part != parts.rend(); ++part)
        remove(soap, *part);
}

void removeTimeWindows(struct soap *soap, ns1__ArrayOfTimeWindowInformation *windows)
{
    if (!windows)
        return;
    removeAll(soap, windows->TimeWindowInformation);
    remove(soap, windows);
}

} // namespace

void CListItemRelease::release(struct soap *soap, ns1__CplInformation &item)
{
    // The parts in the reverse of the order the item's element holds them.
    removeTimeWindows(soap, item.TimeWindows);
    if (item.MaturityRatings) {
        removeAll(soap, item.MaturityRatings->Rating);
        remove(soap, item.MaturityRatings);
    }
    remove(soap, item.ClosedCaptionLanguages);
    remove(soap, item.ClosedSubtitleLanguages);
    remove(soap, &item);
}

void CListItemRelease::release(struct soap *soap, ns1__KdmInformation &item)
{
    remove(soap, item.TimeWindow);
    remove(soap, &item);
}

void CListItemRelease::release(struct soap *soap, ns1__ShowInformation &item)
{
    removeTimeWindows(soap, item.TimeWindows);
    remove(soap, &item);
}

void CListItemRelease::releaseTexts(struct soap *soap)
{
    // With a null pointer gSOAP frees all the memory soap_malloc() handed out in this context, so
    // nothing may still point into it.
    soap_dealloc(soap, nullptr);
}
