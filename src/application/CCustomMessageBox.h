#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class QHBoxLayout;
class QLabel;

namespace CustomMessageBox {
enum MessageType { Question = 1, Information = 2, Warning = 3, Error = 4 };
}

// The common modal message dialog: an icon for the message type beside the
// text, and one button per given text.
class CCustomMessageBox : public QDialog
{
    Q_OBJECT
public:
    explicit CCustomMessageBox(QWidget *parent = nullptr);
    ~CCustomMessageBox() override;

    // Shows the dialog modally; returns the text of the pressed button, or an
    // empty text when the dialog was closed otherwise.
    QString showMessageBox(const QString &title, const QString &text, const QList<QString> &buttons,
                           CustomMessageBox::MessageType type);

private:
    void setButtons(const QList<QString> &buttons);
    static QString iconPath(CustomMessageBox::MessageType type);

    QLabel *m_iconLabel;
    QLabel *m_textLabel;
    QHBoxLayout *m_buttonLayout;
    QString m_pressedButton;
};
