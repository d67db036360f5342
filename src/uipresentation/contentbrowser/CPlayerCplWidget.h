#pragma once

#include "CCplWidget.h"

// The clip tab of the player's clip selection page: the list with its
// properties only; the page opens the chosen composition itself.
class CPlayerCplWidget : public CCplWidget
{
    Q_OBJECT
public:
    explicit CPlayerCplWidget(QWidget *parent = nullptr);
};
