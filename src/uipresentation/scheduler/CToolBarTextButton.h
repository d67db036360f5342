#pragma once

#include <QPushButton>

// A text button of the calendar's toolbar. While the page has room it is
// as wide as the widget style makes it; on a narrow page it gives way down
// to its text and the face's margins, where the style would keep a short
// text at its usual minimum (80 pixels for Fusion) and take that room from
// the show list beside the calendar.
class CToolBarTextButton : public QPushButton
{
public:
    explicit CToolBarTextButton(const QString &text, QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;
};
