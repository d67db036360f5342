/*
 * Builds the tab's two boxes, passes pattern names to the projector mediator and shows what comes
 * back. Quick buttons, Clear and the chosen row all end in activate(). Answers enter through the
 * notify methods, which touch no widget and emit signals, so that the slots run in the widget's
 * own thread. m_listRead links the list answers to the controls: it must be set before
 * updateControls() and decides whether the table can be used. The active pattern field is written
 * by setCurrentTestPattern(), not by a press.
 */
#include "CTestPatternWidget.h"

#include "CCustomView.h"
#include "CListReadFailureBar.h"
#include "CNotificationManager.h"
#include "CNotificationWidget.h"
#include "CUtil.h"
#include "ResultCode.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {

// Sent to the projector as they are: the names are the projector's own.
const char *const QuickPatterns[CTestPatternWidget::QuickPatternCount] = {
    "Alternating Checkerboard",    "FocusGreen",
    "Framing_uncorrected",         "RGB-12bit-Alignment Pattern",
    "RGB-12bit-Color Bars",        "RGB-12bit-Full Screen Black",
    "RGB-12bit-Full Screen Blue",  "RGB-12bit-Full Screen Green",
    "RGB-12bit-Full Screen Red",   "RGB-12bit-Full Screen White",
};

// Half of QuickPatternCount, as the grid has two button columns. With a count above 10, id 11
// would land in the cell of id 6.
constexpr int QuickRows = 5;
constexpr int QuickSpacing = 20;

} // namespace

CTestPatternWidget::CTestPatternWidget(QWidget *parent)
    : CControlTab(QStringLiteral("control.patterns"), parent)
{
    // Created before the boxes, because createListBox() hands it to the view.
    m_patternModel = new QStandardItemModel(0, 1, this);
    auto *boxes = new QHBoxLayout;
    boxes->addWidget(createQuickBox());
    boxes->addWidget(createListBox(), 1);
    // Outside the boxes, which the lock governs: a read is no change.
    m_readFailureBar = new CListReadFailureBar;
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_readFailureBar);
    layout->addLayout(boxes, 1);

    connect(m_clearButton, &QPushButton::clicked, this, &CTestPatternWidget::slotClearButtonPressed);
    connect(m_readFailureBar, &CListReadFailureBar::signalRetry, this, &CTestPatternWidget::slotRetryRead);
    connect(m_quickGroup, &QButtonGroup::idClicked, this, &CTestPatternWidget::slotManageTestPatternState,
            Qt::DirectConnection);
    // setControlsEnabled() dereferences widgets of both boxes, so the lock comes after they are
    // built.
    lock();

    // Connected before the tab observes the mediator: an answer that comes
    // back at once is not lost.
    connect(this, &CTestPatternWidget::signalNotifyTestPatternStatus, this,
            &CTestPatternWidget::slotNotifyTestPatternStatus);
    connect(this, &CTestPatternWidget::signalGetProjectorTestPatterns, this,
            &CTestPatternWidget::slotGetProjectorTestPattern);
    connect(m_patternView, &CCustomView::signalTestPattern, this, &CTestPatternWidget::slotSelectButtonPressed);
    if (IProjectorMediatorInterface *mediator = projectorMediator()) {
        m_registration = std::make_unique<
            TObserverRegistration<IProjectorMediatorInterface, IProjectorObserverInterface>>(mediator, this);
        // The first read. Until it is answered m_listRead stays false, which keeps the table
        // disabled even on an unlocked page.
        mediator->getProjectorTestPatterns();
    }
}

CTestPatternWidget::~CTestPatternWidget()
{
    // Done in the destructor body, while the object is still a complete CTestPatternWidget and its
    // members and overrides can still serve a callback.
    m_registration.reset();
}

QGroupBox *CTestPatternWidget::createQuickBox()
{
    m_quickBox = new QGroupBox;
    m_quickGroup = new QButtonGroup(this);
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(QuickSpacing);
    grid->setVerticalSpacing(QuickSpacing);
    for (int id = 1; id <= QuickPatternCount; ++id) {
        const QString name = getTestPattern(id);
        auto *button = new QPushButton;
        button->setObjectName(QStringLiteral("m_testPatternButton%1").arg(id));
        button->setToolTip(name);
        // The caption is shortened to fit QuickLabelWidth; the tooltips of button and label keep
        // the full name.
        auto *label = new QLabel(CUtil::getElidedText(name, QuickLabelWidth));
        label->setObjectName(QStringLiteral("m_testPatternLabel"));
        label->setToolTip(name);
        m_quickButtons.append(button);
        m_quickLabels.append(label);
        // The group id is the one-based pattern id, so idClicked delivers a value that
        // getTestPattern() takes unchanged.
        m_quickGroup->addButton(button, id);

        auto *cell = new QVBoxLayout;
        cell->setSpacing(2);
        cell->addWidget(button, 0, Qt::AlignHCenter);
        cell->addWidget(label, 0, Qt::AlignHCenter);
        // Ids 1 to 5 go down column 1 and 6 to 10 down column 3: id 7 gets row (7 - 1) % 5 = 1 in
        // column 3.
        const int column = id <= QuickRows ? 1 : 3;
        grid->addLayout(cell, (id - 1) % QuickRows, column);
    }
    // Stretches left of, between and right of the two columns.
    for (int column : {0, 2, 4})
        grid->setColumnStretch(column, 1);
    // Setting the layout makes the box the parent of the buttons and labels, which were created
    // without one.
    m_quickBox->setLayout(grid);
    return m_quickBox;
}

QGroupBox *CTestPatternWidget::createListBox()
{
    m_listBox = new QGroupBox(tr("More patterns"));
    m_activePatternLabel = new QLabel(tr("Active pattern"));
    m_activePatternField = new QLineEdit;
    m_activePatternField->setObjectName(QStringLiteral("m_testPatternLineEdit"));
    m_activePatternField->setReadOnly(true);
    m_clearButton = new QPushButton(tr("Clear"));
    m_clearButton->setObjectName(QStringLiteral("m_clearTestPatternButton"));
    m_patternView = new CCustomView(false, nullptr, false);
    m_patternView->setObjectName(QStringLiteral("m_testPatternView"));
    m_patternView->showSelectTestPatternButton(true);
    m_patternView->setModel(m_patternModel, false, true);

    auto *activeRow = new QHBoxLayout;
    activeRow->addWidget(m_activePatternField, 1);
    activeRow->addStretch();
    activeRow->addWidget(m_clearButton);
    auto *layout = new QVBoxLayout(m_listBox);
    layout->addWidget(m_activePatternLabel);
    layout->addLayout(activeRow);
    layout->addWidget(m_patternView, 1);
    return m_listBox;
}

// Ids count from 1 and the array from 0: id 3 reads entry 2, "Framing_uncorrected". The range
// check keeps 0 and 11 from reading outside the array.
QString CTestPatternWidget::getTestPattern(int id)
{
    if (id < 1 || id > QuickPatternCount)
        return QString();
    return QString::fromLatin1(QuickPatterns[id - 1]);
}

// Bounded by the buttons really created, so callers get null, not a failed list access, for an id
// outside the range.
QPushButton *CTestPatternWidget::quickButton(int id) const
{
    return id >= 1 && id <= m_quickButtons.size() ? m_quickButtons.at(id - 1) : nullptr;
}

// Display only: nothing is sent to the projector, so a status update cannot trigger a new request.
void CTestPatternWidget::setCurrentTestPattern(const QString &name)
{
    m_activePatternField->setText(name);
}

// Without a mediator the request is dropped and no answer follows, so no failure is shown either.
void CTestPatternWidget::activate(const QString &name)
{
    if (IProjectorMediatorInterface *mediator = projectorMediator())
        mediator->activateProjectorTestPattern(name);
}

void CTestPatternWidget::slotManageTestPatternState(int id)
{
    activate(getTestPattern(id));
}

void CTestPatternWidget::slotClearButtonPressed()
{
    // An empty name is the request to switch the active pattern off.
    activate(QString());
}

void CTestPatternWidget::slotSelectButtonPressed()
{
    // A row of a list not read may name a pattern the projector no longer
    // has.
    if (!m_listRead)
        return;
    // Without a chosen row there is nothing to select (an empty name would
    // switch the active pattern off).
    const QModelIndex current = m_patternView->currentIndex();
    if (!current.isValid())
        return;
    // The index belongs to the model the view shows, so the name is read from that model and not
    // from m_patternModel, whose row order need not be the same.
    const QString name = m_patternView->model()->index(current.row(), 0, current.parent()).data().toString();
    activate(name);
}

void CTestPatternWidget::slotRetryRead()
{
    if (IProjectorMediatorInterface *mediator = projectorMediator()) {
        // One read at a time: the answer enables the button again.
        m_readFailureBar->retryButton()->setEnabled(false);
        // Sent after the button is disabled: an answer that comes back at once would otherwise
        // enable it first, and it would then stay disabled.
        mediator->getProjectorTestPatterns();
    }
}

void CTestPatternWidget::slotGetProjectorTestPattern(int status, const QStringList &patternList)
{
    // A failed read leaves the rows of the last read, greyed.
    m_readFailureBar->setReadResult(status);
    m_readFailureBar->retryButton()->setEnabled(true);
    // Stored before updateControls(), since setControlsEnabled() reads it to decide about the
    // table.
    m_listRead = status == ResultCode::Success;
    updateControls();
    if (!m_listRead)
        return;
    // Every projector observer receives every answer: the list is replaced,
    // never appended to.
    m_patternModel->removeRows(0, m_patternModel->rowCount());
    for (int i = 0; i < patternList.size(); ++i) {
        m_patternModel->insertRow(i);
        auto *item = new QStandardItem(patternList.at(i));
        // The text of the row is the name sent on Select, so it must not be edited in the view.
        item->setEditable(false);
        // The model takes ownership of the item; the next removeRows() deletes it.
        m_patternModel->setItem(i, 0, item);
    }
    m_patternModel->setHeaderData(0, Qt::Horizontal, tr("Patterns"), Qt::EditRole);
    // Sorted again after every successful read, as the rows were just inserted in the order of the
    // answer.
    m_patternView->slotSortTable(0, Qt::AscendingOrder);
}

void CTestPatternWidget::slotNotifyTestPatternStatus(int status)
{
    if (status != ResultCode::Success)
        CNotificationManager::instance()->showRequestFailure(status);
}

void CTestPatternWidget::setControlsEnabled(bool enabled)
{
    for (QPushButton *button : std::as_const(m_quickButtons))
        button->setEnabled(enabled);
    // Each quick button's name is its caption: it greys with the button.
    for (QLabel *label : std::as_const(m_quickLabels))
        label->setEnabled(enabled);
    // The table needs both conditions. After a failed read on an unlocked page it stays grey while
    // the quick buttons and Clear work, as those need no row of the list.
    m_patternView->setEnabled(enabled && m_listRead);
    m_clearButton->setEnabled(enabled);
}

// The read failure bar is not among these controls, in line with its place outside the boxes:
// Retry is not subject to the lock.
QList<QWidget *> CTestPatternWidget::lockFilteredControls() const
{
    QList<QWidget *> controls {m_quickBox, m_listBox};
    for (QPushButton *button : m_quickButtons)
        controls.append(button);
    controls << m_patternView << m_activePatternField << m_clearButton;
    return controls;
}

void CTestPatternWidget::notifyGetProjectorTestPatterns(int result, QStringList patterns)
{
    emit signalGetProjectorTestPatterns(result, patterns);
}

void CTestPatternWidget::notifyActivateProjectorTestPattern(int result)
{
    emit signalNotifyTestPatternStatus(result);
}
