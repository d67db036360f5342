#pragma once

#include "CReadFailureBar.h"

// The line above the Lens tab's name and description that says the lens
// information could not be read from the projector, and why, with Retry:
// the fields then hold those of the last read (or none before one), not the
// mounted lens. Hidden while the last read succeeded.
class CLensInformationReadFailureBar : public CReadFailureBar
{
    Q_OBJECT
public:
    explicit CLensInformationReadFailureBar(QWidget *parent = nullptr);

    // The result code of the last read: 0 hides the bar, any other shows it
    // with the reason.
    void setReadResult(int resultCode);
};
