/*
 * Shows the version and product rows and fetches certificates to be saved as files. A click notes
 * the kind, registers the page as an observer and asks the settings mediator; the answer comes
 * back through a notify method, whose signal is queued to the page's own thread. There the text is
 * held in m_certificate while the save dialog runs, then dropped. Whether a certificate row shows
 * depends on the server's answer or the main status; whether its button is enabled depends on
 * m_rightsApply and the user's rights.
 */
#include "CAboutWidget.h"

#include "CApplication.h"
#include "CCacheData.h"
#include "CCertificateFile.h"
#include "CCredentialManager.h"
#include "CCustomFileDialog.h"
#include "CMainStatus.h"
#include "CNotificationManager.h"
#include "CNotificationWidget.h"
#include "CProductInformation.h"
#include "CSmsMediatorManager.h"
#include "CVersionApp.h"
#include "ISettingsMediatorInterface.h"
#include "ResultCode.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// The kind goes to the mediator with the request and later helps to make the default file name.
const char *const MediaServerKind = "zolt_id";
const char *const ImmersiveKind = "immersive_sound_renderer";
const int RowSpacing = 15;
const int CertificateTitleHeight = 20;

// Null while there is no m_smsMediator, so callers test the result before they use it.
ISettingsMediatorInterface *settingsMediator()
{
    return CApplication::m_smsMediator ? CApplication::m_smsMediator->getSettingsMediator() : nullptr;
}

} // namespace

CAboutWidget *CAboutWidget::m_instance = nullptr;

CAboutWidget *CAboutWidget::instance()
{
    if (!m_instance)
        m_instance = new CAboutWidget;
    return m_instance;
}

CAboutWidget::CAboutWidget()
{
    setObjectName(QStringLiteral("m_aboutWidget"));
    // The loops take references to the array's pointers, so each new label is stored in its slot;
    // the page, as parent, owns it.
    for (QLabel *&title : m_titles) {
        title = new QLabel(this);
        title->setObjectName(QStringLiteral("lblAttributeName"));
    }
    for (QLabel *&value : m_values) {
        value = new QLabel(this);
        value->setObjectName(QStringLiteral("lblAttributeValue"));
        // Product values come from the server: as plain text, any markup in them is shown
        // literally and not rendered.
        value->setTextFormat(Qt::PlainText);
        value->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    m_values[VersionRow]->setText(CVersionApp::getVersion());
    m_values[VersionDateRow]->setText(QStringLiteral("2017-10-23"));
    m_titles[CertificateRow]->setMinimumHeight(CertificateTitleHeight);
    m_titles[ImmersiveCertificateRow]->setMinimumHeight(CertificateTitleHeight);

    m_certificateButton = new QPushButton(this);
    m_certificateButton->setObjectName(QStringLiteral("m_retrieveCertificated"));
    m_immersiveCertificateButton = new QPushButton(this);
    m_immersiveCertificateButton->setObjectName(QStringLiteral("m_retrieveCertificated"));
    // Disabled until a showing or a main status lets the rights apply.
    for (QPushButton *button : {m_certificateButton, m_immersiveCertificateButton}) {
        button->setEnabled(false);
        button->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    }

    m_productGroup = new QGroupBox(this);
    auto *form = new QFormLayout(m_productGroup);
    form->setLabelAlignment(Qt::AlignVCenter);
    form->setVerticalSpacing(RowSpacing);
    // ValueCount equals CertificateRow, 8, so rows 0 to 7 pair a title with a value label. Rows 8
    // and 9 have a title but no value label: m_values must not be indexed with them, and their
    // buttons are added separately.
    for (int row = 0; row < ValueCount; ++row)
        form->addRow(m_titles[row], m_values[row]);
    form->addRow(m_titles[CertificateRow], m_certificateButton);
    form->addRow(m_titles[ImmersiveCertificateRow], m_immersiveCertificateButton);
    // Labels and buttons differ in type, so the list's element type is spelled out. Both
    // certificate rows stay hidden until an answer or a status shows them.
    for (QWidget *hidden : std::initializer_list<QWidget *>{m_titles[CertificateRow], m_certificateButton,
                                                            m_titles[ImmersiveCertificateRow],
                                                            m_immersiveCertificateButton})
        hidden->hide();

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(m_titleLayout);
    layout->addWidget(m_productGroup);
    layout->addStretch();

    connect(m_certificateButton, &QPushButton::clicked, this, &CAboutWidget::slotRetrieveCertificate);
    connect(m_immersiveCertificateButton, &QPushButton::clicked, this,
            &CAboutWidget::slotRetrieveImmersiveCertificate);
    // Queued, because the signals are emitted on the command engine's worker thread and the slots
    // touch widgets, which only the GUI thread may do.
    connect(this, &CAboutWidget::signalIsDownloadCertificateEnabled, this,
            &CAboutWidget::slotShowRetrieveCertificateOption, Qt::QueuedConnection);
    connect(this, &CAboutWidget::signalGetCertificate, this, &CAboutWidget::slotGetCertificate,
            Qt::QueuedConnection);
    // Last, since it writes to the group, titles and buttons made above.
    setWidgetText();
}

// Deregisters first, so that the mediator is not left with a pointer to a page that is gone; a
// later instance() would make a new page.
CAboutWidget::~CAboutWidget()
{
    leaveSettingsMediator();
    m_instance = nullptr;
}

void CAboutWidget::setWidgetText()
{
    setSubpageTitle(tr("About"));
    m_productGroup->setTitle(tr("Product Information"));
    m_titles[VersionRow]->setText(tr("Pendrel version"));
    m_titles[VersionDateRow]->setText(tr("Pendrel version date"));
    m_titles[CopyrightRow]->setText(tr("Copyright"));
    m_titles[HostnameRow]->setText(tr("Projector hostname"));
    m_titles[ModelRow]->setText(tr("Model"));
    m_titles[ProductNameRow]->setText(tr("Product name"));
    m_titles[SerialNumberRow]->setText(tr("Serial number"));
    m_titles[ServerVersionRow]->setText(tr("Version"));
    m_titles[CertificateRow]->setText(tr("ZOLT"));
    m_titles[ImmersiveCertificateRow]->setText(tr("Immersive sound renderer"));
    m_certificateButton->setText(tr("Retrieve certificate"));
    m_immersiveCertificateButton->setText(tr("Retrieve certificate"));
}

// Without a cache the rows show a default-made product's values. The two version rows at the top
// keep what the constructor gave them.
void CAboutWidget::updateAboutDialog()
{
    CProductInformation product;
    if (CApplication::m_cache)
        CApplication::m_cache->getProductInfo(product);
    m_values[CopyrightRow]->setText(product.getCopyright());
    m_values[HostnameRow]->setText(product.getHostname());
    m_values[ModelRow]->setText(product.getModel());
    m_values[ProductNameRow]->setText(product.getProductName());
    m_values[SerialNumberRow]->setText(product.getSerialNumber());
    m_values[ServerVersionRow]->setText(product.getVersion());
}

void CAboutWidget::enabledRetriveCertificate(bool enabled)
{
    m_rightsApply = enabled;
    slotApplyRights();
}

// Both conditions must hold: with m_rightsApply false both buttons are disabled whatever the
// rights; with it true, a user allowed only the first right gets only the first button.
void CAboutWidget::slotApplyRights()
{
    CCredentialManager *rights = CCredentialManager::getInstance();
    m_certificateButton->setEnabled(
        m_rightsApply && rights->IsAllowed(QStringLiteral("about.retrieveCertificate"), AccessLevel::ReadWrite));
    m_immersiveCertificateButton->setEnabled(
        m_rightsApply
        && rights->IsAllowed(QStringLiteral("about.retrieveImmersiveCertificate"), AccessLevel::ReadWrite));
}

// Without a cache, a default-made status decides on the immersive row. Each call also turns
// m_rightsApply back on.
void CAboutWidget::mainStatusUpdateNotification()
{
    CMainStatus status;
    if (CApplication::m_cache)
        CApplication::m_cache->getMainStatus(status);
    slotShowRetrieveImmersiveCertificateOption(0, status.getIsImmersiveSoundConfigured());
    m_rightsApply = true;
    slotApplyRights();
}

// Asks again at each showing; until the answer comes, the row stays as the last one left it.
void CAboutWidget::showEvent(QShowEvent *event)
{
    enabledRetriveCertificate(true);
    IsDownloadCertificateEnabled();
    CSubpageWidget::showEvent(event);
}

void CAboutWidget::IsDownloadCertificateEnabled()
{
    if (ISettingsMediatorInterface *mediator = settingsMediator()) {
        // Registered before the question is put, so that the answer finds the page among the
        // observers.
        mediator->addObserver(this);
        mediator->IsDownloadCertificateEnabled();
    }
}

void CAboutWidget::notifyCertificate(int result, QString certificate)
{
    emit signalGetCertificate(result, certificate);
}

void CAboutWidget::notifyIsDownloadCertificateEnabled(int result, bool enabled)
{
    emit signalIsDownloadCertificateEnabled(result, enabled);
}

// A failed query leaves the row as it was. Title and button change together, so that neither
// stands alone.
void CAboutWidget::slotShowRetrieveCertificateOption(int result, bool enabled)
{
    if (result != ResultCode::Success)
        return;
    m_titles[CertificateRow]->setVisible(enabled);
    m_certificateButton->setVisible(enabled);
}

void CAboutWidget::slotShowRetrieveImmersiveCertificateOption(int result, bool enabled)
{
    if (result != ResultCode::Success)
        return;
    m_titles[ImmersiveCertificateRow]->setVisible(enabled);
    m_immersiveCertificateButton->setVisible(enabled);
}

void CAboutWidget::slotRetrieveCertificate()
{
    requestCertificate(QLatin1String(MediaServerKind));
}

void CAboutWidget::slotRetrieveImmersiveCertificate()
{
    requestCertificate(QLatin1String(ImmersiveKind));
}

void CAboutWidget::requestCertificate(const QString &kind)
{
    ISettingsMediatorInterface *mediator = settingsMediator();
    if (!mediator)
        return;
    mediator->addObserver(this);
    // The answer carries only a result and the text, so the kind is kept here for the file name.
    m_certificateKind = kind;
    mediator->getCertificate(kind);
}

void CAboutWidget::slotGetCertificate(int result, const QString &certificate)
{
    // Emptied before the result is looked at, so a failure leaves no earlier certificate behind.
    m_certificate.clear();
    if (result != ResultCode::Success) {
        CNotificationManager::instance()->showRequestFailure(result);
        return;
    }
    if (certificate.isEmpty()) {
        // Nothing to keep: no empty file is offered.
        leaveSettingsMediator();
        CCertificateFile::showNotice(CCertificateFile::emptyCertificateText());
        return;
    }
    m_certificate = certificate;
    {
        // The block ends the dialog's life before the page deregisters and drops the text. exec()
        // runs its own event loop, and slotSaveCertificateToFile is called from within it, so
        // m_certificate must stay filled until it returns.
        CCustomFileDialog dialog(tr("Save certificate"), this,
                                 CCertificateFile::defaultFileName(m_certificateKind,
                                                                   m_values[SerialNumberRow]->text()));
        connect(&dialog, &CCustomFileDialog::signalSaveButtonClicked, this, &CAboutWidget::slotSaveCertificateToFile);
        dialog.exec();
    }
    leaveSettingsMediator();
    m_certificate.clear();
}

void CAboutWidget::slotSaveCertificateToFile(const QString &fileName)
{
    // The file is written under the name withPemSuffix returns, which may differ from the one
    // chosen.
    const QString path = CCertificateFile::withPemSuffix(fileName);
    switch (CCertificateFile::save(this, path, m_certificate)) {
    case CExportFile::Outcome::Written:
        m_certificate.clear();
        break;
    // Declined or failed, the text is kept for as long as the dialog runs; slotGetCertificate
    // clears it afterwards.
    case CExportFile::Outcome::Declined:
        break;
    case CExportFile::Outcome::Failed:
        CCertificateFile::showNotice(CCertificateFile::writeFailureText());
        break;
    }
}

// Also called by the destructor, when the mediator may already be gone; then there is nothing to
// leave.
void CAboutWidget::leaveSettingsMediator()
{
    if (ISettingsMediatorInterface *mediator = settingsMediator())
        mediator->removeObserver(this);
}
