#pragma once

#include "CControlTab.h"
#include "CProjectorObserverBase.h"
#include "IProjectorMediatorInterface.h"
#include "TObserverRegistration.h"

#include <QList>
#include <QStringList>

#include <memory>

class CCustomView;
class CListReadFailureBar;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;

// The Pattern tab of the projection page: ten quick buttons for common test
// patterns, the projector's full list ("More patterns") with a Select button
// on the chosen row, the pattern the main status reports as active, and
// Clear, which switches the active pattern off. It also tells every refused
// test pattern request of the page, whichever control sent it. While the
// list is not read (before its first answer, or after a failed read, told
// above the tab with Retry) its rows select nothing: they stand greyed, as
// the last read left them, since the projector may no longer know them.
class CTestPatternWidget : public CControlTab, public CProjectorObserverBase
{
    Q_OBJECT
public:
    static constexpr int QuickPatternCount = 10;
    static constexpr int QuickLabelWidth = 100;

    explicit CTestPatternWidget(QWidget *parent = nullptr);
    ~CTestPatternWidget() override;

    // The pattern name of a quick button (1 to 10); empty for any other id.
    static QString getTestPattern(int id);
    // Shows the active pattern from the main status.
    void setCurrentTestPattern(const QString &name);

    QStandardItemModel *patternModel() const { return m_patternModel; }
    CCustomView *patternView() const { return m_patternView; }
    QPushButton *quickButton(int id) const;

    // Worker thread: copy and re-emit.
    void notifyGetProjectorTestPatterns(int result, QStringList patterns) override;
    void notifyActivateProjectorTestPattern(int result) override;

signals:
    void signalGetProjectorTestPatterns(int status, QStringList patternList);
    void signalNotifyTestPatternStatus(int status);

public slots:
    void slotManageTestPatternState(int id);
    void slotClearButtonPressed();
    void slotSelectButtonPressed();
    void slotGetProjectorTestPattern(int status, const QStringList &patternList);
    void slotNotifyTestPatternStatus(int status);

private slots:
    void slotRetryRead();

protected:
    void setControlsEnabled(bool enabled) override;
    QList<QWidget *> lockFilteredControls() const override;

private:
    QGroupBox *createQuickBox();
    QGroupBox *createListBox();
    static void activate(const QString &name);

    QStandardItemModel *m_patternModel = nullptr;
    QList<QLabel *> m_quickLabels;
    QList<QPushButton *> m_quickButtons;
    QButtonGroup *m_quickGroup = nullptr;
    QPushButton *m_clearButton = nullptr;
    CCustomView *m_patternView = nullptr;
    CListReadFailureBar *m_readFailureBar = nullptr;
    // Whether the last answer of the list was read.
    bool m_listRead = false;
    QGroupBox *m_quickBox = nullptr;
    QGroupBox *m_listBox = nullptr;
    QLineEdit *m_activePatternField = nullptr;
    QLabel *m_activePatternLabel = nullptr;
    // Last member: the tab leaves the mediator first.
    std::unique_ptr<TObserverRegistration<IProjectorMediatorInterface, IProjectorObserverInterface>>
        m_registration;
};
