#pragma once

#include <QWidget>

class QTabWidget;

// A tab page that takes its content into the window only when asked. A
// widget entering a window pays there for the window's style sheet, each
// of its children in turn, and a large list with its filter bar has many:
// a page of such lists can take its hidden tabs' lists in one at a time, in
// later turns of the event loop, and show its current tab sooner.
//
// The content is made without a parent and handed over at construction;
// until it is taken in it belongs to the page, which deletes it with
// itself. Taken in, it fills the page.
class CDeferredTabPage : public QWidget
{
    Q_OBJECT
public:
    explicit CDeferredTabPage(QWidget *content, QWidget *parent = nullptr);
    ~CDeferredTabPage() override;

    QWidget *content() const { return m_content; }
    bool contentTaken() const { return m_taken; }
    // Puts the content into the page, styled and polished; shown at once
    // when the page is. Nothing when it is in already.
    void takeContent();

    // The deferred pages of the tabs take their content in: a chosen tab's
    // at once, the hidden ones one a turn of the event loop, starting two
    // turns from now (the window's first paint goes first). Called once
    // the tabs are added.
    static void takeInTurns(QTabWidget *tabs);

private:
    QWidget *m_content;
    bool m_taken = false;
};
