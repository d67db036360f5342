/*
 * Remembers the latest result code of the storage read and of the RAID read and works out from the
 * pair whether the bar shows. Each setter stores its own code and then evaluates both, so the
 * answers may arrive in either order and a success of one read cannot hide a failure of the other.
 */
#include "CStorageStatusReadFailureBar.h"

#include "CReadFailureText.h"
#include "ResultCode.h"

CStorageStatusReadFailureBar::CStorageStatusReadFailureBar(QWidget *parent)
    : CReadFailureBar({QStringLiteral("m_storageStatusReadFailureBar"),
                       QStringLiteral("m_storageStatusReadFailureText"),
                       QStringLiteral("m_storageStatusReadFailureRetry")},
                      tr("Retry"), parent)
{
}

void CStorageStatusReadFailureBar::setStorageResult(int resultCode)
{
    m_storageResult = resultCode;
    showFailure();
}

void CStorageStatusReadFailureBar::setRaidResult(int resultCode)
{
    m_raidResult = resultCode;
    showFailure();
}

void CStorageStatusReadFailureBar::showFailure()
{
    // Either read failing leaves rows of the last read: the storage's reason
    // is told first.
    const int failed = m_storageResult != ResultCode::Success ? m_storageResult : m_raidResult;
    // The RAID code is picked only when the storage code is Success, so Success here means that
    // both reads succeeded.
    if (failed == ResultCode::Success) {
        hide();
        return;
    }
    showText(tr("The storage status could not be read from the server: %1. The values shown are those of the "
                "last read.")
                 .arg(CReadFailureText::reason(failed)));
}
