/*
 * Blanks the product record in place, through its setters, rather than assigning a fresh record.
 */
#include "CCacheData.h"

void CCacheData::initializeProductInfo()
{
    m_productInfo.setCopyright(QString());
    m_productInfo.setHostname(QString());
    m_productInfo.setModel(QString());
    m_productInfo.setProductName(QString());
    m_productInfo.setSerialNumber(QString());
    m_productInfo.setVersion(QString());
}
