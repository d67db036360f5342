/*
 * Turns button presses into single lens steps for the projector mediator and shows the lens
 * information it answers with. Answers come in through the notify methods, which re-emit them as
 * signals so that the slots touch the widgets on the tab's own thread. m_readsOut counts the
 * information reads still unanswered and ties readInformation, Retry and the answer slot together.
 * Lens steps are not counted, and their results matter only when they fail.
 */
#include "CLensControlWidget.h"

#include "CLensInformationReadFailureBar.h"
#include "CNotificationManager.h"
#include "CNotificationWidget.h"
#include "ResultCode.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int LabelGap = 50;
constexpr int ButtonGap = 20;
constexpr int RowGap = 50;
constexpr int ShiftBoxMinimumWidth = 350;
// Room for a lens identifier and a short description.
constexpr int FieldMinimumWidth = 300;

// The arrow image follows the object name: focus and zoom use the up and
// down arrows.
QPushButton *makeButton(const char *objectName)
{
    auto *button = new QPushButton;
    button->setObjectName(QLatin1String(objectName));
    return button;
}

QLineEdit *makeField()
{
    auto *field = new QLineEdit;
    field->setObjectName(QStringLiteral("m_testPatternLineEdit"));
    field->setReadOnly(true);
    field->setMinimumWidth(FieldMinimumWidth);
    return field;
}

} // namespace

CLensControlWidget::CLensControlWidget(QWidget *parent)
    : CControlTab(QStringLiteral("control.lens"), parent)
{
    // Several buttons share an object name (the up name serves shift, focus and zoom), so reach
    // them through the members, not by a search for the name.
    m_shiftUpButton = makeButton("m_lensButtonUp");
    m_shiftLeftButton = makeButton("m_lensButtonLeft");
    m_shiftRightButton = makeButton("m_lensButtonRight");
    m_shiftDownButton = makeButton("m_lensButtonDown");
    m_focusNearButton = makeButton("m_lensButtonUp");
    m_focusFarButton = makeButton("m_lensButtonDown");
    m_zoomInButton = makeButton("m_lensButtonUp");
    m_zoomOutButton = makeButton("m_lensButtonDown");
    m_shiftLabel = new QLabel(tr("Lens shift"));
    m_focusLabel = new QLabel(tr("Lens focus"));
    m_zoomLabel = new QLabel(tr("Lens zoom"));

    auto *boxes = new QHBoxLayout;
    // The box builders lay out the buttons and labels made above, so those must exist first; the
    // layouts pass them to the boxes as children.
    boxes->addWidget(createShiftBox());
    m_focusBox = createPairBox(m_focusLabel, m_focusNearButton, m_focusFarButton);
    boxes->addWidget(m_focusBox);
    m_zoomBox = createPairBox(m_zoomLabel, m_zoomInButton, m_zoomOutButton);
    boxes->addWidget(m_zoomBox);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(boxes, 1);
    // Outside the information box, which the lock disables: a read is no
    // change and may be asked for on a locked page.
    m_readFailureBar = new CLensInformationReadFailureBar;
    layout->addWidget(m_readFailureBar);
    layout->addWidget(createInformationBox());

    connect(m_shiftUpButton, &QPushButton::clicked, this, &CLensControlWidget::slotLensUpButtonPressed);
    connect(m_shiftLeftButton, &QPushButton::clicked, this, &CLensControlWidget::slotLensLeftButtonPressed);
    connect(m_shiftRightButton, &QPushButton::clicked, this, &CLensControlWidget::slotLensRightButtonPressed);
    connect(m_shiftDownButton, &QPushButton::clicked, this, &CLensControlWidget::slotLensDownButtonPressed);
    connect(m_focusNearButton, &QPushButton::clicked, this, &CLensControlWidget::slotLensFocusNearButtonPressed);
    connect(m_focusFarButton, &QPushButton::clicked, this, &CLensControlWidget::slotLensFocusFarButtonPressed);
    connect(m_zoomInButton, &QPushButton::clicked, this, &CLensControlWidget::slotLensZoomInButtonPressed);
    connect(m_zoomOutButton, &QPushButton::clicked, this, &CLensControlWidget::slotLensZoomOutButtonPressed);
    connect(m_readFailureBar, &CLensInformationReadFailureBar::signalRetry, this, &CLensControlWidget::slotRetryRead);
    // setControlsEnabled walks the four boxes without a null check, so the first lock comes after
    // all of them are made.
    lock();

    connect(this, &CLensControlWidget::signalNotifyGetProjectorLensInformation, this,
            &CLensControlWidget::slotGetProjectorLensInformation);
    connect(this, &CLensControlWidget::signalNotifyControlProjectorLens, this,
            &CLensControlWidget::slotControlProjectorLens);
    // Registered last, once the connections that receive the answers exist.
    if (IProjectorMediatorInterface *mediator = projectorMediator())
        m_registration = std::make_unique<
            TObserverRegistration<IProjectorMediatorInterface, IProjectorObserverInterface>>(mediator, this);
}

CLensControlWidget::~CLensControlWidget()
{
    m_registration.reset();
}

QGroupBox *CLensControlWidget::createShiftBox()
{
    m_shiftBox = new QGroupBox;
    m_shiftBox->setMinimumWidth(ShiftBoxMinimumWidth);
    auto *cross = new QGridLayout;
    cross->setHorizontalSpacing(ButtonGap);
    // A cross on three rows and two columns: up and down span both columns and are centred, while
    // left hugs the right edge of column 0 and right the left edge of column 1. The two middle
    // buttons so meet at the centre line, ButtonGap apart, under the up button.
    cross->addWidget(m_shiftUpButton, 0, 0, 1, 2, Qt::AlignHCenter);
    cross->addWidget(m_shiftLeftButton, 1, 0, Qt::AlignRight);
    cross->addWidget(m_shiftRightButton, 1, 1, Qt::AlignLeft);
    cross->addWidget(m_shiftDownButton, 2, 0, 1, 2, Qt::AlignHCenter);
    auto *layout = new QVBoxLayout(m_shiftBox);
    layout->addWidget(m_shiftLabel);
    layout->addSpacing(LabelGap);
    layout->addLayout(cross);
    layout->addStretch();
    return m_shiftBox;
}

QGroupBox *CLensControlWidget::createPairBox(QLabel *label, QPushButton *first, QPushButton *second)
{
    // Serves both focus and zoom: first stands above second with RowGap between them, and the
    // stretch takes the spare height so the buttons stay near the label.
    auto *box = new QGroupBox;
    auto *layout = new QVBoxLayout(box);
    layout->addWidget(label);
    layout->addSpacing(LabelGap);
    layout->addWidget(first, 0, Qt::AlignHCenter);
    layout->addSpacing(RowGap);
    layout->addWidget(second, 0, Qt::AlignHCenter);
    layout->addStretch();
    return box;
}

QGroupBox *CLensControlWidget::createInformationBox()
{
    m_lensInformationBox = new QGroupBox;
    m_lensNameField = makeField();
    m_lensDescriptionField = makeField();
    auto *form = new QFormLayout(m_lensInformationBox);
    form->addRow(tr("Lens name"), m_lensNameField);
    form->addRow(tr("Lens description"), m_lensDescriptionField);
    return m_lensInformationBox;
}

QString CLensControlWidget::lensName() const
{
    return m_lensNameField->text();
}

QString CLensControlWidget::lensDescription() const
{
    return m_lensDescriptionField->text();
}

void CLensControlWidget::send(ProjectorLensOperation operation)
{
    // Without a mediator the step is dropped silently; otherwise its result comes back through
    // notifyControlProjectorLens.
    if (IProjectorMediatorInterface *mediator = projectorMediator())
        mediator->controlProjectorLens(operation);
}

void CLensControlWidget::slotLensUpButtonPressed()
{
    send(ProjectorLensOperation::ShiftUp);
}

void CLensControlWidget::slotLensLeftButtonPressed()
{
    send(ProjectorLensOperation::ShiftLeft);
}

void CLensControlWidget::slotLensRightButtonPressed()
{
    send(ProjectorLensOperation::ShiftRight);
}

void CLensControlWidget::slotLensDownButtonPressed()
{
    send(ProjectorLensOperation::ShiftDown);
}

void CLensControlWidget::slotLensFocusNearButtonPressed()
{
    send(ProjectorLensOperation::FocusNear);
}

void CLensControlWidget::slotLensFocusFarButtonPressed()
{
    send(ProjectorLensOperation::FocusFar);
}

void CLensControlWidget::slotLensZoomInButtonPressed()
{
    send(ProjectorLensOperation::ZoomIn);
}

void CLensControlWidget::slotLensZoomOutButtonPressed()
{
    send(ProjectorLensOperation::ZoomOut);
}

void CLensControlWidget::askInformation()
{
    if (IProjectorMediatorInterface *mediator = projectorMediator()) {
        // Counted before the call, so an answer delivered during it already finds its read
        // counted.
        ++m_readsOut;
        mediator->getProjectorLensInformation();
    }
}

void CLensControlWidget::readInformation()
{
    // Given a mediator, the count ends at 1 whatever went before. With two unanswered reads of an
    // earlier visit it goes from 2 to 0 to 1, so a single answer brings it back to 0 and Retry may
    // ask again.
    m_readsOut = 0;
    askInformation();
}

void CLensControlWidget::slotRetryRead()
{
    // One read at a time: the answer of the read out (the page's own on
    // entry, or an earlier Retry's) enables the button again.
    m_readFailureBar->retryButton()->setEnabled(false);
    // With a read out, a press only disables the button and waits for that answer; with the count
    // at 0 it sends a new read.
    if (m_readsOut == 0)
        askInformation();
}

void CLensControlWidget::slotGetProjectorLensInformation(int status, const CProjectorLensInformation &lensInfomation)
{
    // Answers to reads that readInformation has stopped counting land here too. After its reset
    // and one new read the count is 1: a late answer takes it to 0, and the new read's answer
    // would make it -1, which max holds at 0.
    m_readsOut = std::max(0, m_readsOut - 1);
    // A failed read leaves the fields of the last read, told as such.
    m_readFailureBar->setReadResult(status);
    m_readFailureBar->retryButton()->setEnabled(true);
    if (status != ResultCode::Success)
        return;
    m_lensNameField->setText(lensInfomation.getIdentifier());
    // setText leaves the cursor at the end, which would show the tail of a text wider than the
    // field; position 0 shows its beginning.
    m_lensNameField->setCursorPosition(0);
    m_lensDescriptionField->setText(lensInfomation.getDescription());
    m_lensDescriptionField->setCursorPosition(0);
}

void CLensControlWidget::slotControlProjectorLens(int status)
{
    if (status != ResultCode::Success)
        CNotificationManager::instance()->showRequestFailure(status);
}

void CLensControlWidget::setControlsEnabled(bool enabled)
{
    for (QGroupBox *box : {m_shiftBox, m_focusBox, m_zoomBox, m_lensInformationBox})
        box->setEnabled(enabled);
}

QList<QWidget *> CLensControlWidget::lockFilteredControls() const
{
    // Only the step buttons take the filter; the read-only fields and Retry change nothing on the
    // projector.
    return {m_shiftUpButton,   m_shiftLeftButton, m_shiftRightButton, m_shiftDownButton,
            m_focusNearButton, m_focusFarButton,  m_zoomInButton,     m_zoomOutButton};
}

void CLensControlWidget::notifyGetProjectorLensInformation(int result, CProjectorLensInformation *information)
{
    // The signal carries its own copy, so the slot does not need the pointer after this returns.
    // Null becomes a default object, whose content the slot reads only if the result is a success.
    emit signalNotifyGetProjectorLensInformation(result, information ? *information : CProjectorLensInformation());
}

void CLensControlWidget::notifyControlProjectorLens(int result)
{
    emit signalNotifyControlProjectorLens(result);
}
