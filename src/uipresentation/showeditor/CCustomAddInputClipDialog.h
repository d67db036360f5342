#pragma once

#include "CCustomDialog.h"

#include <QStringList>

#include <memory>

class CInputClip;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// The dialog that creates or edits an alternative-content input clip: its
// description (the clip's title, which must not repeat a title of
// setTitleList), its duration in seconds and its input type. exec() gives 1
// when accepted. A clip's other fields pass through unchanged.
class CCustomAddInputClipDialog : public CCustomDialog
{
    Q_OBJECT

public:
    CCustomAddInputClipDialog(QWidget *parent, bool editMode, bool durationRequired);

    // The titles already in use.
    void setTitleList(const QStringList &titles);
    void setInputClipInfo(CInputClip *clip);
    void getInputClipInfo(CInputClip &clip) const;

private slots:
    void slotAccept();
    void slotUpdateState();

private:
    QStringList m_titles;
    bool m_durationRequired = false;
    QLineEdit *m_descriptionEdit = nullptr;
    QSpinBox *m_durationSpin = nullptr;
    QComboBox *m_inputTypeCombo = nullptr;
    QLabel *m_errorLabel = nullptr;
    QPushButton *m_okButton = nullptr;
    std::unique_ptr<CInputClip> m_clip;
};
