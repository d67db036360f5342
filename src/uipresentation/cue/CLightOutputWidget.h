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
// projector is shown without sending anything.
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

protected:
    void setControlsEnabled(bool enabled) override;
    QList<QWidget *> lockFilteredControls() const override;

private:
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
    // Last member: the tab leaves the mediator first.
    std::unique_ptr<TObserverRegistration<IProjectorMediatorInterface, IProjectorObserverInterface>>
        m_registration;
};
