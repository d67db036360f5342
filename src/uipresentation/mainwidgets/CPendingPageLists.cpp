#include "CPendingPageLists.h"

#include "CAlternativeClipModel.h"
#include "CApplication.h"
#include "CCacheData.h"
#include "CCueModel.h"
#include "CCustomCplItemModel.h"
#include "CCustomShowItemModel.h"
#include "CMainStatus.h"
#include "CModelFactory.h"
#include "CSpecialClipModel.h"

namespace {

// The lists whose change time moved since the times seen; none without a
// status cache.
unsigned movedLists(CListChangeTimes &seen)
{
    if (!CApplication::m_cache)
        return 0;
    CMainStatus status;
    CApplication::m_cache->getMainStatus(status);
    return seen.see(status);
}

} // namespace

void CPendingPageLists::followForShowEditor()
{
    // The show editor's five lists, in the order its browser fetches them.
    const unsigned moved = movedLists(m_showEditor);
    CModelFactory *models = CModelFactory::instance();
    if (moved & CListChangeTimes::Shows)
        models->getShowModel()->refreshShowList(ListRead::AfterChange);
    if (moved & CListChangeTimes::Compositions)
        models->getCplModel()->refreshCplList(ListRead::AfterChange);
    if (moved & CListChangeTimes::SpecialClips)
        models->getSpecialClipModel()->getSpecialClipList();
    if (moved & CListChangeTimes::Cues)
        models->getCueModel()->getCueList();
    if (moved & CListChangeTimes::InputClips)
        models->getAlternativeClipModel()->getAlternativeClipList();
}

void CPendingPageLists::followForContentBrowser()
{
    // The content browser follows only the composition list's time.
    if (movedLists(m_contentBrowser) & CListChangeTimes::Compositions)
        CModelFactory::instance()->getCplModel()->refreshCplList(ListRead::AfterChange);
}
