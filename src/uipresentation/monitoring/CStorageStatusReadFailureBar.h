#pragma once

#include "CReadFailureBar.h"

// The line above the status page's storage rows that says the storage or
// RAID status could not be read from the server, and why, with Retry: the
// rows then hold the values of the last read (or none before one), not the
// server's state. Hidden while the last read of both succeeded.
class CStorageStatusReadFailureBar : public CReadFailureBar
{
    Q_OBJECT
public:
    explicit CStorageStatusReadFailureBar(QWidget *parent = nullptr);

    // The result codes of the last reads: 0 takes that read's failure back.
    void setStorageResult(int resultCode);
    void setRaidResult(int resultCode);

private:
    void showFailure();

    int m_storageResult = 0;
    int m_raidResult = 0;
};
