#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace PendrelTest {

// Answers the next modal window that opens while it exists: presses the
// visible, enabled button whose caption is `button` (else the first whose
// object name is `button`, so "m_crossButton" presses a dialog's cross) and
// records the dialog's title (dialogTitle), its label texts and its button
// captions. A dialog without such a button is closed as by its cross and
// pressed() tells so. Only the first modal is answered; use one answerer per
// expected modal.
class ModalAnswerer : public QObject
{
    Q_OBJECT
public:
    using Action = std::function<void(QWidget *dialog)>;

    explicit ModalAnswerer(const QString &button, QObject *parent = nullptr);
    ~ModalAnswerer() override;

    // Runs with the dialog shown, before the press: fill in a line, look at
    // the layout, save a grab.
    void setBeforePress(Action action);

    bool answered() const { return m_answered; }
    bool pressed() const { return m_pressed; }
    QString title() const { return m_title; }
    QStringList texts() const { return m_texts; }
    // The captions of the visible buttons with a caption, top to bottom and
    // left to right.
    QStringList buttons() const { return m_buttons; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void answer(QWidget *dialog);

    QString m_button;
    Action m_beforePress;
    bool m_waiting = true;
    bool m_answered = false;
    bool m_pressed = false;
    QString m_title;
    QStringList m_texts;
    QStringList m_buttons;
};

} // namespace PendrelTest
