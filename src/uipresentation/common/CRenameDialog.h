#pragma once

#include "CCustomDialog.h"

#include <QString>

class QLineEdit;
class QPushButton;

// Asks for a new title of a special clip. Run with exec, then read
// getSelectionStatus and, when it reports a change, getText.
class CRenameDialog : public CCustomDialog
{
    Q_OBJECT
public:
    explicit CRenameDialog(QWidget *parent = nullptr);

    // Keeps the title, puts it into the line and selects all of it.
    void setText(const QString &title);
    // The line as typed.
    QString getText() const;
    // 0 when the dialog ended with Ok and a title other than the one given
    // by setText (a change of letter case counts); 1 in every other case.
    int getSelectionStatus() const;

public slots:
    void slotCloseOnOk();
    void slotCloseOnCancel();
    // An empty line disables Ok, any other text enables it.
    void slotDisableOk(const QString &text);

private:
    void setupUi();

    QLineEdit *m_lineEdit;
    QPushButton *m_okButton;
    int m_selectionStatus;
    QString m_oldText;
};
