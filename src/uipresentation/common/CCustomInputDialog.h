#pragma once

#include "CCustomDialog.h"

#include <QString>

class CCustomPushButton;
class QLineEdit;

// Asks the operator for one line of text. Each dialog serves one getText
// call.
class CCustomInputDialog : public CCustomDialog
{
    Q_OBJECT
public:
    explicit CCustomInputDialog(QWidget *parent = nullptr);

    // Runs the dialog modally with the label and the line filled with text.
    // Writes through ok whether it ended with Ok (when ok is given) and
    // returns the accepted text, empty unless Ok was pressed. An empty line
    // is accepted like any other.
    QString getText(const QString &title, const QString &label, const QString &text, bool *ok);

public slots:
    // Ok was pressed: accepts the line and closes the dialog.
    void slotSetText();

private:
    QString m_text;
    bool m_accepted;
    QLineEdit *m_lineEdit;
    CCustomPushButton *m_okButton;
    CCustomPushButton *m_cancelButton;
};
