#pragma once

#include "CCueInformation.h"
#include "CProjectorMacroInformation.h"
#include "IAutomationMediatorInterface.h"
#include "IAutomationObserverInterface.h"
#include "TObserverRegistration.h"

#include <QStandardItemModel>
#include <QStringList>

#include <memory>

class CCueInfo;

// The shared model of the server's automation cues, 6 columns: a header row
// per cue group (groups compared without case, the header built from the
// group's first cue) and a row per cue, in the server's order. Header: 1 the
// escaped group title (CategoryRowRole), 2 "", 3 and 4 the group title, 5
// "1"/"0" the opening cue's show-playlist availability. Cue: 0 its icon tag
// (grey, ItemRowRole), 1 ItemRowRole, 2 the title (the key), 3 the group
// title and "\n" (so a header sorts first), 4 the title, 5 "1"/"0".
//
// The model is the automation mediator's one observer on the console: it
// relays every cue-list answer (signalCueList) and every macro answer
// (signalMacroList), whoever asked, to the pages that need them.
class CCueModel : public QStandardItemModel, public IAutomationObserverInterface
{
    Q_OBJECT

public:
    enum Column {
        IconColumn = 0,
        HtmlColumn = 1,
        KeyColumn = 2,
        GroupSortColumn = 3,
        TitleSortColumn = 4,
        ForShowPlaylistColumn = 5,
        ColumnCount = 6
    };

    explicit CCueModel(QObject *parent = nullptr);
    ~CCueModel() override;

    // Asks for the cue list at every call.
    void getCueList();
    void getAllProjectorMacros();
    void getProjectorMacros();
    // The first held cue of exactly this title; false, out untouched, when
    // there is none or no list yet.
    bool getCueById(QString title, CCueInfo &cue) const;
    bool getCueByName(QString title, CCueInfo &cue) const;
    // Column 2 of the index's row: the cue title, "" on a header.
    QString getIdByIndex(const QModelIndex &index) const;
    // The result code of the last answer to the cue list: 0 while the list
    // held was read by the last one.
    int lastReadResult() const { return m_lastReadResult; }
    // The cue list of the last answer that read it; null before one did.
    const CCueInformation *heldCues() const { return m_cues.get(); }

    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    void notifyTriggerAutomation(int, QString) override { }
    void notifyCueList(int result, CCueInformation *cues) override;
    void notifyProjectorMacros(int result, CProjectorMacroInformation &macros) override;
    void notifyAllProjectorMacros(int result, CProjectorMacroInformation &macros) override;
    void notifyActivateProjectorMacro(int result) override;

signals:
    void signalCueList(int status, CCueInformation cues);
    void signalModelUpdated();
    // The cue list could not be read (before signalModelUpdated).
    void signalModelRefreshFailed(int status);
    void signalProjectorMacros(int status, CProjectorMacroInformation macros);
    void signalAllProjectorMacros(int status, CProjectorMacroInformation macros);
    void signalMacroList(int status, CProjectorMacroInformation macros);
    void signalActivateProjectorMacro(int status);

public slots:
    void slotCueList(int status, const CCueInformation &cues);
    void slotProjectorMacros(int status, const CProjectorMacroInformation &macros);
    void slotAllProjectorMacros(int status, const CProjectorMacroInformation &macros);
    void slotActivateProjectorMacro(int) { }

private:
    IAutomationMediatorInterface *mediator() const;
    void updateModel();
    void appendCategoryItem(const CCueInfo &cue);
    void appendCueItem(const CCueInfo &cue);

    std::unique_ptr<CCueInformation> m_cues;
    QStringList m_groupTitles;
    int m_lastReadResult = 0;
    // Last member: the model leaves the mediator first.
    std::unique_ptr<TObserverRegistration<IAutomationMediatorInterface, IAutomationObserverInterface>>
        m_registration;
};
