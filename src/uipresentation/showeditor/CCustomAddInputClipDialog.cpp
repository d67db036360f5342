/*
 * Lets the user enter or change an alternative clip: title, duration, macro and, for live IP
 * content, the source address, PIDs and audio delay. The caller fills it with setInputClipInfo and
 * setTitleList, runs it, and reads it back with getInputClipInfo once inputValidated has let OK
 * through. The macro list arrives from the cue model after the dialog is built, so the clip's
 * macro is remembered until then. "Select from List" starts a detection in the clip model, whose
 * status is polled until it ends and fills the PID lists. The source it was made for is kept, so
 * the same source is not detected twice.
 */
#include "CCustomAddInputClipDialog.h"

#include "CAlternativeClipModel.h"
#include "CCueModel.h"
#include "CErrorMessageMapManager.h"
#include "CInputClip.h"
#include "CLiveIpStreamingDetectionSource.h"
#include "CModelFactory.h"
#include "CProgressIndicator.h"
#include "ResultCode.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const char *const RedStyle = "color: red;";
const char *const BlackStyle = "color: black;";
const char *const GreenStyle = "color: green;";
// The pause between a "still running" answer and the next status request, not a fixed beat.
constexpr int PollIntervalMs = 1000;
constexpr int MaximumPort = 65535;

// Compared with the clip's network interface and written back to it, so these strings stay
// untranslated; the radio buttons have translated texts of their own.
const QString Lan1 = QStringLiteral("LAN 1");
const QString Lan2 = QStringLiteral("LAN 2");
const QString LiveIpStreaming = QStringLiteral("LIVE_IP_STREAMING");
const QString AltInput = QStringLiteral("ALT_INPUT");

// Starts hidden; the validation shows the label when its field is wrong and hides it again before
// the next check.
QLabel *errorLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setStyleSheet(QString::fromLatin1(RedStyle));
    label->hide();
    return label;
}

QFormLayout *pidForm()
{
    auto *form = new QFormLayout;
    form->setVerticalSpacing(20);
    form->setHorizontalSpacing(20);
    form->setContentsMargins(0, 11, 0, 11);
    return form;
}

QString errorText(int code)
{
    return CErrorMessageMapManager::instance()->getErrorInfo(code).getErrorDescription();
}

// Radio buttons exclude each other among the children of one parent, and adding them to this
// layout makes the new box their parent. Without a box for each pair, checking Manual would
// uncheck the chosen LAN.
QWidget *borderlessGroup(QRadioButton *first, QRadioButton *second, QWidget *parent)
{
    auto *group = new QGroupBox(parent);
    group->setFlat(true);
    group->setStyleSheet(QStringLiteral("QGroupBox { border: 0px; }"));
    auto *row = new QHBoxLayout(group);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(first);
    row->addWidget(second);
    row->addStretch();
    return group;
}
} // namespace

CCustomAddInputClipDialog::CCustomAddInputClipDialog(QWidget *parent, bool editMode, bool durationRequired)
    : CCustomDialog(parent)
    , m_editMode(editMode)
    , m_durationRequired(durationRequired)
    , m_cueModel(CModelFactory::instance()->getCueModel())
    , m_alternativeClipModel(CModelFactory::instance()->getAlternativeClipModel())
{
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(450, 450);
    setWindowTitle(editMode ? tr("Edit alternative content") : tr("Create alternative content"));
    // Comes before the connections below, which need the widgets it creates.
    setupUI();

    // The pending status request belongs to the dialog: closing it ends polling.
    m_pollTimer = new QTimer(this);
    m_pollTimer->setSingleShot(true);
    m_pollTimer->setInterval(PollIntervalMs);
    connect(m_pollTimer, &QTimer::timeout, this, &CCustomAddInputClipDialog::slotStartPoll);
    connect(this, &QDialog::finished, m_pollTimer, &QTimer::stop);

    connect(m_cueModel, &CCueModel::signalMacroList, this, &CCustomAddInputClipDialog::slotMacroList);
    // Requested only after signalMacroList is connected, so the answer cannot be missed however
    // early it comes.
    getProjectorInformation();
    connect(m_alternativeClipModel, &CAlternativeClipModel::signalStartLiveIpStreamingDetection, this,
        &CCustomAddInputClipDialog::slotStartLiveIpStreamingDetection);
    connect(m_alternativeClipModel, &CAlternativeClipModel::signalGetLiveIpStreamingDetectionStatus, this,
        &CCustomAddInputClipDialog::slotGetLiveIpStreamingDetectionStatus);
    // clicked() is sent for the user's click but not for setChecked(). The code can therefore
    // switch back to Manual without running the slot, which would overwrite the typed PIDs.
    connect(m_manualRadioButton, &QRadioButton::clicked, this,
        &CCustomAddInputClipDialog::slotManualReadioButtonChecked);
    connect(m_selectFromListRadioButton, &QRadioButton::clicked, this,
        &CCustomAddInputClipDialog::slotSelectFromListReadioButtonChecked);
    connect(m_okButton, &QPushButton::clicked, this, &CCustomAddInputClipDialog::slotOkButtonPressed);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // Unlike clicked(), stateChanged() also follows setChecked(), so loading a live clip enables
    // the group as a click would.
    connect(m_liveIpCheckBox, &QCheckBox::stateChanged, this, &CCustomAddInputClipDialog::slotInputTypeChanged);
}

void CCustomAddInputClipDialog::setupUI()
{
    // Created without a parent; the scroll area takes ownership in setWidget() below.
    auto *content = new QWidget;
    content->setFixedWidth(340);

    m_descriptionTextBox = new QLineEdit(content);
    m_descriptionTextBox->setObjectName(QStringLiteral("m_descriptionTextBox"));
    m_descriptionErrorLabel = errorLabel(QString(), content);
    m_descriptionErrorLabel->setObjectName(QStringLiteral("m_descriptionErrorLabel"));
    auto *description = new QVBoxLayout;
    description->addWidget(m_descriptionErrorLabel);
    description->addWidget(m_descriptionTextBox);

    auto spinner = [content](const char *name, int maximum) {
        auto *box = new QSpinBox(content);
        box->setObjectName(QLatin1String(name));
        box->setRange(0, maximum);
        return box;
    };
    // The ranges allow at most 99:59:59. The spin boxes clamp what is set from code as well as
    // what is typed.
    m_hourSpinner = spinner("m_hourSpinner", 99);
    m_minuteSpinner = spinner("m_minuteSpinner", 59);
    m_secondSpinner = spinner("m_secondSpinner", 59);
    auto *spinners = new QGridLayout;
    spinners->addWidget(new QLabel(tr("Hours"), content), 0, 0);
    spinners->addWidget(new QLabel(tr("Minutes"), content), 0, 1);
    spinners->addWidget(new QLabel(tr("Seconds"), content), 0, 2);
    spinners->addWidget(m_hourSpinner, 1, 0);
    spinners->addWidget(m_minuteSpinner, 1, 1);
    spinners->addWidget(m_secondSpinner, 1, 2);
    m_durationErrorLabel = errorLabel(tr("Duration must be greator then 0"), content);
    m_durationErrorLabel->setObjectName(QStringLiteral("m_durationErrorLabel"));
    auto *duration = new QVBoxLayout;
    duration->addWidget(m_durationErrorLabel);
    duration->addLayout(spinners);

    m_macroComboBox = new QComboBox(content);
    m_macroComboBox->setObjectName(QStringLiteral("m_macroComboBox"));

    auto *mainForm = new QFormLayout;
    mainForm->addRow(tr("Description"), description);
    mainForm->addRow(tr("Duration"), duration);
    mainForm->addRow(tr("Macro"), m_macroComboBox);

    m_errorLabel = new QLabel(content);
    m_errorLabel->setObjectName(QStringLiteral("m_errorLabel"));
    m_errorLabel->setStyleSheet(QString::fromLatin1(RedStyle));
    m_errorLabel->setWordWrap(true);

    m_liveIpCheckBox = new QCheckBox(tr("Live IP content"), content);
    m_liveIpCheckBox->setObjectName(QStringLiteral("m_liveIpCheckBox"));

    m_liveIpGroupBox = new QGroupBox(content);
    m_liveIpGroupBox->setObjectName(QStringLiteral("m_liveIpGroupBox"));
    // Opened by slotInputTypeChanged once the check box is set. The fields keep their values while
    // disabled, and getInputClipInfo still reads them.
    m_liveIpGroupBox->setEnabled(false);

    m_lan1RadioButton = new QRadioButton(tr("LAN 1"), m_liveIpGroupBox);
    m_lan1RadioButton->setObjectName(QStringLiteral("m_lan1RadioButton"));
    m_lan2RadioButton = new QRadioButton(tr("LAN 2"), m_liveIpGroupBox);
    m_lan2RadioButton->setObjectName(QStringLiteral("m_lan2RadioButton"));

    m_ipErrorLabel = errorLabel(tr("Enter valid IP"), m_liveIpGroupBox);
    m_ipErrorLabel->setObjectName(QStringLiteral("m_ipErrorLabel"));
    m_ipAddressTextBox = new QLineEdit(m_liveIpGroupBox);
    m_ipAddressTextBox->setObjectName(QStringLiteral("m_ipAddressTextBox"));
    // Each 0 in the mask allows a digit without requiring it, and the dots are part of the text.
    // An untouched field therefore reads "..." and not an empty string.
    m_ipAddressTextBox->setInputMask(QStringLiteral("000.000.000.000"));
    m_portErrorLabel = errorLabel(tr("Enter valid port"), m_liveIpGroupBox);
    m_portErrorLabel->setObjectName(QStringLiteral("m_portErrorLabel"));
    m_portTextBox = new QLineEdit(m_liveIpGroupBox);
    m_portTextBox->setObjectName(QStringLiteral("m_portTextBox"));
    // The validator restricts typing, but it lets an unfinished entry such as an empty box stand
    // and does not check setText(). That is why validateIpAndPort checks the range again.
    m_portTextBox->setValidator(new QIntValidator(1, MaximumPort, m_portTextBox));
    auto *address = new QFormLayout;
    address->setLabelAlignment(Qt::AlignLeft);
    address->addRow(QString(), m_ipErrorLabel);
    address->addRow(tr("IP address"), m_ipAddressTextBox);
    address->addRow(QString(), m_portErrorLabel);
    address->addRow(tr("Port"), m_portTextBox);

    m_statusLabel = new QLabel(m_liveIpGroupBox);
    m_statusLabel->setObjectName(QStringLiteral("m_statusLabel"));
    m_statusLabel->setWordWrap(true);

    m_manualRadioButton = new QRadioButton(tr("Manual"), m_liveIpGroupBox);
    m_manualRadioButton->setObjectName(QStringLiteral("m_manualRadioButton"));
    m_selectFromListRadioButton = new QRadioButton(tr("Select from List"), m_liveIpGroupBox);
    m_selectFromListRadioButton->setObjectName(QStringLiteral("m_selectFromListRadioButton"));

    m_pidStack = new QStackedWidget(m_liveIpGroupBox);
    m_pidStack->setObjectName(QStringLiteral("m_pidStack"));
    auto *manualPage = new QWidget;
    auto *manualForm = pidForm();
    auto pidBox = [manualPage](const char *name) {
        auto *box = new QLineEdit(manualPage);
        box->setObjectName(QLatin1String(name));
        return box;
    };
    m_audioPidTextBox = pidBox("m_audioPidTextBox");
    m_videoPidTextBox = pidBox("m_videoPidTextBox");
    m_textPidTextBox = pidBox("m_textPidTextBox");
    manualForm->addRow(tr("Audio PID"), m_audioPidTextBox);
    manualForm->addRow(tr("Video PID"), m_videoPidTextBox);
    manualForm->addRow(tr("Text PID"), m_textPidTextBox);
    manualPage->setLayout(manualForm);
    auto *listPage = new QWidget;
    auto *listForm = pidForm();
    auto pidList = [listPage](const char *name) {
        auto *box = new QComboBox(listPage);
        box->setObjectName(QLatin1String(name));
        return box;
    };
    m_audioPidComboBox = pidList("m_audioPidComboBox");
    m_videoPidComboBox = pidList("m_videoPidComboBox");
    m_textPidComboBox = pidList("m_textPidComboBox");
    listForm->addRow(tr("Audio PID"), m_audioPidComboBox);
    listForm->addRow(tr("Video PID"), m_videoPidComboBox);
    listForm->addRow(tr("Text PID"), m_textPidComboBox);
    listPage->setLayout(listForm);
    // The order matters: the slots address the pages by number, 0 for the typed PIDs and 1 for the
    // detected lists.
    m_pidStack->addWidget(manualPage);
    m_pidStack->addWidget(listPage);
    m_pidStack->setCurrentIndex(0);

    m_audioDelaySpinner = new QSpinBox(m_liveIpGroupBox);
    m_audioDelaySpinner->setObjectName(QStringLiteral("m_audioDelaySpinner"));
    // In milliseconds, in either direction; a loaded clip's delay outside the range is clamped to
    // its nearest end.
    m_audioDelaySpinner->setRange(-2000, 2000);
    m_audioDelaySpinner->setValue(0);
    auto *delay = new QFormLayout;
    delay->setLabelAlignment(Qt::AlignVCenter);
    delay->addRow(tr("Audio delay"), m_audioDelaySpinner);

    auto *group = new QVBoxLayout(m_liveIpGroupBox);
    // The helper moves both buttons into a box of their own, while the layout keeps the order from
    // network through address and status to the PIDs.
    group->addWidget(borderlessGroup(m_lan1RadioButton, m_lan2RadioButton, m_liveIpGroupBox));
    group->addLayout(address);
    group->addWidget(m_statusLabel);
    group->addWidget(borderlessGroup(m_manualRadioButton, m_selectFromListRadioButton, m_liveIpGroupBox));
    group->addWidget(m_pidStack);
    group->addLayout(delay);
    // Checked once each pair has its own group box, which makes them exclusive.
    m_lan1RadioButton->setChecked(true);
    m_manualRadioButton->setChecked(true);

    auto *column = new QVBoxLayout(content);
    column->addLayout(mainForm);
    column->addWidget(m_errorLabel);
    column->addWidget(m_liveIpCheckBox);
    column->addWidget(m_liveIpGroupBox);

    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setObjectName(QStringLiteral("m_scrollArea"));
    m_scrollArea->setWidgetResizable(true);
    // The content has to have its layout before it is handed over, or the scroll area would not
    // show it properly.
    m_scrollArea->setWidget(content);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    m_okButton = new QPushButton(tr("OK"), this);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_cancelButton = new QPushButton(tr("Cancel"), this);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);

    // Belongs to no layout, because it floats over the scroll area;
    // slotStartLiveIpStreamingDetection places it each time it is shown.
    m_progressIndicator = new CProgressIndicator(this);
    m_progressIndicator->setObjectName(QStringLiteral("m_progressIndicator"));
    m_progressIndicator->hide();

    auto *layout = new QVBoxLayout;
    layout->addWidget(m_scrollArea);
    layout->addLayout(buttons);
    setLayout(layout);
}

void CCustomAddInputClipDialog::getProjectorInformation()
{
    m_cueModel->getAllProjectorMacros();
}

void CCustomAddInputClipDialog::setInputClipInfo(CInputClip *clip)
{
    // Without a clip the dialog keeps its present values.
    if (!clip)
        return;
    m_descriptionTextBox->setText(clip->getTitle());
    setDuration(clip->getDurationInMilliseconds());
    // Kept in a member because the combo box is empty until slotMacroList has run. The selection
    // is tried both here and there, so either may come first.
    m_projectorMacro = clip->getProjectorMacro();
    selectRememberedMacro();
    if (clip->getInputType() == LiveIpStreaming) {
        m_liveIpCheckBox->setChecked(true);
        setNetworkSource(clip->getNetworkInterface());
        m_ipAddressTextBox->setText(clip->getSourceIpAddress());
        m_portTextBox->setText(QString::number(clip->getSourcePort()));
        // The stored PIDs go into the text boxes of the manual page, which is the page shown at
        // the start; the lists hold only what a detection finds.
        m_videoPidTextBox->setText(clip->getVideoPID());
        m_audioPidTextBox->setText(clip->getAudioPID());
        m_textPidTextBox->setText(clip->getTextPID());
        m_audioDelaySpinner->setValue(clip->getAudioDelayInMilliseconds());
    } else {
        m_liveIpCheckBox->setChecked(false);
    }
    setInputClipError(clip->getError());
}

void CCustomAddInputClipDialog::getInputClipInfo(CInputClip &clip) const
{
    // Trimmed just as in inputValidated, so the title handed out is the one that was checked.
    clip.setTitle(m_descriptionTextBox->text().trimmed());
    clip.setDurationInMilliseconds(getDuration());
    clip.setProjectorMacro(m_macroComboBox->currentText());
    clip.setContentKind(QStringLiteral("input"));
    clip.setNetworkInterface(getNetworkSource());
    // The network fields are filled in for either kind of clip; the input type is what tells
    // whether they count.
    clip.setInputType(m_liveIpCheckBox->isChecked() ? LiveIpStreaming : AltInput);
    clip.setSourceIpAddress(m_ipAddressTextBox->text());
    clip.setSourcePort(m_portTextBox->text().toInt());
    clip.setAudioDelayInMilliseconds(m_audioDelaySpinner->value());
    // The dialog does not change the error code: a loaded clip gets back the one it came with.
    clip.setError(m_error);
    // The checked button decides which page the three PIDs come from; the values of the other page
    // are ignored.
    const bool fromList = m_selectFromListRadioButton->isChecked();
    clip.setAudioPID(fromList ? m_audioPidComboBox->currentText() : m_audioPidTextBox->text());
    clip.setVideoPID(fromList ? m_videoPidComboBox->currentText() : m_videoPidTextBox->text());
    clip.setTextPID(fromList ? m_textPidComboBox->currentText() : m_textPidTextBox->text());
}

void CCustomAddInputClipDialog::setDuration(unsigned long long durationMs)
{
    // Parts of a second are dropped: 5025900 ms gives 5025 s, shown as 1 hour, 23 minutes and 45
    // seconds. Only the hours are capped, so exactly 100 hours shows as 99:00:00.
    const unsigned long long seconds = durationMs / 1000;
    m_hourSpinner->setValue(int(qMin<unsigned long long>(seconds / 3600, 99)));
    m_minuteSpinner->setValue(int((seconds % 3600) / 60));
    m_secondSpinner->setValue(int(seconds % 60));
}

unsigned long long CCustomAddInputClipDialog::getDuration() const
{
    // The reverse of setDuration down to the second: 1:23:45 gives 3600000 + 1380000 + 45000 =
    // 5025000 ms.
    return 3600000ULL * unsigned(m_hourSpinner->value()) + 60000ULL * unsigned(m_minuteSpinner->value())
        + 1000ULL * unsigned(m_secondSpinner->value());
}

void CCustomAddInputClipDialog::setInputClipError(int error)
{
    // The number is kept for getInputClipInfo, while the label shows only its description.
    m_error = error;
    m_errorLabel->setText(errorText(error));
}

QString CCustomAddInputClipDialog::getNetworkSource() const
{
    return m_lan1RadioButton->isChecked() ? Lan1 : Lan2;
}

void CCustomAddInputClipDialog::setNetworkSource(const QString &networkInterface)
{
    // Any name other than "LAN 1", an empty one included, selects LAN 2.
    if (networkInterface == Lan1)
        m_lan1RadioButton->setChecked(true);
    else
        m_lan2RadioButton->setChecked(true);
}

void CCustomAddInputClipDialog::slotMacroList(int status, const CProjectorMacroInformation &macros)
{
    // A failed request leaves the combo box as it was.
    if (status != ResultCode::Success)
        return;
    // Clearing loses the selection, and the first item added to an empty combo box becomes current
    // by itself. The remembered macro is therefore selected again once all items are in.
    m_macroComboBox->clear();
    for (const QString &macro : macros.getProjectorMacros())
        if (!macro.isEmpty())
            m_macroComboBox->addItem(macro);
    selectRememberedMacro();
}

void CCustomAddInputClipDialog::selectRememberedMacro()
{
    // findText() gives -1 for a macro that is not in the list, and that index leaves the combo box
    // without a selection instead of showing a wrong macro.
    m_macroComboBox->setCurrentIndex(
        m_macroComboBox->findText(m_projectorMacro, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void CCustomAddInputClipDialog::slotInputTypeChanged(int state)
{
    m_liveIpGroupBox->setEnabled(state != Qt::Unchecked);
}

void CCustomAddInputClipDialog::slotOkButtonPressed()
{
    // accept() also emits finished(), which stops the poll timer. With invalid input the dialog
    // stays open and shows the labels.
    if (inputValidated())
        accept();
}

bool CCustomAddInputClipDialog::inputValidated()
{
    // Messages of the previous try go first, as the checks below only ever show labels. No check
    // returns early, so one press of OK marks the wrong fields together.
    m_descriptionErrorLabel->hide();
    m_durationErrorLabel->hide();
    m_ipErrorLabel->hide();
    m_portErrorLabel->hide();
    bool valid = true;
    // Only a dialog made with durationRequired insists on a duration; otherwise zero passes.
    if (m_durationRequired && getDuration() == 0) {
        m_durationErrorLabel->show();
        valid = false;
    }
    // Spaces at the ends do not make a title unique: " Intro " is compared as "Intro". Case does,
    // so "intro" may stand beside "Intro".
    const QString description = m_descriptionTextBox->text().trimmed();
    if (description.isEmpty()) {
        m_descriptionErrorLabel->setText(tr("Enter valid description"));
        m_descriptionErrorLabel->show();
        valid = false;
    } else if (m_titleList.contains(description, Qt::CaseSensitive)) {
        m_descriptionErrorLabel->setText(tr("Enter unique description"));
        m_descriptionErrorLabel->show();
        valid = false;
    }
    if (m_liveIpCheckBox->isChecked() && !validateIpAndPort())
        valid = false;
    // The three checks share one message, so it does not matter that the first failure ends the
    // chain.
    const bool pidsValid = isPidValidated(m_audioPidTextBox->text(), AudioPid)
        && isPidValidated(m_videoPidTextBox->text(), VideoPid) && isPidValidated(m_textPidTextBox->text(), TextPid);
    if (!pidsValid) {
        showStatus(QStringLiteral("Enter valid pids"), RedStyle);
        valid = false;
    }
    return valid;
}

bool CCustomAddInputClipDialog::validedIp(const QString &address)
{
    const QStringList parts = address.split(QLatin1Char('.'));
    // An untouched field reads "...", which splits into four empty parts; the first converts to 0
    // and is refused here, like any address that starts with 0.
    if (parts.size() != 4 || parts.first().toInt() == 0)
        return false;
    for (const QString &part : parts) {
        const int value = part.toInt();
        if (value < 0 || value > 255)
            return false;
    }
    return true;
}

bool CCustomAddInputClipDialog::validateIpAndPort()
{
    // Both fields are checked even if the address is wrong. When both fail the focus ends in the
    // port box, because its setFocus() comes last.
    bool valid = true;
    if (!validedIp(m_ipAddressTextBox->text())) {
        m_ipErrorLabel->show();
        m_ipAddressTextBox->setFocus();
        valid = false;
    }
    // The port is one of 1 to 65535; a larger number would reach the server.
    const int port = m_portTextBox->text().toInt();
    // An empty box converts to 0 and is caught by the lower bound.
    if (port < 1 || port > MaximumPort) {
        m_portErrorLabel->show();
        m_portTextBox->setFocus();
        valid = false;
    }
    return valid;
}

bool CCustomAddInputClipDialog::isPidValidated(const QString &text, PID kind) const
{
    // A PID is optional, so an empty box is valid for each kind.
    if (text.isEmpty())
        return true;
    bool number = false;
    const int value = text.toInt(&number);
    // Text that is no number, or a number outside the range, is not refused yet: it may still be
    // one of the words below or match the detected entry.
    if (number && value >= 1 && value <= 65535)
        return true;
    // Upper case only, and open to all three kinds; "DISABLE" below is for the text PID alone.
    if (text == QLatin1String("AUTO"))
        return true;
    if (kind == TextPid && text == QLatin1String("DISABLE"))
        return true;
    // A typed PID equal to a detected one of its kind; an empty list passes nothing.
    const QComboBox *list = kind == AudioPid ? m_audioPidComboBox
        : kind == VideoPid                   ? m_videoPidComboBox
                                             : m_textPidComboBox;
    return !list->currentText().isEmpty() && text == list->currentText();
}

bool CCustomAddInputClipDialog::isPIDsReceived() const
{
    // True when the last detection was made for the source now entered. After detecting on port
    // 5000, changing the port to 5001 makes this false, and the lists are fetched again.
    return !m_detectedNetworkInterface.isEmpty() && !m_detectedIpAddress.isEmpty()
        && m_detectedNetworkInterface == getNetworkSource() && m_detectedIpAddress == m_ipAddressTextBox->text()
        && m_detectedPort == m_portTextBox->text().toInt();
}

void CCustomAddInputClipDialog::slotSelectFromListReadioButtonChecked()
{
    // The page changes at once and is changed back below if the address or port is wrong.
    m_pidStack->setCurrentIndex(1);
    bool valid = true;
    if (m_liveIpCheckBox->isChecked()) {
        // validateIpAndPort only shows labels, so those of an earlier try have to be hidden first.
        m_ipErrorLabel->hide();
        m_portErrorLabel->hide();
        valid = validateIpAndPort();
        adjustSize();
    }
    m_errorLabel->clear();
    if (!valid) {
        // Done from code, so slotManualReadioButtonChecked does not run and the typed PIDs stay as
        // they are.
        m_manualRadioButton->setChecked(true);
        m_pidStack->setCurrentIndex(0);
        return;
    }
    // Lists already detected for this same source are shown again without a new detection.
    if (!isPIDsReceived())
        fetchPids();
}

void CCustomAddInputClipDialog::fetchPids()
{
    CLiveIpStreamingDetectionSource source;
    source.setNetworkInterface(getNetworkSource());
    source.setSourceIpAddress(m_ipAddressTextBox->text());
    source.setSourcePort(unsigned(m_portTextBox->text().toInt()));
    // Only asks for the start; the course is start answer, status polls, then the finished lists,
    // each in its own slot.
    m_alternativeClipModel->startLiveIpStreamingDetection(&source);
}

void CCustomAddInputClipDialog::slotStartLiveIpStreamingDetection(int status)
{
    // Polling and the progress display begin only after the detection has really started.
    if (status != ResultCode::Success)
        return;
    // The first status request goes out at once; the timer is used only when an answer says the
    // detection is still running.
    slotStartPoll();
    const QRect area = m_scrollArea->geometry();
    // Centres a square of 100 pixels on the scroll area by stepping back half its size: with x 10
    // and width 400 it starts at 10 + 200 - 50 = 160.
    m_progressIndicator->setGeometry(
        area.x() + area.width() / 2 - 50, area.y() + area.height() / 2 - 50, 100, 100);
    m_progressIndicator->startAnimation();
    m_progressIndicator->show();
    // Both are children of the dialog, so the indicator has to be raised to lie above the scroll
    // area.
    m_progressIndicator->raise();
    showStatus(tr("Updating PID Lists"), BlackStyle);
}

void CCustomAddInputClipDialog::slotStartPoll()
{
    // Called directly for the first request and by m_pollTimer for the later ones.
    m_alternativeClipModel->getLiveIpStreamingDetectionStatus();
}

void CCustomAddInputClipDialog::slotGetLiveIpStreamingDetectionStatus(
    int status, const CLiveIpStreamingDetectionStatus &detection)
{
    // An answer has one of three outcomes: a failed request ends the polling, a running detection
    // schedules the next request, and a finished one fills the lists.
    if (status != ResultCode::Success) {
        // A failed request ends polling and the progress shown for it.
        m_errorLabel->setText(errorText(status));
        m_statusLabel->clear();
        hideprogressIndicator();
        return;
    }
    if (detection.getIsRunning()) {
        // The timer is single-shot and started again only by an answer, so a slow answer delays
        // the next request and polls do not pile up.
        m_pollTimer->start();
        return;
    }
    // The request worked but the detection itself failed: the user is taken back to typing the
    // PIDs, while the source and lists below are still taken over.
    if (detection.getError() != 0) {
        showStatus(errorText(int(detection.getError())), RedStyle);
        m_statusLabel->setFocus();
        m_manualRadioButton->setChecked(true);
        m_pidStack->setCurrentIndex(0);
    } else {
        m_statusLabel->clear();
    }
    // addItems() appends, so the PIDs of an earlier source have to be removed first.
    m_audioPidComboBox->clear();
    m_videoPidComboBox->clear();
    m_textPidComboBox->clear();
    // Taken from the answer and not from the fields, which the user may have changed meanwhile;
    // isPIDsReceived compares the two.
    m_detectedNetworkInterface = detection.getNetworkInterface();
    m_detectedIpAddress = detection.getSourceIPAddress();
    m_detectedPort = int(detection.getSourcePort());
    m_audioPidComboBox->addItems(detection.getAudioPIDList());
    m_videoPidComboBox->addItems(detection.getVideoPIDList());
    m_textPidComboBox->addItems(detection.getTextPIDList());
    // With three empty lists the label keeps what it was given above: the error text, or nothing.
    if (m_audioPidComboBox->count() + m_videoPidComboBox->count() + m_textPidComboBox->count() > 0)
        showStatus(tr("PID lists updated"), GreenStyle);
    hideprogressIndicator();
}

void CCustomAddInputClipDialog::hideprogressIndicator()
{
    // Ends the display for both a failed request and a finished detection; a detection still
    // running leaves it on.
    m_progressIndicator->stopAnimation();
    m_progressIndicator->hide();
}

void CCustomAddInputClipDialog::slotManualReadioButtonChecked()
{
    m_statusLabel->clear();
    m_pidStack->setCurrentIndex(0);
    // The entries chosen in the lists become the text of the boxes, so a detected PID can be
    // adjusted by hand. A list without entries gives an empty text.
    m_videoPidTextBox->setText(m_videoPidComboBox->currentText());
    m_audioPidTextBox->setText(m_audioPidComboBox->currentText());
    m_textPidTextBox->setText(m_textPidComboBox->currentText());
}

void CCustomAddInputClipDialog::showStatus(const QString &text, const char *style)
{
    // Clearing the label does not reset its colour, so each text is set together with its own
    // style.
    m_statusLabel->setText(text);
    m_statusLabel->setStyleSheet(QString::fromLatin1(style));
}
