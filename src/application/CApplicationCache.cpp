/*
 * Defines the shared cache pointer and passes product information resets on to it.
 */
#include "CApplication.h"
#include "CCacheData.h"

CCacheData *CApplication::m_cache = nullptr;

void CApplication::initializeProductInfo()
{
    if (m_cache)
        m_cache->initializeProductInfo();
}
