#pragma once

#include "CCustomDialog.h"

class QComboBox;

// The dialog in which the operator chooses the content kind of a
// placeholder clip: eleven kinds, each with the colour the playlist gives
// its bar. The status is true only after Ok.
class CPlaceHolderKindDialog : public CCustomDialog
{
    Q_OBJECT
public:
    explicit CPlaceHolderKindDialog(QWidget *parent = nullptr);

    // Selects the first kind containing the text, ignoring case; none when
    // no kind matches.
    void setCurrentText(const QString &text);
    bool getStatus() const { return m_status; }
    QString getSelectedText() const;

public slots:
    void slotOkPressed();
    void slotCancelPressed();

private:
    void setupUI();

    bool m_status = false;
    QComboBox *m_kindComboBox = nullptr;
};
