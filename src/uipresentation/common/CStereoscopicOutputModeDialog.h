#pragma once

#include "CCustomDialog.h"

#include <QString>

class CCustomComboBox;
class QPushButton;

// Lets the operator choose the stereoscopic output mode of a special clip:
// "FORCE 2D", "FORCE 3D" or "AUTO". Run with exec, then read
// getSelectionStatus and, when it reports a change, getText.
class CStereoscopicOutputModeDialog : public CCustomDialog
{
    Q_OBJECT
public:
    explicit CStereoscopicOutputModeDialog(QWidget *parent = nullptr);

    // Keeps the mode and selects it; a mode outside the three leaves no
    // selection and Ok disabled until the operator picks one.
    void setText(const QString &mode);
    // The chosen mode.
    QString getText() const;
    // True when the dialog ended with Ok and a mode other than the one given
    // by setText; false in every other case.
    bool getSelectionStatus() const;
    // 0 "FORCE 2D", 1 "FORCE 3D", 2 "AUTO" (exact match), -1 anything else.
    static int getIndexFromText(const QString &mode);

public slots:
    void slotCloseOnOk();
    void slotCloseOnCancel();
    // Ok is disabled while no mode is chosen.
    void slotDisableOk(const QString &text);

private:
    void setupUi();

    CCustomComboBox *m_modeComboBox;
    QPushButton *m_okButton;
    bool m_selectionChanged;
    QString m_oldText;
};
