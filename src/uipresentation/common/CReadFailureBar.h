#pragma once

#include <QFrame>

class QLabel;
class QPushButton;

// A line that says what could not be read from the server, and why, with
// Retry: above a list, a calendar's days or an editor that shows no record
// while it stands. Hidden until a failure is told. The bars of the pages
// differ in their words and names alone: `names` names the bar, its text
// and its button (which tests and the style sheet find them by), and
// `retryText` is the button's, in the words of the bar that owns it.
class CReadFailureBar : public QFrame
{
    Q_OBJECT
public:
    struct Names
    {
        QString bar;
        QString text;
        QString retry;
    };
    CReadFailureBar(const Names &names, const QString &retryText, QWidget *parent = nullptr);

    QString text() const;
    QLabel *label() const { return m_text; }
    QPushButton *retryButton() const { return m_retryButton; }

signals:
    void signalRetry();

protected:
    // Shows the bar with the text.
    void showText(const QString &text);

private:
    QLabel *m_text = nullptr;
    QPushButton *m_retryButton = nullptr;
};
