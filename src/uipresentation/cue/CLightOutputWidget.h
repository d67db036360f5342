#pragma once

#include "CControlTab.h"
#include "CProjectorLightOutputMode.h"
#include "CProjectorObserverBase.h"
#include "IProjectorMediatorInterface.h"
#include "TObserverRegistration.h"

#include <memory>

class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;

// The Light tab of the projection page: the light output mode, Normal (the
// operator sets the light source dimming) or CLO (constant light output, the
// operator sets a target in foot-lamberts). Every change goes to the
// projector at once as a whole mode: the dimming on every change and at the
// end of editing, the target at the end of editing. A reading from the
// projector is shown without sending anything. Until a reading has come (and
// after a read that failed) the mode is not shown as the projector's and
// cannot be changed: a change sends the whole mode, and a mode not read would
// write the fields' defaults over the projector's. The tab says so and offers
// Retry.
class CLightOutputWidget : public CControlTab, public CProjectorObserverBase
{
    Q_OBJECT
public:
    static constexpr int DimmingMaximum = 255;
    static constexpr int DimmingPercentMaximum = 100;

    explicit CLightOutputWidget(QWidget *parent = nullptr);
    ~CLightOutputWidget() override;

    // Shows Normal (clo false) or CLO.
    void setLightOutputMode(bool clo);
    // Sends the mode with both fields' values.
    void sendLightOutputModeCommand(bool clo);
    // The target in hundredths of a foot-lambert, rounded to the nearest
    // (the field's two decimals are what the operator typed).
    static qint32 toHundredths(double footlambert);

    QSpinBox *dimmingField() const { return m_dimmingField; }
    QDoubleSpinBox *footlambertField() const { return m_footlambertField; }
    QPushButton *normalButton() const { return m_normalButton; }
    QPushButton *cloButton() const { return m_cloButton; }
    QGroupBox *dimmingBox() const { return m_dimmingBox; }
    QGroupBox *footlambertBox() const { return m_footlambertBox; }
    QLabel *readFailureLabel() const { return m_readFailureLabel; }
    QPushButton *retryButton() const { return m_retryButton; }
    // Whether the mode shown is the projector's last reading.
    bool isModeRead() const { return m_modeRead; }

    // Worker thread: copy and re-emit.
    void notifyGetProjectorLightOutputMode(int result, CProjectorLightOutputMode *mode) override;
    void notifySetProjectorLightOutputMode(int result) override;

signals:
    void signalNotifyGetProjectorLightOutputMode(int status, CProjectorLightOutputMode lightOutputMode);
    void signalSetProjectorLightOutputMode(int status);

public slots:
    void slotGetProjectorLightOutputMode(int status, const CProjectorLightOutputMode &lightOutputMode);
    void slotSetProjectorLightOutputMode(int status);

private slots:
    void slotNormalModeClicked(bool checked);
    void slotCloModeClicked(bool checked);
    void slotLampDimmingChanged();
    void slotTargetFootlambertChanged();
    void slotRetryRead();

protected:
    void setControlsEnabled(bool enabled) override;
    bool controlsAvailable() const override { return m_modeRead; }
    QList<QWidget *> lockFilteredControls() const override;

private:
    void showReadFailure(bool failed);

    QGroupBox *m_outerBox = nullptr;
    QGroupBox *m_dimmingBox = nullptr;
    QGroupBox *m_footlambertBox = nullptr;
    QLabel *m_modeLabel = nullptr;
    QLabel *m_dimmingLabel = nullptr;
    QLabel *m_footlambertLabel = nullptr;
    QSpinBox *m_dimmingField = nullptr;
    QPushButton *m_normalButton = nullptr;
    QPushButton *m_cloButton = nullptr;
    QDoubleSpinBox *m_footlambertField = nullptr;
    QWidget *m_readFailureRow = nullptr;
    QLabel *m_readFailureLabel = nullptr;
    QPushButton *m_retryButton = nullptr;
    bool m_modeRead = false;
    // Last member: the tab leaves the mediator first.
    std::unique_ptr<TObserverRegistration<IProjectorMediatorInterface, IProjectorObserverInterface>>
        m_registration;
};
