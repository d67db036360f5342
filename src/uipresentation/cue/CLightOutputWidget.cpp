/*
 * Lets the user choose between the Normal and CLO light output modes and set the value that goes
 * with each. A click or an edit gathers the fields into one CProjectorLightOutputMode for the
 * mediator, and a reading travels the other way, from the notify method through a signal into the
 * fields. m_modeRead stands between the two: it is set by a successful read and cleared by a
 * failed one, and without it no command leaves. A failed read also swaps the mode box for a line
 * with a button to read again.
 */
#include "CLightOutputWidget.h"

#include "CNotificationManager.h"
#include "CNotificationWidget.h"
#include "ResultCode.h"

#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr double FootlambertMaximum = 255.0;
constexpr double FootlambertStep = 0.01;
constexpr int FootlambertDecimals = 2;

QLabel *makeLabel(const QString &text)
{
    auto *label = new QLabel(text);
    label->setObjectName(QStringLiteral("m_lightOutputLabel"));
    return label;
}

QPushButton *makeModeButton(const QString &text)
{
    auto *button = new QPushButton(text);
    button->setObjectName(QStringLiteral("m_lightOutputButton"));
    button->setCheckable(true);
    return button;
}

} // namespace

CLightOutputWidget::CLightOutputWidget(QWidget *parent)
    : CControlTab(QStringLiteral("control.light"), parent)
{
    m_modeLabel = makeLabel(tr("Light output mode"));
    m_dimmingLabel = makeLabel(tr("Light source dimming"));
    m_footlambertLabel = makeLabel(tr("Target footlambert"));
    m_normalButton = makeModeButton(tr("Normal"));
    m_cloButton = makeModeButton(tr("CLO"));
    m_dimmingField = new QSpinBox;
    m_dimmingField->setObjectName(QStringLiteral("m_lampSpinBox"));
    m_dimmingField->setRange(0, DimmingMaximum);
    m_footlambertField = new QDoubleSpinBox;
    m_footlambertField->setObjectName(QStringLiteral("m_lightOutputSpinBox"));
    m_footlambertField->setDecimals(FootlambertDecimals);
    m_footlambertField->setRange(0.0, FootlambertMaximum);
    m_footlambertField->setSingleStep(FootlambertStep);

    m_outerBox = new QGroupBox;
    m_dimmingBox = new QGroupBox;
    m_dimmingBox->setFlat(true);
    m_footlambertBox = new QGroupBox;
    m_footlambertBox->setFlat(true);
    // The tab starts in the Normal layout with the target hidden, until a reading or a click picks
    // the mode.
    m_footlambertBox->hide();

    auto *modeRow = new QHBoxLayout;
    modeRow->addWidget(m_normalButton);
    modeRow->addWidget(m_cloButton);
    modeRow->addStretch();
    auto *dimmingRow = new QHBoxLayout;
    dimmingRow->addWidget(m_dimmingField);
    dimmingRow->addStretch();
    auto *dimmingLayout = new QVBoxLayout(m_dimmingBox);
    dimmingLayout->addWidget(m_dimmingLabel);
    dimmingLayout->addLayout(dimmingRow);
    auto *footlambertRow = new QHBoxLayout;
    footlambertRow->addWidget(m_footlambertField);
    footlambertRow->addStretch();
    auto *footlambertLayout = new QVBoxLayout(m_footlambertBox);
    footlambertLayout->addWidget(m_footlambertLabel);
    footlambertLayout->addLayout(footlambertRow);
    auto *outerLayout = new QVBoxLayout(m_outerBox);
    outerLayout->addWidget(m_modeLabel);
    outerLayout->addLayout(modeRow);
    outerLayout->addWidget(m_dimmingBox);
    outerLayout->addWidget(m_footlambertBox);
    outerLayout->addStretch();
    m_readFailureRow = new QWidget;
    m_readFailureLabel = makeLabel(tr("The light output mode could not be read from the projector."));
    m_readFailureLabel->setWordWrap(true);
    m_retryButton = new QPushButton(tr("Read again"));
    m_retryButton->setObjectName(QStringLiteral("m_lightOutputRetryButton"));
    auto *failureRow = new QHBoxLayout(m_readFailureRow);
    failureRow->setContentsMargins(0, 0, 0, 0);
    failureRow->addWidget(m_readFailureLabel, 1);
    failureRow->addWidget(m_retryButton);
    m_readFailureRow->hide();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_readFailureRow);
    layout->addWidget(m_outerBox, 1);
    // Holds the failure's line at the top while the mode is hidden.
    layout->addStretch(0);

    connect(m_normalButton, &QPushButton::clicked, this, &CLightOutputWidget::slotNormalModeClicked);
    connect(m_cloButton, &QPushButton::clicked, this, &CLightOutputWidget::slotCloModeClicked);
    connect(m_dimmingField, &QSpinBox::editingFinished, this, &CLightOutputWidget::slotLampDimmingChanged);
    connect(m_dimmingField, &QSpinBox::valueChanged, this, &CLightOutputWidget::slotLampDimmingChanged);
    // Only a finished edit is connected here, so typing 14.5 does not send 1 and 14 on the way.
    connect(m_footlambertField, &QDoubleSpinBox::editingFinished, this,
            &CLightOutputWidget::slotTargetFootlambertChanged);
    connect(m_retryButton, &QPushButton::clicked, this, &CLightOutputWidget::slotRetryRead);
    // setControlsEnabled uses m_outerBox, so the first lock has to follow its creation.
    lock();

    connect(this, &CLightOutputWidget::signalNotifyGetProjectorLightOutputMode, this,
            &CLightOutputWidget::slotGetProjectorLightOutputMode);
    connect(this, &CLightOutputWidget::signalSetProjectorLightOutputMode, this,
            &CLightOutputWidget::slotSetProjectorLightOutputMode);
    // Registered last, once the connections that receive the answers exist.
    if (IProjectorMediatorInterface *mediator = projectorMediator())
        m_registration = std::make_unique<
            TObserverRegistration<IProjectorMediatorInterface, IProjectorObserverInterface>>(mediator, this);
}

CLightOutputWidget::~CLightOutputWidget()
{
    m_registration.reset();
}

void CLightOutputWidget::setLightOutputMode(bool clo)
{
    m_dimmingBox->setVisible(!clo);
    m_footlambertBox->setVisible(clo);
    // setChecked emits no clicked signal, so showing a reading does not send a command through the
    // buttons. Setting both also undoes the toggle of a click on the mode already active, which
    // would otherwise leave neither button checked.
    m_normalButton->setChecked(!clo);
    m_cloButton->setChecked(clo);
}

qint32 CLightOutputWidget::toHundredths(double footlambert)
{
    // Rounded because the product can fall just short: 0.29 * 100.0 is 28.999999999999996 as a
    // double, which a plain cast would cut to 28, while qRound gives 29.
    return qRound(footlambert * 100.0);
}

void CLightOutputWidget::sendLightOutputModeCommand(bool clo)
{
    // After a failed read the fields need not match the projector, so nothing is sent until a read
    // succeeds.
    if (!m_modeRead)
        return;
    // Both values go out with either mode, the hidden field's included. The object is a local, so
    // the pointer given to the mediator is valid only until this method returns.
    CProjectorLightOutputMode mode;
    mode.setIsCLOEnabled(clo);
    mode.setLampDimming(m_dimmingField->value());
    mode.setTargetFootlambert(toHundredths(m_footlambertField->value()));
    if (IProjectorMediatorInterface *mediator = projectorMediator())
        mediator->setProjectorLightOutputMode(&mode);
}

void CLightOutputWidget::slotNormalModeClicked(bool)
{
    // The view switches before the command goes out and does not wait for the answer.
    setLightOutputMode(false);
    sendLightOutputModeCommand(false);
}

void CLightOutputWidget::slotCloModeClicked(bool)
{
    setLightOutputMode(true);
    sendLightOutputModeCommand(true);
}

void CLightOutputWidget::slotLampDimmingChanged()
{
    // The dimming field is on view in Normal mode, so an edit there is sent with CLO off; the
    // target field is its counterpart with CLO on.
    sendLightOutputModeCommand(false);
}

void CLightOutputWidget::slotTargetFootlambertChanged()
{
    sendLightOutputModeCommand(true);
}

void CLightOutputWidget::slotGetProjectorLightOutputMode(int status, const CProjectorLightOutputMode &lightOutputMode)
{
    if (status != ResultCode::Success) {
        showReadFailure(true);
        return;
    }
    // Held until the method returns: a new limit or value would otherwise emit valueChanged and
    // reach slotLampDimmingChanged, which sends a command.
    const QSignalBlocker blockDimming(m_dimmingField);
    const QSignalBlocker blockTarget(m_footlambertField);
    // The limit first: a reading is shown as it is, neither clamped to the
    // last reading's limit nor sent back by a clamp.
    m_dimmingField->setMaximum(lightOutputMode.getIsLampDimmingInPercent() ? DimmingPercentMaximum : DimmingMaximum);
    // The reading is in hundredths, and dividing by 100.0 keeps the fraction: 1450 shows as 14.50.
    // toHundredths is the way back.
    m_footlambertField->setValue(lightOutputMode.getTargetFootlambert() / 100.0);
    m_dimmingField->setValue(lightOutputMode.getLampDimming());
    setLightOutputMode(lightOutputMode.getIsCLOEnabled());
    showReadFailure(false);
}

void CLightOutputWidget::showReadFailure(bool failed)
{
    // The failure line and the mode box are shown in turn, never together. The button is enabled
    // on either outcome, since this runs on the answer that slotRetryRead waits for.
    m_modeRead = !failed;
    m_readFailureRow->setVisible(failed);
    m_outerBox->setVisible(!failed);
    m_retryButton->setEnabled(true);
    updateControls();
}

void CLightOutputWidget::slotRetryRead()
{
    // With no mediator no answer would come, so the button is then left enabled.
    if (IProjectorMediatorInterface *projector = projectorMediator()) {
        // One read at a time: the answer enables the button again.
        m_retryButton->setEnabled(false);
        projector->getProjectorLightOutputMode();
    }
}

void CLightOutputWidget::slotSetProjectorLightOutputMode(int status)
{
    if (status != ResultCode::Success)
        CNotificationManager::instance()->showRequestFailure(status);
}

void CLightOutputWidget::setControlsEnabled(bool enabled)
{
    // The failure line lies outside this box, so the lock leaves its button usable.
    m_outerBox->setEnabled(enabled);
}

QList<QWidget *> CLightOutputWidget::lockFilteredControls() const
{
    return {m_normalButton, m_cloButton, m_footlambertField, m_dimmingField};
}

void CLightOutputWidget::notifyGetProjectorLightOutputMode(int result, CProjectorLightOutputMode *mode)
{
    // A null mode becomes a default one, whose values the slot reads only if the result is a
    // success.
    emit signalNotifyGetProjectorLightOutputMode(result, mode ? *mode : CProjectorLightOutputMode());
}

void CLightOutputWidget::notifySetProjectorLightOutputMode(int result)
{
    emit signalSetProjectorLightOutputMode(result);
}
