/*
 * Watches the whole application for the first modal window to show, then answers it from a zero
 * timer. The answer records title, texts and captions, runs the caller's action and presses the
 * chosen button or closes the window. One flag ends the waiting, so an instance serves a single
 * window.
 */
#include "ModalAnswerer.h"

#include "DialogTexts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace PendrelTest {

namespace {

QList<QAbstractButton *> visibleButtons(QWidget *dialog)
{
    QList<QAbstractButton *> buttons = dialog->findChildren<QAbstractButton *>();
    buttons.erase(std::remove_if(buttons.begin(), buttons.end(),
                                 [](const QAbstractButton *button) { return !button->isVisible(); }),
                  buttons.end());
    // Buttons may have different parents, so their positions are compared in the dialog's
    // coordinates.
    std::stable_sort(buttons.begin(), buttons.end(), [dialog](QAbstractButton *left, QAbstractButton *right) {
        const QPoint a = left->mapTo(dialog, QPoint());
        const QPoint b = right->mapTo(dialog, QPoint());
        return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
    });
    return buttons;
}

// A caption match on any button wins over an object name match on an earlier one.
QAbstractButton *findButton(const QList<QAbstractButton *> &buttons, const QString &name)
{
    for (QAbstractButton *button : buttons) {
        if (!name.isEmpty() && button->text() == name)
            return button;
    }
    for (QAbstractButton *button : buttons) {
        if (button->objectName() == name)
            return button;
    }
    return nullptr;
}

} // namespace

ModalAnswerer::ModalAnswerer(const QString &button, QObject *parent) : QObject(parent), m_button(button)
{
    qApp->installEventFilter(this);
}

ModalAnswerer::~ModalAnswerer()
{
    qApp->removeEventFilter(this);
}

void ModalAnswerer::setBeforePress(Action action)
{
    m_beforePress = std::move(action);
}

// A modal dialog shows before its own event loop runs: the answer is queued
// into that loop.
bool ModalAnswerer::eventFilter(QObject *watched, QEvent *event)
{
    if (m_waiting && event->type() == QEvent::Show && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        if (widget->isWindow() && widget->isModal()) {
            // Cleared when the answer is queued, so a second modal showing before the timer fires
            // is not taken as well.
            m_waiting = false;
            // The dialog may be destroyed before the timer fires; the timer itself is dropped if
            // this object goes first.
            QPointer<QWidget> dialog(widget);
            QTimer::singleShot(0, this, [this, dialog] {
                if (dialog)
                    answer(dialog);
            });
        }
    }
    return QObject::eventFilter(watched, event);
}

void ModalAnswerer::answer(QWidget *dialog)
{
    m_answered = true;
    m_title = dialogTitle(dialog);
    m_texts = dialogTexts(dialog);
    const QList<QAbstractButton *> buttons = visibleButtons(dialog);
    for (const QAbstractButton *button : buttons) {
        if (!button->text().isEmpty())
            m_buttons.append(button->text());
    }
    if (m_beforePress)
        m_beforePress(dialog);

    // The buttons are collected anew, since the action may have shown, hidden or removed some.
    QAbstractButton *button = findButton(visibleButtons(dialog), m_button);
    if (button && button->isEnabled()) {
        // Set before the click, which may open another modal and return only after that one
        // closes.
        m_pressed = true;
        button->click();
    } else {
        dialog->close();
    }
}

} // namespace PendrelTest
