#pragma once

#include "CInputClip.h"
#include "CInputClipInformation.h"
#include "CLiveIpStreamingDetectionStatus.h"
#include "IAlternativeClipMediatorInterface.h"
#include "IAlternativeClipObserverInterface.h"
#include "TObserverRegistration.h"

#include <QStandardItemModel>
#include <QStringList>

#include <memory>

class CLiveIpStreamingDetectionSource;

// The shared model of the server's input clips (alternative content), one
// row per clip in the server's order, 6 columns: 0 the state image (the
// kind's colour, ItemRowRole), 1 ItemRowRole, 2 the title, 3 the content
// kind, 4 the title (the key of every look-up), 5 the duration in ms as a
// number (so that it sorts).
//
// The model is the alternative clip mediator's one observer on the console:
// it carries the list, add, delete and live IP detection requests and
// relays their answers as signals. One list request at a time; any list
// answer opens the gate again; a failed one keeps the list and the rows.
//
// An edit never loses the clip: the original is deleted, the edited clip is
// added only once that delete succeeded, and when the add fails the original
// is added back (signalEditNotSaved tells whether that worked).
class CAlternativeClipModel : public QStandardItemModel, public IAlternativeClipObserverInterface
{
    Q_OBJECT

public:
    enum Column {
        IconColumn = 0,
        HtmlColumn = 1,
        TitleColumn = 2,
        KindColumn = 3,
        KeyColumn = 4,
        DurationColumn = 5,
        ColumnCount = 6
    };

    explicit CAlternativeClipModel(QObject *parent = nullptr);
    ~CAlternativeClipModel() override;

    void getAlternativeClipList();
    // Whether the last list read succeeded (true before the first): the
    // rows are the server's, and the list takes adds, edits and deletes.
    bool listRead() const { return m_listRead; }
    // The request copies the clip.
    void addAlternativeClip(CInputClip *clip);
    // Replaces `original` by `edited` on the server (see above). Nothing
    // when an edit is already under way.
    void editAlternativeClip(const CInputClip &original, const CInputClip &edited);
    bool isEditPending() const { return m_edit != EditStage::None; }
    // The first held clip of exactly this title; false, out untouched, when
    // there is none or no list yet.
    bool getAlternativeClipById(QString title, CInputClip &clip) const;
    // The clip of the index's row; false for none.
    bool getAlternativeClip(const QModelIndex &index, CInputClip &clip) const;
    // Column 2 of the index's row: the title.
    QString getIdByIndex(const QModelIndex &index) const;
    // The held titles in list order.
    QStringList getTitleList() const;

    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    void notifyInputClipList(int result, CInputClipInformation *clips) override;
    void notifyDeleteInputClip(int result, QString title) override;
    void notifyAddInputClip(int result) override;
    void notifyStartLiveIpStreamingDetection(int result) override;
    void notifyGetLiveIpStreamingDetectionStatus(int result, CLiveIpStreamingDetectionStatus *status) override;

public slots:
    // Deletes the clip of the index's row by its title; an empty title sends
    // nothing.
    void deleleAlternativeClip(const QModelIndex &index);
    void startLiveIpStreamingDetection(CLiveIpStreamingDetectionSource *source);
    void getLiveIpStreamingDetectionStatus();
    void slotAlternativeClipList(int status, const CInputClipInformation &clips);

signals:
    void signalAlternativeClipList(int status, CInputClipInformation clips);
    void signalModelUpdated();
    // A list request failed (the code): the held clips and rows stay.
    void signalModelRefreshFailed(int status);
    void signalAddInputClip(int status);
    void signalDeleteInputClip(int status, QString title);
    void signalStartLiveIpStreamingDetection(int status);
    void signalGetLiveIpStreamingDetectionStatus(int status, CLiveIpStreamingDetectionStatus detection);
    // An edit failed after its delete: the original is back on the server
    // (true) or lost (false).
    void signalEditNotSaved(bool originalKept);

private slots:
    void slotEditDeleteAnswer(int status, const QString &title);
    void slotEditAddAnswer(int status);

private:
    enum class EditStage { None, Deleting, Adding, Restoring };

    IAlternativeClipMediatorInterface *mediator() const;
    void appendAlternativeClipItem(const CInputClip &clip);

    std::unique_ptr<CInputClipInformation> m_clips;
    bool m_requestAllowed = true;
    bool m_listRead = true;
    EditStage m_edit = EditStage::None;
    CInputClip m_editOriginal;
    CInputClip m_editResult;
    // Last member: the model leaves the mediator first.
    std::unique_ptr<TObserverRegistration<IAlternativeClipMediatorInterface, IAlternativeClipObserverInterface>>
        m_registration;
};
