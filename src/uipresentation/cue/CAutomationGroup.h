#pragma once

#include <QFrame>
#include <QString>

class FlowLayout;

// The cue buttons of one group title, under a label with the title; the
// buttons wrap into rows. The group's object name is its title.
class CAutomationGroup : public QFrame
{
    Q_OBJECT
public:
    explicit CAutomationGroup(const QString &title, QWidget *parent = nullptr);

    QString title() const { return m_title; }
    // Adds the cue's button (text and id the cue title).
    void addAutomation(const QString &title, const QString &iconTag, bool enabled);

public slots:
    // Triggers the cue on the server.
    void slotAutomationClicked(const QString &id);

private:
    FlowLayout *m_flowLayout;
    QString m_title;
};
