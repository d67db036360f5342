#pragma once

#include "Enumerations.h"

#include <QWidget>

class QLabel;
class QPushButton;

// One translucent pop-up of the notification manager: a severity icon, a bold
// title and a smaller text. Made with a button ("Re-login", or "Re-connect"
// after a connection failure) it closes and deletes itself when pressed;
// made without, its small close button only hides it. Texts are shown as
// plain text, never as markup. A frameless tool window over the main window,
// it takes no click meant for the window beneath it and not the keyboard.
class CNotificationWidget : public QWidget
{
    Q_OBJECT
public:
    CNotificationWidget(QWidget *parent, QString title, QString text, bool withButton);

    // Geometry, then shown: minimised and activated while the parent window
    // is minimised, else normally, without taking the activation.
    void SetPosition(int x, int y, int width, int height);
    // Title, text and the icon of the severity.
    void updateText(ErrorSeverityLevel severity, QString title, QString text);

    QString title() const;
    // The height the pop-up needs to show its texts whole at this width.
    int heightForTexts(int width) const;
    QString text() const;
    // The path of the icon shown (":/images/...").
    QString iconPath() const { return m_iconPath; }
    QPushButton *button() const { return m_button; }

public slots:
    void slotNotificationHide();
    void slotClose();

signals:
    void signalDialogClosed();
    void signalNotificationClose();

private:
    void setIcon(const QString &path);

    bool m_withButton;
    QWidget *m_innerWidget;
    QLabel *m_iconLabel;
    QLabel *m_titleLabel;
    QLabel *m_textLabel;
    QPushButton *m_button;
    QString m_iconPath;
};
