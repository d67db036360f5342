#pragma once

#include "CIngestOptionsSettings.h"
#include "CParsingOptions.h"
#include "CSubpageWidget.h"

#include <QMap>
#include <QString>
#include <QVector>

#include <functional>

class CCustomComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QShowEvent;
class QSpinBox;

// Page 2, the Settings page: the console's own settings in its settings
// file. A new language is saved and takes effect by a restart; an ingest
// parsing option is written at every change, alone. When the file holds no
// ingest options the defaults are shown and written; when it could not be
// read (in full, or an option's value) a line says so, and nothing is
// written but what the operator changes.
class CSettingsWidget : public CSubpageWidget
{
    Q_OBJECT
public:
    // Made without parent at the first call; the destructor forgets it.
    static CSettingsWidget *instance();
    ~CSettingsWidget() override;

    // Whether a user is logged in; nothing on the page depends on it.
    void setUserLoggedInStatus(bool loggedIn) { m_userLoggedIn = loggedIn; }
    bool getUserLoggedInStatus() const { return m_userLoggedIn; }
    // Applies the translated texts and shows the saved ingest options.
    void setWidgetText();
    // Whether the settings file can take the language now, before a
    // restart asks about unsaved work: a restart that would come back in
    // the old language gives up nothing. The answer goes to then(takes);
    // when it cannot (or the disk does not answer within the bound of a
    // CBoundedWrite), it is told and the language in use is selected again.
    void settingsTakeLanguage(const QString &language, std::function<void(bool takes)> then);
    // Saves the language (within the bound of a CBoundedWrite) and, once
    // saved, asks for the restart (restart()) if goOn() still wants it. A
    // language not saved is told, and the language in use is selected
    // again; goOn is called in either case, once.
    void restartIn(const QString &language, std::function<bool(bool saved)> goOn);
    // The language in use is selected again.
    void keepLanguageInUse();

    static const int MaximumFolderDepth = 15;

signals:
    // Declared for the main window; the page never emits it.
    void signalApplicationLanguageSettingsChanged();
    // "Yes" to the restart in another language: whoever may let the
    // console start again answers with restartIn() or keepLanguageInUse().
    void signalRestartAsked(const QString &language);
    // After a new language was saved: the console starts again.
    void restart();
    // Declared for the top bar; never emitted.
    void signalLogout();

public slots:
    void slotExecuteLanguageSettings(bool checked);

protected:
    void showEvent(QShowEvent *event) override;

private:
    CSettingsWidget();
    void setSupportedLanguages();
    QWidget *createLanguageGroup();
    QWidget *createIngestGroup();
    void selectCurrentApplicationLanguage();
    QString getNewSelectedApplicationLanguage() const;
    void getIngestSettings();
    // Writes the option as its control shows it, within the bound of a
    // CBoundedWrite; one not written is told, and is not taken as stored.
    void saveIngestOption(CIngestOptionsSettings::Option option);

    QLabel *m_instruction = nullptr;
    // Shown while values on the page could not be read from the file.
    QLabel *m_unreadSettings = nullptr;
    CIngestOptionsSettings::Reading m_ingestReading;
    QVector<QRadioButton *> m_languageButtons;
    bool m_userLoggedIn = false;
    QMap<QString, QString> m_supportedLanguages;
    QString m_currentLanguage;
    QSpinBox *m_folderDepth = nullptr;
    CCustomComboBox *m_mxfFilesParsed = nullptr;
    CCustomComboBox *m_assetmapSubfoldersParsed = nullptr;
    CParsingOptions m_ingestOptions;
    QGroupBox *m_languageGroup = nullptr;
    // Holds the language buttons; hidden until the page is first shown.
    QWidget *m_languageButtonHolder = nullptr;
    QGroupBox *m_ingestGroup = nullptr;
    QLabel *m_folderDepthTitle = nullptr;
    QLabel *m_mxfFilesTitle = nullptr;
    QLabel *m_assetmapTitle = nullptr;

    static CSettingsWidget *m_instance;
};
