#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

namespace PendrelTest {

class ModalAnswerer;

// Answers the modal windows that open one after another while it exists,
// one step each in order: the step's text (when given) goes into the
// dialog's line edit, then its button is pressed as ModalAnswerer does. A
// modal window beyond the steps is closed as by its cross and counted as
// unexpected.
class ModalSequence : public QObject
{
    Q_OBJECT
public:
    struct Step
    {
        QString button;
        QString text;
        bool fillText = false;
    };
    static Step press(const QString &button) { return {button, QString(), false}; }
    static Step enter(const QString &text, const QString &button) { return {button, text, true}; }

    explicit ModalSequence(QList<Step> steps, QObject *parent = nullptr);
    ~ModalSequence() override;

    // The titles of the windows answered, in order.
    QStringList titles() const { return m_titles; }
    // The label texts and button captions of each window answered.
    QList<QStringList> texts() const { return m_texts; }
    QList<QStringList> buttons() const { return m_buttons; }
    int answered() const { return int(m_titles.size()); }
    int unexpected() const { return m_unexpected; }
    bool done() const { return m_next >= m_steps.size(); }

private:
    void armNext();

    QList<Step> m_steps;
    int m_next = 0;
    int m_unexpected = 0;
    QStringList m_titles;
    QList<QStringList> m_texts;
    QList<QStringList> m_buttons;
    std::unique_ptr<ModalAnswerer> m_current;
    // The answerer that pressed last: kept until its press has returned.
    std::unique_ptr<ModalAnswerer> m_previous;
};

} // namespace PendrelTest
