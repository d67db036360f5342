#pragma once

#include <QFrame>
#include <QPointer>

class QHBoxLayout;
class QLabel;
class QPushButton;

// The base of the pages opened from another page that return to it: a title
// row (title and back button) that each sub-page places in its own layout,
// and the index of the page to return to, stored by the main window when it
// shows the sub-page (-1 until then).
class CSubpageWidget : public QFrame
{
    Q_OBJECT
public:
    explicit CSubpageWidget(QWidget *parent = nullptr);
    ~CSubpageWidget() override;

    int getCallerWidgetIndex() const { return m_callerWidgetIndex; }
    void setCallerWidgetIndex(int index) { m_callerWidgetIndex = index; }
    void setSubpageTitle(const QString &title);
    QString getSubpageTitle() const;

signals:
    void signalSetCurrentWidget(int index);

public slots:
    // Emits signalSetCurrentWidget with the caller's index.
    virtual void slotShowCallerWidgetButtonClicked();
    // Told the main window's last three page indexes; nothing to do here.
    virtual void slotManageSubpageWidgetShowHideActions(int secondLastIndex, int lastIndex,
                                                        int currentIndex);

protected:
    // Builds the back button, the title and the title row.
    virtual void setupUI();

    int m_callerWidgetIndex = -1;
    // Children of the sub-page (or of the container the row is placed in).
    QPushButton *m_btnShowCallerWidget = nullptr;
    QLabel *m_subpageTitle = nullptr;
    // Not installed here: each sub-page adds it to its own layout.
    QPointer<QHBoxLayout> m_titleLayout;
};
