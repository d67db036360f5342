#pragma once

#include "CReadFailureBar.h"

// Stands above the show editor's empty playlist while the show asked for
// could not be read from the server: says which show and why, and offers
// Retry.
class CShowOpenFailurePanel : public CReadFailureBar
{
    Q_OBJECT
public:
    explicit CShowOpenFailurePanel(QWidget *parent = nullptr);

    // The show's title and the reason (CReadFailureText); shows the panel.
    void showFailure(const QString &title, const QString &reason);
};
