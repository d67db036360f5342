/*
 * Builds one message from two results kept apart, that of the storage list and that of a listing.
 * Each setter stores its own result and has the whole text built again, so taking back one failure
 * leaves the other's sentence standing.
 */
#include "CStorageReadFailureBar.h"

#include "CReadFailureText.h"
#include "ResultCode.h"

#include <QStringList>

CStorageReadFailureBar::CStorageReadFailureBar(QWidget *parent)
    : CReadFailureBar({QStringLiteral("m_storageReadFailureBar"), QStringLiteral("m_storageReadFailureText"),
                       QStringLiteral("m_storageReadFailureRetry")},
                      tr("Retry"), parent)
{
}

void CStorageReadFailureBar::setStoragesResult(int resultCode)
{
    m_storagesResult = resultCode;
    showFailures();
}

void CStorageReadFailureBar::setListingResult(const QString &storage, int resultCode)
{
    // Kept beside the result because a later setStoragesResult() builds the listing sentence again
    // and needs the name.
    m_listedStorage = storage;
    m_listingResult = resultCode;
    showFailures();
}

void CStorageReadFailureBar::showFailures()
{
    QStringList texts;
    if (m_storagesResult != ResultCode::Success)
        texts << tr("The external storages could not be read from the server: %1. The sources offered are those "
                    "of the last read.")
                     .arg(CReadFailureText::reason(m_storagesResult));
    if (m_listingResult != ResultCode::Success)
        texts << tr("The listing of %1 could not be read from the server: %2. The rows shown were found before "
                    "and cannot be ticked for ingest until it is listed again.")
                     .arg(m_listedStorage, CReadFailureText::reason(m_listingResult));
    if (texts.isEmpty()) {
        hide();
        return;
    }
    // With both reads failed the storage list's sentence comes first, then the listing's, parted
    // by one space.
    showText(texts.join(QLatin1Char(' ')));
}
