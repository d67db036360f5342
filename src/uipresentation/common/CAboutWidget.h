#pragma once

#include "CSubpageWidget.h"
#include "ISettingsObserverInterface.h"

#include <QString>

class QGroupBox;
class QLabel;
class QPushButton;
class QShowEvent;

// Page 1, the About page: the console's version, the server's product
// information and the media server's certificates saved as files on the
// external storage.
class CAboutWidget : public CSubpageWidget, public ISettingsObserverInterface
{
    Q_OBJECT
public:
    // Made without parent at the first call; the destructor forgets it.
    static CAboutWidget *instance();
    ~CAboutWidget() override;

    // Refills the product rows from the cached product information.
    void updateAboutDialog();
    // false: neither certificate can be retrieved until the rights are
    // applied again (logout); true: the buttons follow the user's rights.
    void enabledRetriveCertificate(bool enabled);
    // On every main status: the immersive row and the buttons' rights.
    void mainStatusUpdateNotification();
    // Asks the server whether its certificate may be downloaded.
    void IsDownloadCertificateEnabled();
    void setWidgetText();

    // ISettingsObserverInterface, on the command engine's worker thread.
    void notifyUpdateSettings(int) override {}
    void notifyGetSettings(int, QString) override {}
    void notifySettingsDefinition(int, QString) override {}
    void notifyCertificate(int result, QString certificate) override;
    void notifyCertificateInfo(int, CCertificateInformation *) override {}
    void notifyAdjustSecureTime(int) override {}
    void notifyGetSecureTime(int, quint64, int, int) override {}
    void notifyRestoreSettings(int) override {}
    void notifyGetVersionDetails(int, QString) override {}
    void notifyIsDownloadCertificateEnabled(int result, bool enabled) override;

signals:
    void signalGetCertificate(int result, const QString &certificate);
    void signalIsDownloadCertificateEnabled(int result, bool enabled);

public slots:
    void slotApplicationLanguageSettingsChanged() { setWidgetText(); }
    // The user's rights changed: the buttons follow them while a user is in.
    void slotApplyRights();
    void slotManageSubpageWidgetShowHideActions(int, int, int) override {}
    void slotRetrieveCertificate();
    void slotRetrieveImmersiveCertificate();
    void slotShowRetrieveCertificateOption(int result, bool enabled);
    void slotShowRetrieveImmersiveCertificateOption(int result, bool enabled);
    void slotGetCertificate(int result, const QString &certificate);
    void slotSaveCertificateToFile(const QString &fileName);

protected:
    void showEvent(QShowEvent *event) override;

private:
    enum Row {
        VersionRow,
        VersionDateRow,
        CopyrightRow,
        HostnameRow,
        ModelRow,
        ProductNameRow,
        SerialNumberRow,
        ServerVersionRow,
        CertificateRow,
        ImmersiveCertificateRow,
        RowCount
    };
    static const int ValueCount = CertificateRow;

    CAboutWidget();
    void requestCertificate(const QString &kind);
    void leaveSettingsMediator();

    QString m_certificate;
    QString m_certificateKind;
    QLabel *m_titles[RowCount] = {};
    QLabel *m_values[ValueCount] = {};
    QGroupBox *m_productGroup = nullptr;
    QPushButton *m_certificateButton = nullptr;
    QPushButton *m_immersiveCertificateButton = nullptr;
    // Whether the buttons may follow the rights: from a showing or a main
    // status on, not after a logout.
    bool m_rightsApply = false;

    static CAboutWidget *m_instance;
};
