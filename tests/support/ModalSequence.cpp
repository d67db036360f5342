/*
 * Answers a chain of modal windows with one ModalAnswerer at a time. Each answerer's callback
 * records the window, fills the line edit if asked, and arms the next answerer before its own
 * button is pressed.
 */
#include "ModalSequence.h"

#include "DialogTexts.h"
#include "ModalAnswerer.h"

#include <QLineEdit>
#include <QWidget>

namespace PendrelTest {

ModalSequence::ModalSequence(QList<Step> steps, QObject *parent) : QObject(parent), m_steps(std::move(steps))
{
    armNext();
}

ModalSequence::~ModalSequence() = default;

void ModalSequence::armNext()
{
    // This runs inside the current answerer's callback, so replacing that answerer outright would
    // destroy it before its press.
    m_previous = std::move(m_current);
    if (m_next >= m_steps.size()) {
        // Beyond the steps: closed by its cross.
        m_current = std::make_unique<ModalAnswerer>(QStringLiteral("m_unexpectedModal"));
        m_current->setBeforePress([this](QWidget *) {
            ++m_unexpected;
            armNext();
        });
        return;
    }
    const Step step = m_steps.at(m_next);
    m_current = std::make_unique<ModalAnswerer>(step.button);
    ModalAnswerer *answerer = m_current.get();
    m_current->setBeforePress([this, step, answerer](QWidget *dialog) {
        m_titles.append(dialogTitle(dialog));
        m_texts.append(dialogTexts(dialog));
        m_buttons.append(answerer->buttons());
        if (step.fillText) {
            if (auto *line = dialog->findChild<QLineEdit *>())
                line->setText(step.text);
        }
        // Advanced first, because armNext() picks the step by this index.
        ++m_next;
        // The next window opens only after this press.
        armNext();
    });
}

} // namespace PendrelTest
