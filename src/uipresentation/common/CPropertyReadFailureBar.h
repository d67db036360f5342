#pragma once

#include "CReadFailureBar.h"

// Stands above the properties of a record picked in a list whose last read
// failed: says that the list could not be read and why (CReadFailureText),
// and that the properties are those of the last read, not the server's
// record as it is now; Retry reads the list again. Hidden for a record of a
// list that was read.
class CPropertyReadFailureBar : public CReadFailureBar
{
    Q_OBJECT
public:
    explicit CPropertyReadFailureBar(QWidget *parent = nullptr);

    // The result code of the last read of the record's list: 0 hides the
    // bar, any other shows it with the reason.
    void setListReadResult(int resultCode);
};
