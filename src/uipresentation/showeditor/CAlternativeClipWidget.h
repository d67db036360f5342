#pragma once

#include <QFrame>
#include <QModelIndex>

class CAlternativeClipHtmlDelegate;
class CAlternativeClipModel;
class CCustomComboBox;
class CCustomContextMenu;
class CCustomContextMenuAction;
class CCustomView;
class CInputClip;
class CListReadFailureBar;
class QLabel;
class QLineEdit;
class QPushButton;

// The alternative content tab of the show editor's browser: the server's
// input clips, sorted by title or duration and filtered by title, created,
// edited and deleted here (with the right on alternative content), shown in
// the property panel and put into the show being edited. While the list's
// last read failed it says so above the list, with Retry, and takes no add,
// edit or delete: a title taken on the server, or a clip changed there, is
// only known from a list read whole.
class CAlternativeClipWidget : public QFrame
{
    Q_OBJECT

public:
    explicit CAlternativeClipWidget(QWidget *parent = nullptr);

    void refreshModel();
    bool getInfo(QString title, CInputClip &clip) const;
    // Overrides the rights of "Add to playlist" in both directions.
    void enabledContextMenu(bool enabled);
    CCustomView *view() const { return m_view; }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }

signals:
    void signalAddAlternativeClipInPlaylist(CInputClip clip);
    void signalViewRefreshed();
    void signalViewRefreshFailed();
    void signalSetCurrentWidget(int pageIndex);

public slots:
    void slotShowContextMenu(QPoint pos, QModelIndex index);
    void slotAddInShowEditor();
    void slotModelUpdated();
    void slotShowProperties();
    void slotDeleteItem();
    void slotEditItem();
    void slotSortItems();
    void slotToggleSortOrder();
    void slotFilterItems();
    void slotFilterByNone();
    void slotFilterByTitle();
    void slotAddInputClip();
    void slotAddInputClipResponse(int status);
    void slotDeleteInputClipResponse(int status, QString title);
    void slotEditNotSaved(bool originalKept);
    // "Add" and the menu's changing entries need read-write on alternative
    // content.
    void slotApplyRights();

private:
    void setUpUI();
    void slotListReadResult(int status);
    void createContextMenu();

    CAlternativeClipHtmlDelegate *m_delegate = nullptr;
    CAlternativeClipModel *m_model = nullptr;
    CCustomView *m_view = nullptr;
    CListReadFailureBar *m_readFailureBar = nullptr;
    CCustomContextMenu *m_contextMenu = nullptr;
    CCustomContextMenuAction *m_propertiesAction = nullptr;
    CCustomContextMenuAction *m_editAction = nullptr;
    CCustomContextMenuAction *m_deleteAction = nullptr;
    CCustomContextMenuAction *m_addToPlaylistAction = nullptr;
    CCustomComboBox *m_sortCombo = nullptr;
    CCustomComboBox *m_filterCombo = nullptr;
    QLineEdit *m_filterEdit = nullptr;
    QWidget *m_clipCombosWidget = nullptr;
    QPushButton *m_sortingOrderButton = nullptr;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    QPushButton *m_addInputClipButton = nullptr;
    QLabel *m_sortByLabel = nullptr;
    QLabel *m_filterByLabel = nullptr;
    // Adds of the "Add" button whose answer has not come yet.
    int m_plainAddsPending = 0;
};
