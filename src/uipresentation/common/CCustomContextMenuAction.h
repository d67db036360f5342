#pragma once

#include <QPushButton>

// One entry of a context menu: a full-width button whose caption is elided
// to 100 px. It keeps the text it was created with, by which the menu finds
// it, whatever caption setText() shows later.
class CCustomContextMenuAction : public QPushButton
{
    Q_OBJECT
public:
    explicit CCustomContextMenuAction(const QString &text, QWidget *parent = nullptr);

    QString getActionText() const { return m_actionText; }
    // Shows the text elided at the right to 100 px in the entry's font
    // (again whenever the font changes, as when the style sheet reaches the
    // entry), the whole text in the tool tip when it was cut; the entry's
    // own text stays the one it was created with.
    void setText(const QString &text);

signals:
    void triggered();

public slots:
    void slotClicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    void showCaption();

    QString m_actionText;
    // The text last given to setText, whole.
    QString m_caption;
};
