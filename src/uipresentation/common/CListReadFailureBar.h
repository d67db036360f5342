#pragma once

#include "CReadFailureBar.h"

// Stands above a list of the server's items whose last read failed: says
// that the list could not be read and why (CReadFailureText), that the rows
// shown are those of the last read and take no changes until it is read,
// and offers Retry. Hidden while the last read succeeded.
class CListReadFailureBar : public CReadFailureBar
{
    Q_OBJECT
public:
    explicit CListReadFailureBar(QWidget *parent = nullptr);

    // The result code of the last read: 0 hides the bar, any other shows it
    // with the reason.
    void setReadResult(int resultCode);
};
