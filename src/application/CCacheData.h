#pragma once

#include "CMainStatus.h"
#include "CProductInformation.h"

// The last main status and the server's product information, where every
// page reads them without asking the server. Both records are copied in and
// out whole; no pointer or reference to them is handed out. Written and read
// on the GUI thread only: it has no lock.
class CCacheData
{
public:
    void updateMainStatusCache(const CMainStatus &status) { m_mainStatus = status; }
    void getMainStatus(CMainStatus &status) const { status = m_mainStatus; }
    void updateProductInfo(const CProductInformation &info) { m_productInfo = info; }
    void getProductInfo(CProductInformation &info) const { info = m_productInfo; }
    // Empties the six texts of the product information (at logout and after
    // a failed connection); the main status is kept.
    void initializeProductInfo();

private:
    CMainStatus m_mainStatus;
    CProductInformation m_productInfo;
};
