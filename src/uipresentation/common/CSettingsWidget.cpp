/*
 * Shows the console's language and ingest settings and writes what the operator changes through
 * CBoundedWrite, whose callbacks bring the outcome back to the page. Each showing reads the
 * language in use and the ingest options again, so the controls follow what is stored. An ingest
 * control is copied into m_ingestOptions and saved as a single option. A language goes a longer
 * way: a click asks the operator, signalRestartAsked hands the choice on, and restartIn() saves
 * it, asks goOn and emits restart. Until then m_currentLanguage stays the language in use, so a
 * choice given up can be put back.
 */
#include "CSettingsWidget.h"

#include "CApplication.h"
#include "CBoundedWrite.h"
#include "CCustomComboBox.h"
#include "CCustomMessageBox.h"
#include "CIngestOptionsSettings.h"
#include "CSettingsSaveNotice.h"
#include "CSettingsStore.h"
#include "CUtil.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

const int LanguageGridSpacing = 25;
const int LanguagesPerRow = 2;
// Lies within the spin box's range of 0 to 15, so the default is shown unclipped.
const quint32 DefaultFolderDepth = 10;
const int ControlWidth = 160;

// Each language's name as its speakers write it, by code: an operator looks
// for the own name of the language to switch to, whatever the console
// speaks now.
QString ownName(const QString &code)
{
    static const QHash<QString, QString> names {
        {QStringLiteral("cn"), QStringLiteral("\u4e2d\u6587")},
        {QStringLiteral("cz"), QStringLiteral("\u010ce\u0161tina")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("es"), QStringLiteral("Espa\u00f1ol")},
        {QStringLiteral("fr"), QStringLiteral("Fran\u00e7ais")},
        {QStringLiteral("jp"), QStringLiteral("\u65e5\u672c\u8a9e")},
        {QStringLiteral("kr"), QStringLiteral("\ud55c\uad6d\uc5b4")},
        {QStringLiteral("pt"), QStringLiteral("Portugu\u00eas")},
        {QStringLiteral("ru"), QStringLiteral("\u0420\u0443\u0441\u0441\u043a\u0438\u0439")},
    };
    // A code without an entry is shown as the code itself, so its button never lacks a label.
    return names.value(code, code);
}

// The words of the restart question stay English in every language.
QString untranslated(const char *text)
{
    return QString::fromLatin1(text);
}

void tellNotSaved(CSettingsSaveNotice::Setting setting, CBoundedWrite::Outcome outcome)
{
    // A write the disk held is a kind of failure of its own.
    if (outcome == CBoundedWrite::Outcome::NotWritten)
        CSettingsSaveNotice::tell(setting);
    else
        CSettingsSaveNotice::tell(setting, QStringLiteral("held by the disk"));
}

} // namespace

CSettingsWidget *CSettingsWidget::m_instance = nullptr;

CSettingsWidget *CSettingsWidget::instance()
{
    // Since the destructor clears the pointer, a call after the page was deleted makes a new page
    // and does not return a dangling one.
    if (!m_instance)
        m_instance = new CSettingsWidget;
    return m_instance;
}

CSettingsWidget::CSettingsWidget()
{
    setObjectName(QStringLiteral("m_settingsWidget"));
    // Has to come before createLanguageGroup(), which makes one button for each entry of this map.
    setSupportedLanguages();

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(m_titleLayout);
    m_unreadSettings = new QLabel(this);
    m_unreadSettings->setObjectName(QStringLiteral("m_lblUnreadSettings"));
    m_unreadSettings->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_unreadSettings->setWordWrap(true);
    m_unreadSettings->hide();
    layout->addWidget(m_unreadSettings);
    layout->addStretch();
    layout->addWidget(createLanguageGroup());
    layout->addStretch();
    layout->addWidget(createIngestGroup());
    layout->addStretch();

    // Selecting needs the buttons, so this waits until the language group is made.
    m_currentLanguage = CApplication::getApplicationLanguage();
    selectCurrentApplicationLanguage();
    // Also reads the ingest options and may ask for the defaults to be written. It runs before the
    // connections below, when all controls exist.
    setWidgetText();

    using Option = CIngestOptionsSettings::Option;
    // The lambdas ignore the signal's value: saveIngestOption() reads the control itself and needs
    // to know just which option changed.
    connect(m_folderDepth, qOverload<int>(&QSpinBox::valueChanged), this,
            [this] { saveIngestOption(Option::MaximumFolderDepth); });
    connect(m_mxfFilesParsed, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this] { saveIngestOption(Option::AreMxfFilesParsed); });
    connect(m_assetmapSubfoldersParsed, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this] { saveIngestOption(Option::AreAssetmapSubFoldersParsed); });
}

CSettingsWidget::~CSettingsWidget()
{
    m_instance = nullptr;
}

void CSettingsWidget::setSupportedLanguages()
{
    // QMap sorts by key, so the order of these calls does not matter: the page starts with
    // Chinese, Czech, English, whatever is inserted first.
    m_supportedLanguages.insert(QStringLiteral("Chinese"), QStringLiteral("cn"));
    m_supportedLanguages.insert(QStringLiteral("Japanese"), QStringLiteral("jp"));
    m_supportedLanguages.insert(QStringLiteral("Korean"), QStringLiteral("kr"));
    m_supportedLanguages.insert(QStringLiteral("French"), QStringLiteral("fr"));
    m_supportedLanguages.insert(QStringLiteral("Spanish"), QStringLiteral("es"));
    m_supportedLanguages.insert(QStringLiteral("Portuguese"), QStringLiteral("pt"));
    m_supportedLanguages.insert(QStringLiteral("German"), QStringLiteral("de"));
    m_supportedLanguages.insert(QStringLiteral("English"), QStringLiteral("en"));
    m_supportedLanguages.insert(QStringLiteral("Russian"), QStringLiteral("ru"));
    m_supportedLanguages.insert(QStringLiteral("Czech"), QStringLiteral("cz"));
}

QWidget *CSettingsWidget::createLanguageGroup()
{
    m_languageGroup = new QGroupBox(this);
    m_instruction = new QLabel(m_languageGroup);
    m_instruction->setObjectName(QStringLiteral("m_lblInstruction"));
    m_instruction->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    auto *buttonHolder = new QWidget(m_languageGroup);
    // The names are written in their own scripts, whose fonts (some
    // megabytes for the CJK ones) are loaded when a name is first laid out.
    // The page is made at start but seldom shown: the buttons stay hidden,
    // and so out of every layout, until it is shown the first time.
    buttonHolder->hide();
    m_languageButtonHolder = buttonHolder;
    auto *grid = new QGridLayout(buttonHolder);
    // The group's own margins frame the grid: none of its own, so that the
    // five rows keep their height at 800 x 600 in every language's font.
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(LanguageGridSpacing);
    int i = 0;
    // In the order of the English names, each shown in its own language.
    for (auto it = m_supportedLanguages.cbegin(); it != m_supportedLanguages.cend(); ++it, ++i) {
        auto *button = new QRadioButton(ownName(it.value()), buttonHolder);
        button->setObjectName(QStringLiteral("radioBtnLanguageChoice"));
        // Fills the grid row by row: the fourth language, i = 3, goes to row 1, column 1, and ten
        // languages make five rows.
        grid->addWidget(button, i / LanguagesPerRow, i % LanguagesPerRow);
        // clicked comes from the operator and not from setChecked(), so selecting the language in
        // use by code asks no restart question.
        connect(button, &QRadioButton::clicked, this, &CSettingsWidget::slotExecuteLanguageSettings);
        // A button's index here equals its language's position in the map. The selecting and
        // reading methods walk both in step, so the two must keep the same order and length.
        m_languageButtons.append(button);
    }

    auto *centred = new QHBoxLayout;
    centred->addStretch();
    centred->addWidget(buttonHolder);
    centred->addStretch();
    auto *layout = new QVBoxLayout(m_languageGroup);
    layout->addWidget(m_instruction);
    layout->addLayout(centred);
    return m_languageGroup;
}

QWidget *CSettingsWidget::createIngestGroup()
{
    m_ingestGroup = new QGroupBox(this);
    m_folderDepth = new QSpinBox(m_ingestGroup);
    m_folderDepth->setObjectName(QStringLiteral("m_folderDepth"));
    m_folderDepth->setRange(0, MaximumFolderDepth);
    m_mxfFilesParsed = new CCustomComboBox(true, m_ingestGroup);
    m_mxfFilesParsed->setObjectName(QStringLiteral("m_mxfFilesParsed"));
    m_assetmapSubfoldersParsed = new CCustomComboBox(true, m_ingestGroup);
    m_assetmapSubfoldersParsed->setObjectName(QStringLiteral("m_assetmapSubfoldersParsed"));
    m_folderDepth->setMinimumWidth(ControlWidth);
    for (CCustomComboBox *combo : {m_mxfFilesParsed, m_assetmapSubfoldersParsed}) {
        combo->setFixedWidth(ControlWidth);
        // Index 0 is true and index 1 is false in both boxes; setWidgetText() renews the texts by
        // these positions.
        combo->addItem(CIngestOptionsSettings::boolToString(true));
        combo->addItem(CIngestOptionsSettings::boolToString(false));
    }
    m_folderDepthTitle = new QLabel(m_ingestGroup);
    m_mxfFilesTitle = new QLabel(m_ingestGroup);
    m_assetmapTitle = new QLabel(m_ingestGroup);

    auto *formHolder = new QWidget(m_ingestGroup);
    auto *form = new QFormLayout(formHolder);
    form->setContentsMargins(0, 0, 0, 0);
    form->addRow(m_folderDepthTitle, m_folderDepth);
    form->addRow(m_mxfFilesTitle, m_mxfFilesParsed);
    form->addRow(m_assetmapTitle, m_assetmapSubfoldersParsed);

    auto *layout = new QHBoxLayout(m_ingestGroup);
    layout->addStretch();
    layout->addWidget(formHolder);
    layout->addStretch();
    return m_ingestGroup;
}

void CSettingsWidget::setWidgetText()
{
    setSubpageTitle(tr("Settings"));
    m_languageGroup->setTitle(tr("Language settings"));
    m_instruction->setText(tr("Select new application language"));
    m_ingestGroup->setTitle(tr("Ingest settings"));
    m_folderDepthTitle->setText(tr("Maximum folder depth"));
    m_mxfFilesTitle->setText(tr("Are Mxf files parsed"));
    m_assetmapTitle->setText(tr("Are assetmap subfolders parsed"));
    m_unreadSettings->setText(tr("The settings file could not be read in full: the values shown may not be the stored ones"));

    // Comes first, as the controls below are filled from m_ingestOptions.
    getIngestSettings();
    // Showing what is stored writes nothing.
    const QSignalBlocker depthBlocker(m_folderDepth);
    const QSignalBlocker mxfBlocker(m_mxfFilesParsed);
    const QSignalBlocker assetmapBlocker(m_assetmapSubfoldersParsed);
    for (CCustomComboBox *combo : {m_mxfFilesParsed, m_assetmapSubfoldersParsed}) {
        // Renewed before the findText() calls below, which look for a text from the same function
        // and would miss an outdated item.
        combo->setItemText(0, CIngestOptionsSettings::boolToString(true));
        combo->setItemText(1, CIngestOptionsSettings::boolToString(false));
    }
    // The limit is applied while the value is still unsigned, so a huge one cannot turn negative
    // in the cast. A depth of 40 would show as 15, with m_ingestOptions left as it is until the
    // operator changes the box.
    m_folderDepth->setValue(int(qMin<quint32>(m_ingestOptions.getMaximumFolderDepth(), MaximumFolderDepth)));
    m_mxfFilesParsed->setCurrentIndex(
        m_mxfFilesParsed->findText(CIngestOptionsSettings::boolToString(m_ingestOptions.areMxfFilesParsed())));
    m_assetmapSubfoldersParsed->setCurrentIndex(m_assetmapSubfoldersParsed->findText(
        CIngestOptionsSettings::boolToString(m_ingestOptions.areAssetmapSubFoldersParsed())));
}

void CSettingsWidget::getIngestSettings()
{
    // Cleared so that no flag of an earlier reading outlives this one.
    m_ingestReading = {};
    // Where the file holds ingest options the page shows them as a scan
    // reads them.
    if (!CIngestOptionsSettings::readIngestOptions(m_ingestOptions, &m_ingestReading)) {
        // All three are set together, so the page shows one full set of defaults and no mix with
        // what an incomplete reading left behind.
        m_ingestOptions.setMaximumFolderDepth(DefaultFolderDepth);
        m_ingestOptions.setAreMxfFilesParsed(false);
        m_ingestOptions.setAreAssetmapSubFoldersParsed(false);
        // Written only to a file read whole that holds none of them yet:
        // never over what could not be read.
        if (m_ingestReading.noneStored()) {
            // No callback is given, so the page tells nothing if this fails. As long as the file
            // holds none of the options, the next reading asks for the write again.
            CBoundedWrite::saveSettings(this, QStringLiteral("the ingest settings"),
                                        CIngestOptionsSettings::ingestOptionsChange(m_ingestOptions));
        }
    }
    // Set after both outcomes of the reading, so the warning also goes away once the file can be
    // read again.
    m_unreadSettings->setVisible(m_ingestReading.anyUnreadable());
}

void CSettingsWidget::saveIngestOption(CIngestOptionsSettings::Option option)
{
    using Option = CIngestOptionsSettings::Option;
    switch (option) {
    case Option::MaximumFolderDepth:
        // The options object is updated first, because the change saved below is made from it;
        // {option} then limits that change to the one just touched.
        m_ingestOptions.setMaximumFolderDepth(quint32(m_folderDepth->value()));
        break;
    case Option::AreMxfFilesParsed:
        m_ingestOptions.setAreMxfFilesParsed(CIngestOptionsSettings::stringToBool(m_mxfFilesParsed->currentText()));
        break;
    case Option::AreAssetmapSubFoldersParsed:
        m_ingestOptions.setAreAssetmapSubFoldersParsed(
            CIngestOptionsSettings::stringToBool(m_assetmapSubfoldersParsed->currentText()));
        break;
    }
    // Off the GUI thread, after the saves asked for before: a disk that
    // does not answer holds neither the page nor a later change.
    CBoundedWrite::saveSettings(this, QStringLiteral("the ingest settings"),
                                CIngestOptionsSettings::ingestOptionsChange(m_ingestOptions, {option}),
                                [this, option](CBoundedWrite::Outcome outcome) {
                                    // The control and m_ingestOptions keep the operator's choice
                                    // after a failure, but the reading is not marked, so a warning
                                    // already shown stays. The next showing takes the values from
                                    // the file again.
                                    if (outcome != CBoundedWrite::Outcome::Written) {
                                        tellNotSaved(CSettingsSaveNotice::Setting::IngestSettings, outcome);
                                        return;
                                    }
                                    // What the operator chose is now what the file holds.
                                    m_ingestReading.stored.at(std::size_t(option))
                                        = CIngestOptionsSettings::Stored::Read;
                                    // Asked anew for all options: with two unreadable values,
                                    // saving one leaves the warning up, and saving the second
                                    // hides it.
                                    m_unreadSettings->setVisible(m_ingestReading.anyUnreadable());
                                });
}

void CSettingsWidget::showEvent(QShowEvent *event)
{
    // Needed for the first showing; later calls find the holder shown already and change nothing.
    m_languageButtonHolder->show();
    m_currentLanguage = CApplication::getApplicationLanguage();
    selectCurrentApplicationLanguage();
    // Runs before the base class handles the event, so the page already has its current texts and
    // values by then.
    setWidgetText();
    CSubpageWidget::showEvent(event);
}

void CSettingsWidget::selectCurrentApplicationLanguage()
{
    // i follows the map's order to find the matching button. Case is ignored, so "DE" selects the
    // button of "de"; a code not in the map changes no button.
    int i = 0;
    for (auto it = m_supportedLanguages.cbegin(); it != m_supportedLanguages.cend(); ++it, ++i) {
        if (it.value().compare(m_currentLanguage, Qt::CaseInsensitive) == 0)
            m_languageButtons.at(i)->setChecked(true);
    }
}

QString CSettingsWidget::getNewSelectedApplicationLanguage() const
{
    int i = 0;
    for (auto it = m_supportedLanguages.cbegin(); it != m_supportedLanguages.cend(); ++it, ++i) {
        if (m_languageButtons.at(i)->isChecked())
            return it.value();
    }
    // Reached when no button is checked, as can be the case while the language in use is not one
    // of the supported ones.
    return QString();
}

void CSettingsWidget::slotExecuteLanguageSettings(bool checked)
{
    if (!checked)
        return;
    const QString language = getNewSelectedApplicationLanguage();
    // Choosing the language already in use needs no restart, so no question is asked.
    if (language.compare(m_currentLanguage, Qt::CaseInsensitive) == 0)
        return;
    const QString yes = untranslated("Yes");
    CCustomMessageBox box(this);
    const QString answer = box.showMessageBox(
        untranslated("Restart to change language"),
        untranslated("You need to restart the application to change the language.<br> Do you want to restart now ?"),
        {yes, untranslated("Cancel")}, CustomMessageBox::Question);
    // Anything other than the Yes label counts as a refusal, and the click's selection is taken
    // back.
    if (answer.compare(yes, Qt::CaseInsensitive) != 0) {
        keepLanguageInUse();
        return;
    }
    // The new button stays selected while the receiver decides, but m_currentLanguage is
    // unchanged, which is what lets keepLanguageInUse() go back.
    emit signalRestartAsked(language);
}

void CSettingsWidget::keepLanguageInUse()
{
    // With an unknown language in use no button stays.
    for (QRadioButton *button : m_languageButtons) {
        // Qt does not let the checked button of an exclusive group be unchecked directly, so
        // exclusivity is lifted for the moment. Without this the refused choice would stay
        // selected whenever the language in use has no button.
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
    }
    selectCurrentApplicationLanguage();
}

void CSettingsWidget::settingsTakeLanguage(const QString &language, std::function<void(bool takes)> then)
{
    // The same change that restartIn() later saves for real, so the trial tests what will be
    // written. The lambda holds its own copy and does not depend on this call's locals.
    CSettingsStore::Change change;
    change.set.insert(QLatin1String(CUtil::LanguageKey), language);
    CBoundedWrite::run(
        this,
        {QStringLiteral("The trial of the language %1 in the settings file").arg(language), CSettingsStore::filePath(),
         QString(), QStringList()},
        [change](CWriteCallOff *) { return CSettingsStore::trySave(change); },
        [this, then](CBoundedWrite::Outcome outcome) {
            const bool takes = outcome == CBoundedWrite::Outcome::Written;
            // The notice and the old selection come before then(), so the caller continues with
            // the page already settled.
            if (!takes) {
                tellNotSaved(CSettingsSaveNotice::Setting::Language, outcome);
                keepLanguageInUse();
            }
            then(takes);
        });
}

void CSettingsWidget::restartIn(const QString &language, std::function<bool(bool saved)> goOn)
{
    // The restarted console reads its language from the settings file: one
    // that could not be written would come back in the old language.
    CSettingsStore::Change change;
    change.set.insert(QLatin1String(CUtil::LanguageKey), language);
    // language and goOn are captured by value, as the outcome is handled in a callback that must
    // not refer to this call's arguments.
    CBoundedWrite::saveSettings(
        this, QStringLiteral("the language %1").arg(language), change,
        [this, language, goOn](CBoundedWrite::Outcome outcome) {
            if (outcome != CBoundedWrite::Outcome::Written) {
                // The console stays in the language it runs in.
                tellNotSaved(CSettingsSaveNotice::Setting::Language, outcome);
                keepLanguageInUse();
                // The answer is ignored here: without a saved language there is no restart,
                // whatever goOn returns.
                goOn(false);
                return;
            }
            // The language is already in the file at this point. A refusal stops the restart but
            // does not undo the save, and m_currentLanguage keeps naming the language in use.
            if (!goOn(true))
                return;
            m_currentLanguage = language;
            // Set before the signal, so that whoever handles restart() already finds the flag when
            // it ends the application.
            CApplication::setRestartValue(true);
            emit restart();
        });
}
