#pragma once

#include "CParsingOptions.h"
#include "CSubpageWidget.h"

#include <QMap>
#include <QString>
#include <QVector>

class CCustomComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QShowEvent;
class QSpinBox;

// Page 2, the Settings page: the console's own settings in its settings
// file. A new language is saved and takes effect by a restart; the ingest
// parsing options are written at every change.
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

    static const int MaximumFolderDepth = 15;

signals:
    // Declared for the main window; the page never emits it.
    void signalApplicationLanguageSettingsChanged();
    // After a new language was saved: the console starts again.
    void restart();
    // Declared for the top bar; never emitted.
    void signalLogout();

public slots:
    void slotExecuteLanguageSettings(bool checked);
    void slotSaveIngestSettings();

protected:
    void showEvent(QShowEvent *event) override;

private:
    CSettingsWidget();
    void setSupportedLanguages();
    QWidget *createLanguageGroup();
    QWidget *createIngestGroup();
    void selectCurrentApplicationLanguage();
    // Checks the button of the language in use again.
    void restoreLanguageButtons();
    QString getNewSelectedApplicationLanguage() const;
    void getIngestSettings();

    QLabel *m_instruction = nullptr;
    QVector<QRadioButton *> m_languageButtons;
    bool m_userLoggedIn = false;
    QMap<QString, QString> m_supportedLanguages;
    QString m_currentLanguage;
    QSpinBox *m_folderDepth = nullptr;
    CCustomComboBox *m_mxfFilesParsed = nullptr;
    CCustomComboBox *m_assetmapSubfoldersParsed = nullptr;
    CParsingOptions m_ingestOptions;
    QGroupBox *m_languageGroup = nullptr;
    QGroupBox *m_ingestGroup = nullptr;
    QLabel *m_folderDepthTitle = nullptr;
    QLabel *m_mxfFilesTitle = nullptr;
    QLabel *m_assetmapTitle = nullptr;

    static CSettingsWidget *m_instance;
};
