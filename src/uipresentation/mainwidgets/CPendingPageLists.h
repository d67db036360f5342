#pragma once

#include "CListChangeTimes.h"

// The show editor and the content browser fetch a list again whenever the
// server's change time of it moves in the main status, and the other pages
// show those lists from the same shared models (the player its show and
// composition lists, the automation tab its cues). While either page waits
// to be made on its first showing, this reads each main status for it and
// fetches what it would have fetched; the times it saw go to the page once
// the page is made, which then reads the status itself.
class CPendingPageLists
{
public:
    // One main status (from the status cache), read for the waiting page.
    void followForShowEditor();
    void followForContentBrowser();

    const CListChangeTimes &showEditorTimes() const { return m_showEditor; }
    const CListChangeTimes &contentBrowserTimes() const { return m_contentBrowser; }

private:
    CListChangeTimes m_showEditor;
    CListChangeTimes m_contentBrowser;
};
