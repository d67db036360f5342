#pragma once

#include "CControlTab.h"
#include "CProjectorLensInformation.h"
#include "CProjectorObserverBase.h"
#include "Enumerations.h"
#include "IProjectorMediatorInterface.h"
#include "TObserverRegistration.h"

#include <memory>

class CLensInformationReadFailureBar;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The Lens tab of the projection page: one lens step per press (shift up,
// left, right and down, focus near and far, zoom in and out) and the name
// and description of the mounted lens. The projection page asks for the lens
// information on entry; the tab shows every answer. A read that failed is
// told above the fields, which then hold the last read's name and
// description (none before a read), with Retry; refused lens steps are told.
class CLensControlWidget : public CControlTab, public CProjectorObserverBase
{
    Q_OBJECT
public:
    explicit CLensControlWidget(QWidget *parent = nullptr);
    ~CLensControlWidget() override;

    QString lensName() const;
    QString lensDescription() const;
    CLensInformationReadFailureBar *readFailureBar() const { return m_readFailureBar; }
    // Asks for the lens information, as the page does on entry: reads of
    // an earlier visit whose answers never came hold nothing back. Retry
    // asks only while no read is out.
    void readInformation();

    // Worker thread: copy and re-emit.
    void notifyGetProjectorLensInformation(int result, CProjectorLensInformation *information) override;
    void notifyControlProjectorLens(int result) override;

signals:
    void signalNotifyGetProjectorLensInformation(int status, CProjectorLensInformation lensInfomation);
    void signalNotifyControlProjectorLens(int status);

public slots:
    void slotGetProjectorLensInformation(int status, const CProjectorLensInformation &lensInfomation);
    void slotControlProjectorLens(int status);

private slots:
    void slotLensUpButtonPressed();
    void slotLensLeftButtonPressed();
    void slotLensRightButtonPressed();
    void slotLensDownButtonPressed();
    void slotLensFocusNearButtonPressed();
    void slotLensFocusFarButtonPressed();
    void slotLensZoomInButtonPressed();
    void slotLensZoomOutButtonPressed();
    void slotRetryRead();

protected:
    void setControlsEnabled(bool enabled) override;
    QList<QWidget *> lockFilteredControls() const override;

private:
    QGroupBox *createShiftBox();
    QGroupBox *createPairBox(QLabel *label, QPushButton *first, QPushButton *second);
    QGroupBox *createInformationBox();
    static void send(ProjectorLensOperation operation);
    void askInformation();

    QGroupBox *m_shiftBox = nullptr;
    QGroupBox *m_focusBox = nullptr;
    QGroupBox *m_zoomBox = nullptr;
    QGroupBox *m_lensInformationBox = nullptr;
    CLensInformationReadFailureBar *m_readFailureBar = nullptr;
    QLineEdit *m_lensNameField = nullptr;
    QLineEdit *m_lensDescriptionField = nullptr;
    QLabel *m_shiftLabel = nullptr;
    QLabel *m_focusLabel = nullptr;
    QLabel *m_zoomLabel = nullptr;
    QPushButton *m_shiftUpButton = nullptr;
    QPushButton *m_shiftLeftButton = nullptr;
    QPushButton *m_shiftRightButton = nullptr;
    QPushButton *m_shiftDownButton = nullptr;
    QPushButton *m_focusNearButton = nullptr;
    QPushButton *m_focusFarButton = nullptr;
    QPushButton *m_zoomInButton = nullptr;
    QPushButton *m_zoomOutButton = nullptr;
    // Reads of the lens information out: while one is, Retry asks nothing.
    int m_readsOut = 0;
    // Last member: the tab leaves the mediator first.
    std::unique_ptr<TObserverRegistration<IProjectorMediatorInterface, IProjectorObserverInterface>>
        m_registration;
};
