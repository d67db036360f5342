/*
 * Stores dragged records, each setter filling its own slot and leaving the other slots and the
 * declared format alone, so kind and record are set separately.
 */
#include "CCustomMimeData.h"

#include "CClipItem.h"
#include "CCplInfo.h"
#include "CCueInfo.h"
#include "CCueItem.h"
#include "CInputClip.h"
#include "CShowInfo.h"
#include "CSpecialClipInfo.h"

#include <QByteArray>

CCustomMimeData::CCustomMimeData() = default;

// Defined here, where the record headers are included, because unique_ptr needs the complete type
// to delete a record.
CCustomMimeData::~CCustomMimeData() = default;

void CCustomMimeData::setMimeType(const QString &mimeType)
{
    // A later call with another type adds a second format beside the first.
    setData(mimeType, QByteArray());
}

void CCustomMimeData::setShowInfo(CShowInfo *showInfo)
{
    m_showInfo.reset(showInfo);
}

void CCustomMimeData::setCplInfo(CCplInfo *cplInfo)
{
    m_cplInfo.reset(cplInfo);
}

void CCustomMimeData::setCueInfo(CCueInfo *cueInfo)
{
    m_cueInfo.reset(cueInfo);
}

void CCustomMimeData::setSpecialClipInfo(CSpecialClipInfo *specialClipInfo)
{
    m_specialClipInfo.reset(specialClipInfo);
}

void CCustomMimeData::setInputClipInfo(CInputClip *inputClip)
{
    m_inputClip.reset(inputClip);
}

void CCustomMimeData::setCueItem(CCueItem *cueItem)
{
    m_cueItem.reset(cueItem);
}

void CCustomMimeData::setClipItem(CClipItem *clipItem)
{
    m_clipItem.reset(clipItem);
}
