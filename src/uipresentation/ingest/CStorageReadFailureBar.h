#pragma once

#include "CReadFailureBar.h"

// The line above the storage tab's list that says what of the external
// storages could not be read from the server, and why, with Retry: the list
// of storages (the sources offered are those of the last read) and the
// listing of a storage (its rows shown are those found before, and none of
// them can be ticked for ingest until it is listed again). Hidden while
// both were read.
class CStorageReadFailureBar : public CReadFailureBar
{
    Q_OBJECT
public:
    explicit CStorageReadFailureBar(QWidget *parent = nullptr);

    // The result code of the last read of the storage list: 0 takes its
    // failure back.
    void setStoragesResult(int resultCode);
    // The result code of the last read of the named storage's listing: 0
    // takes its failure back.
    void setListingResult(const QString &storage, int resultCode);
    bool storagesNotRead() const { return m_storagesResult != 0; }
    bool listingNotRead() const { return m_listingResult != 0; }

private:
    void showFailures();

    int m_storagesResult = 0;
    int m_listingResult = 0;
    QString m_listedStorage;
};
