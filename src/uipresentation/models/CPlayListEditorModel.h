#pragma once

#include "CClipItem.h"
#include "CCueItem.h"
#include "CShowDetailedInformation.h"
#include "CShowInfo.h"
#include "IShowObserverInterface.h"

#include <QModelIndex>
#include <QPersistentModelIndex>
#include <QQueue>
#include <QStandardItemModel>

#include <functional>

class CCustomMimeData;
class IShowMediatorInterface;
class QWidget;

// The playlist of the show being composed: a tree of clips (top-level rows)
// and the automation cues placed in them (child rows of the clip's column-0
// item), kept in step with one CShowDetailedInformation that is finally sent
// to the server. Top-level row 0 is a sentinel: an empty clip stored under
// key 0 that is never dragged, ticked or preceded. The clip at top-level row
// r is the clip stored under key r of the show; cue row i of a clip shows its
// cue i in offset order.
//
// Four columns on clip and cue rows: 0 check cell, 1 main cell (the roles the
// row delegate reads), 2 id (an input clip's title), 3 clip type number (0 on
// cue rows). GUI thread only; the show observer callbacks copy and re-emit.
// The model observes the show mediator only while requests of its own are
// unanswered.
class CPlayListEditorModel : public QStandardItemModel, public IShowObserverInterface
{
    Q_OBJECT

public:
    enum Column { CheckColumn = 0, MainColumn = 1, IdColumn = 2, ClipTypeColumn = 3, ColumnCount = 4 };

    explicit CPlayListEditorModel(QWidget *parent = nullptr);
    ~CPlayListEditorModel() override;

    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    bool dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
        const QModelIndex &parent) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    void notifyShowList(int, CShowInformation *) override { }
    void notifyShow(int result, const CShowDetailedInformation *show) override;
    void notifyShowDelete(int, QString) override { }
    void notifyAddShow(int result) override;
    void notifyExportShow(int, QString) override { }
    void notifySelectedShow(int, const CShowDetailedInformation *) override { }
    void notifyShowGetDelError(int, QMap<QString, QVector<unsigned int>>) override { }

    // Construction and reset.
    void addSentinelItem();
    // Removes every row and deletes the show; createNewPlayList must follow.
    void purgePlayList();
    void createNewPlayList();

    // Inserts a clip after the target's clip (at the end for an invalid
    // target); returns its row, -1 when nothing was inserted. The caller
    // refreshes the time line.
    int addPlayListItem(CClipItem &clip, QModelIndex target);
    int addPlayListItemWithCues(CClipItem &clip, QModelIndex target);
    // Inserts a cue into the target's clip; false (outs untouched) when
    // refused: only the sentinel exists, the target is the sentinel, or the
    // offset question was declined.
    bool addPlayListItem(CCueItem &cue, QModelIndex target, int &cuePosition, int &clipRow, bool askOffset);
    void changeInputClip(CClipItem &clip, QModelIndex index);

    void removeClip(QModelIndex index);
    void removeCue(QModelIndex clipIndex, int cueRow);
    void setClipItemDuration(int row, unsigned long durationInMilliSeconds);
    void setClipItemKind(int row, QString kind);
    void renameSpecialClip(int row, QString title);
    void changeSpecialClipStereoscopicOutputMode(int row, QString mode);
    void setCueOffsetInMilliSeconds(int clipRow, int cueRow, unsigned long offsetInMilliSeconds);

    void handleClipItemDrop(CCustomMimeData *payload, const QModelIndex &target, bool isChecked);
    int handleCueItemDrop(CCustomMimeData *payload, const QModelIndex &target, bool isChecked);
    void handleShowInfoDrop(CCustomMimeData *payload, const QModelIndex &target);
    void handleCueInfoDrop(CCustomMimeData *payload, const QModelIndex &target);
    void handleCplInfoDrop(CCustomMimeData *payload, const QModelIndex &target);
    void handleSpecialClipInfoDrop(CCustomMimeData *payload, const QModelIndex &target);
    void handleInputClipInfoDrop(CCustomMimeData *payload, const QModelIndex &target);

    bool getClipItemByIndex(int row, CClipItem &clip) const;
    bool getCueItemByIndex(int clipRow, int cueRow, CCueItem &cue) const;
    int getCueCountForClip(int row) const;
    int getClipCount() const;
    int getPlaceholderCount() const;
    // The edited show (null only between purgePlayList and createNewPlayList).
    const CShowDetailedInformation *show() const { return m_show; }

    void refreshTimeLine();
    void updateClipHTML(int firstRow, int rowsLeftOut);
    void setCheckedOption(bool checked) { m_checkedOption = checked; }
    // The expected show duration of the listed cue of the same title, 0 when
    // the cue list does not hold it.
    void updateCueDurationFromCueModel(CCueItem &cue);

    // Server load and save.
    void getShow(QString id);
    void setShowDroppedInsidePlaylist(bool inside, QModelIndex target);
    void setAbortShowAdd(bool abort) { m_abortShowAdd = abort; }
    // Opens a show that was never saved in place of the playlist (a show
    // kept at an earlier session), marked modified, under its id;
    // readContent is the content key (CShowContentKey::digestOf) of the
    // server's copy the show was read from, empty when unknown.
    void openUnsavedShow(const CShowDetailedInformation &show, const QString &readContent = QString());
    // Sends the edited show under the title; under the given id, or a new
    // one when it is empty. False when nothing could be sent.
    bool addShow(QString title, QString id = QString());
    // The id the playlist was loaded under or last accepted by the server
    // under; empty for a new one.
    QString getKeptShowId() const { return m_keptShowId; }
    // The content key of the show that id names as this console read it
    // from the server or had it accepted; empty when unknown.
    QString readContentKey() const { return m_readContent; }
    // Whether a save under that id replaces the show this playlist was read
    // from (loaded, or last accepted by the server): another console may
    // have changed it on the server since.
    bool replacesShowRead(const QString &id) const;
    // Reads the server's copy of the show; the answer comes as
    // signalServerCopyRead.
    void readServerCopy(const QString &id);
    // The server's copy replaces the playlist, as a show opened for editing.
    void takeServerCopy(const CShowDetailedInformation &show);
    // Grows whenever a new or fetched show replaces the playlist, so that a
    // late answer can tell whether it still concerns the playlist shown.
    quint64 playlistGeneration() const { return m_playlistGeneration; }
    bool isAutomationHidden() const { return m_isAutomationHidden; }

public slots:
    void slotHideAutomation();
    void slotShowAutomation();
    void slotShowDetailedInformation(int status, const CShowDetailedInformation &show);
    void slotAddShowNotify(int status);

signals:
    void signalDataModified(bool status);
    void signalClipCountModified();
    void signalShowDuration(qint64 showDuration);
    void signalOpenCueOffsetDialog(CCueItem &info, bool &isOk, ulong clipDurationInMilliSeconds,
        ulong clipDurationInFrames, int clipType);
    void signalExpandClip(QModelIndex clipIndex);
    void signalNewInputClipAdded(int rowNo);
    void signalShowDrop(CShowInfo show, bool inside);
    void signalShowDetailedInformation(int status, CShowDetailedInformation show);
    void signalShowAddedToPlayList(int status);
    void signalHideProgressIndicator();
    void signalClearPlaylist();
    void signalShowDroppedOnTab(QString title);
    void signalAddShowNotify(int status);
    void signalAddShowSuccessful();
    // The server refused a saved show, or it could not be reached (1).
    void signalAddShowFailed(int status);
    void signalExpandViewItems();
    // The server's copy asked for by readServerCopy, and whether it holds
    // what this playlist was read from (false when it could not be read).
    void signalServerCopyRead(int status, CShowDetailedInformation show, bool unchanged);
    // The show asked for to replace the playlist could not be read (the
    // result code of its read): the playlist was emptied, as a new one.
    void signalShowOpenFailed(int status);

private:
    int addCpl(CClipItem &clip, const QModelIndex &target);
    int addSpecialClip(CClipItem &clip, const QModelIndex &target);
    int addInputClip(CClipItem &clip, const QModelIndex &target);
    int storeClipInDataStore(CClipItem &clip, const QModelIndex &target, int row);
    bool replacePlaceHolder(const QModelIndex &placeholder, int cplRow);
    void addCue(CCueItem &cue, const QModelIndex &target, int &cuePosition, int &clipRow);
    QList<QStandardItem *> createItemForClip(const CClipItem &clip);
    QList<QStandardItem *> createItemForInputClip(const CClipItem &clip);
    QList<QStandardItem *> createItemForCue(CCueItem &cue, int clipRow);
    QList<QStandardItem *> createStandardItems(const QString &title, const QString &id, int clipType,
        quint32 timeLine, const QString &kind, int cueCount, int validity, bool dynamicInsertion, int error);
    int getInsertionRowIndex(int row) const { return row + 1; }
    // The top-level row of the target's clip; the last row for an invalid target.
    int clipRowOf(const QModelIndex &target) const;
    ItemValidity cplValidity(const CClipItem &clip) const;
    // The error of the listed alternative-content input of that title; false
    // when the list does not hold it.
    bool findAlternativeClipError(const QString &title, qint32 &error) const;
    // Inserts the show's clips, each by insert, as one change: the views
    // and the page hear of the clip count, the modification and the rows
    // to expand once at the end, not once per row and cue (each of which
    // has them go over the whole playlist).
    void insertAsOneBatch(const CShowDetailedInformation &show, const std::function<void(CClipItem &)> &insert);
    void insertFetchedShow(const CShowDetailedInformation &show);
    // Whose content key the playlist takes: the show's own (a show read
    // from the server), or one kept with it (set by the caller).
    enum class ReadContent { OfTheShow, Kept };
    void replaceByFetchedShow(const CShowDetailedInformation &show, ReadContent readContent = ReadContent::OfTheShow);
    void refreshAfterFetch();
    // A show asked for in place of the playlist could not be read: the
    // playlist no longer stands for the show before it.
    void dropPlaylistForUnreadShow(int status);
    void clipItemMimeData(CCustomMimeData *payload, QModelIndex index) const;
    void cueItemMimeData(CCustomMimeData *payload, QModelIndex index) const;
    void observeShowMediator();
    void answerArrived();
    IShowMediatorInterface *mediator() const;

    CShowDetailedInformation *m_show = nullptr;
    bool m_isShowDroppedInsidePlaylist = false;
    // Persistent: the playlist may change while the show is fetched.
    QPersistentModelIndex m_dropIndex;
    bool m_isPlaceholderReplaced = false;
    bool m_isAutomationHidden = false;
    bool m_abortShowAdd = false;
    int m_pendingRequestCount = 0;
    bool m_checkedOption = false;
    // Clips of a fetched show or re-inserted edits go in without replacing a
    // placeholder.
    bool m_keepPlaceholders = false;
    // Rows go in as one batch (insertAsOneBatch): no signal per row.
    bool m_batch = false;
    QString m_keptShowId;
    quint64 m_playlistGeneration = 0;
    // The ids of the shows sent and not yet answered, with the playlist
    // generation they were sent from; answers come in the order sent.
    struct PendingSave
    {
        QString id;
        quint64 playlistGeneration = 0;
        // The content key of what was sent (CShowContentKey::digestOf).
        QString content;
    };
    QQueue<PendingSave> m_pendingSaves;
    // The content key (CShowContentKey::digestOf) of the show m_keptShowId
    // names, as this console read it from the server or had it accepted;
    // empty when unknown.
    QString m_readContent;
    // What each show request waits for, in the order sent.
    enum class ShowRead { Load, ServerCopy };
    QQueue<ShowRead> m_showReads;
    // The mediator the model registered with while requests are pending.
    IShowMediatorInterface *m_observedMediator = nullptr;
};
