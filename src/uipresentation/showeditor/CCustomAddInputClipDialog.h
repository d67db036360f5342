#pragma once

#include "CCustomDialog.h"
#include "CLiveIpStreamingDetectionStatus.h"
#include "CProjectorMacroInformation.h"

#include <QStringList>

class CAlternativeClipModel;
class CCueModel;
class CInputClip;
class CProgressIndicator;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QStackedWidget;
class QTimer;

// The dialog that creates or edits an alternative-content input: its
// description, duration, projector macro and, for a live IP stream, the
// source and the PIDs, typed or chosen from the lists that the media server
// detects on the source (detection is polled every second until it ends).
// exec() gives QDialog::Accepted only after every check has passed.
class CCustomAddInputClipDialog : public CCustomDialog
{
    Q_OBJECT

public:
    enum PID { AudioPid = 0, VideoPid = 1, TextPid = 2 };

    // Parent, edit mode (the title only), whether a zero duration is refused.
    CCustomAddInputClipDialog(QWidget *parent, bool editMode, bool durationRequired);

    void setInputClipInfo(CInputClip *clip);
    void getInputClipInfo(CInputClip &clip) const;
    // Titles that a new description must not equal.
    void setTitleList(const QStringList &titles) { m_titleList = titles; }
    void setDuration(unsigned long long durationMs);
    unsigned long long getDuration() const;
    void setInputClipError(int error);
    // "LAN 1" or "LAN 2".
    QString getNetworkSource() const;
    void setNetworkSource(const QString &networkInterface);

    // The single-shot timer of the next status request.
    QTimer *pollTimer() const { return m_pollTimer; }

public slots:
    void slotOkButtonPressed();
    void slotMacroList(int status, const CProjectorMacroInformation &macros);
    void slotInputTypeChanged(int state);
    void slotGetLiveIpStreamingDetectionStatus(int status, const CLiveIpStreamingDetectionStatus &detection);
    void slotStartLiveIpStreamingDetection(int status);
    void slotStartPoll();

private slots:
    void slotManualReadioButtonChecked();
    void slotSelectFromListReadioButtonChecked();

private:
    void setupUI();
    void getProjectorInformation();
    bool inputValidated();
    static bool validedIp(const QString &address);
    bool validateIpAndPort();
    void fetchPids();
    bool isPIDsReceived() const;
    bool isPidValidated(const QString &text, PID kind) const;
    void hideprogressIndicator();
    void selectRememberedMacro();
    void showStatus(const QString &text, const char *style);

    QScrollArea *m_scrollArea = nullptr;
    QLineEdit *m_descriptionTextBox = nullptr;
    QLabel *m_descriptionErrorLabel = nullptr;
    QSpinBox *m_hourSpinner = nullptr;
    QSpinBox *m_minuteSpinner = nullptr;
    QSpinBox *m_secondSpinner = nullptr;
    QLabel *m_durationErrorLabel = nullptr;
    QComboBox *m_macroComboBox = nullptr;
    QLabel *m_errorLabel = nullptr;
    QCheckBox *m_liveIpCheckBox = nullptr;
    QGroupBox *m_liveIpGroupBox = nullptr;
    QRadioButton *m_lan1RadioButton = nullptr;
    QRadioButton *m_lan2RadioButton = nullptr;
    QLabel *m_ipErrorLabel = nullptr;
    QLineEdit *m_ipAddressTextBox = nullptr;
    QLabel *m_portErrorLabel = nullptr;
    QLineEdit *m_portTextBox = nullptr;
    QLabel *m_statusLabel = nullptr;
    QRadioButton *m_manualRadioButton = nullptr;
    QRadioButton *m_selectFromListRadioButton = nullptr;
    QStackedWidget *m_pidStack = nullptr;
    QLineEdit *m_audioPidTextBox = nullptr;
    QLineEdit *m_videoPidTextBox = nullptr;
    QLineEdit *m_textPidTextBox = nullptr;
    QComboBox *m_audioPidComboBox = nullptr;
    QComboBox *m_videoPidComboBox = nullptr;
    QComboBox *m_textPidComboBox = nullptr;
    QSpinBox *m_audioDelaySpinner = nullptr;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    CProgressIndicator *m_progressIndicator = nullptr;
    QTimer *m_pollTimer = nullptr;

    bool m_editMode;
    bool m_durationRequired;
    CCueModel *m_cueModel = nullptr;
    QString m_projectorMacro;
    QString m_detectedNetworkInterface;
    QString m_detectedIpAddress;
    int m_detectedPort = 0;
    CAlternativeClipModel *m_alternativeClipModel = nullptr;
    QStringList m_titleList;
    int m_error = 0;
};
