#pragma once

#include "CComboboxRowDelegate.h"

// The rows of the login page's user-name lists.
class CUsernameComboboxDelegate : public CComboboxRowDelegate
{
    Q_OBJECT
public:
    explicit CUsernameComboboxDelegate(QObject *parent = nullptr)
        : CComboboxRowDelegate(parent)
    {
    }
};
