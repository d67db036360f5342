/*
 * Joins the two halves of the show editor page: the browser's lists on the left, the playlist with
 * its duration row on the right. Requests to add or edit travel by signal from the browser
 * straight to the playlist editor, while page changes, the duration and the select-all button pass
 * through this frame. Entering the page refreshes the lists and the playlist's tool box; main
 * status updates are handed on to the browser. Rights changes and the open-in-player state go to
 * both halves.
 */
#include "CShowEditorWidget.h"

#include "CCustomCplItemModel.h"
#include "CPlayListEditorWidget.h"
#include "CShowBrowserCplWidget.h"
#include "CShowBrowserWidget.h"
#include "CUtil.h"
#include "PageIndexes.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace smsConstants;

namespace {
// The composition sort entry that groups the rows by content kind.
constexpr int GroupedSort = 7;
} // namespace

CShowEditorWidget::CShowEditorWidget(QWidget *parent)
    : QFrame(parent)
{
    m_playListEditorWidget = new CPlayListEditorWidget(this);
    m_playListEditorWidget->setObjectName(QStringLiteral("m_playListEditorWidget"));
    m_showBrowserWidget = new CShowBrowserWidget(this);
    m_showBrowserWidget->setObjectName(QStringLiteral("m_showBrowserWidget"));

    m_lblShowDuration = new QLabel(tr("Show duration"), this);
    m_lblShowDuration->setObjectName(QStringLiteral("m_lblShowDuration"));
    m_lblShowDurationValue = new QLabel(CUtil::millSecondsToTimeFormat(0), this);
    m_lblShowDurationValue->setObjectName(QStringLiteral("m_lblShowDurationValue"));
    m_selectAllButton = new QPushButton(this);
    m_selectAllButton->setObjectName(QStringLiteral("m_selectAllButton"));
    m_selectAllButton->setCheckable(true);
    m_selectAllButton->setFocusPolicy(Qt::NoFocus);
    m_selectAllButton->hide();

    auto *durationRow = new QHBoxLayout;
    durationRow->addWidget(m_selectAllButton);
    durationRow->addStretch();
    durationRow->addWidget(m_lblShowDuration);
    durationRow->addSpacing(5);
    durationRow->addWidget(m_lblShowDurationValue);
    auto *playlistColumn = new QVBoxLayout;
    playlistColumn->addWidget(m_playListEditorWidget, 1);
    playlistColumn->addLayout(durationRow);
    auto *layout = new QHBoxLayout(this);
    // Equal stretch factors share the width evenly between the browser and the playlist column, as
    // far as their minimum sizes allow.
    layout->addWidget(m_showBrowserWidget, 1);
    layout->addLayout(playlistColumn, 1);

    connect(m_showBrowserWidget, &CShowBrowserWidget::signalSetCurrentWidget, this,
            &CShowEditorWidget::signalSetCurrentWidget);
    connect(m_showBrowserWidget, &CShowBrowserWidget::signalItemSelect, this, &CShowEditorWidget::signalItemSelect);
    connect(m_playListEditorWidget, &CPlayListEditorWidget::signalSetCurrentWidget, this,
            &CShowEditorWidget::signalSetCurrentWidget);

    connect(m_showBrowserWidget, &CShowBrowserWidget::signalAddShowInPlaylist, m_playListEditorWidget,
            &CPlayListEditorWidget::slotAddShowInPlaylist);
    connect(m_showBrowserWidget, &CShowBrowserWidget::signalEditShowInPlaylist, m_playListEditorWidget,
            &CPlayListEditorWidget::slotEditShowInPlaylist);
    connect(m_showBrowserWidget, &CShowBrowserWidget::signalAddCplInPlaylist, m_playListEditorWidget,
            &CPlayListEditorWidget::slotAddCplInPlaylist);
    connect(m_showBrowserWidget, &CShowBrowserWidget::signalAddCueInPlaylist, m_playListEditorWidget,
            &CPlayListEditorWidget::slotAddCueInPlaylist);
    connect(m_showBrowserWidget, &CShowBrowserWidget::signalAddSpecialClipInPlaylist, m_playListEditorWidget,
            &CPlayListEditorWidget::slotAddSpecialClipInPlaylist);
    connect(m_showBrowserWidget, &CShowBrowserWidget::signalAddInputClipInPlaylist, m_playListEditorWidget,
            &CPlayListEditorWidget::slotAddInputClipInPlaylist);
    // The one link from the playlist back to the browser: it switches the context menus of the
    // lists off and on.
    connect(m_playListEditorWidget, &CPlayListEditorWidget::signalEnableContextMenu, m_showBrowserWidget,
            &CShowBrowserWidget::slotEnableContextMenu);
    connect(m_playListEditorWidget, &CPlayListEditorWidget::signalShowDuration, this,
            &CShowEditorWidget::slotShowDuration);
    connect(m_playListEditorWidget, &CPlayListEditorWidget::signalShowSelectAll, this,
            &CShowEditorWidget::slotShowSelectAll);
    // clicked carries the new checked state and, unlike toggled, is not emitted by setChecked(),
    // so unchecking the button in code does not call slotSelectAll.
    connect(m_selectAllButton, &QPushButton::clicked, this, &CShowEditorWidget::slotSelectAll);
}

void CShowEditorWidget::mainStatusUpdateNotification()
{
    m_showBrowserWidget->mainStatusUpdateNotification();
}

void CShowEditorWidget::setSeenChangeTimes(const CListChangeTimes &times)
{
    m_showBrowserWidget->setSeenChangeTimes(times);
}

bool CShowEditorWidget::isShowTitleAvailable(const QString &title) const
{
    return m_showBrowserWidget->isShowTitleAvailable(title);
}

void CShowEditorWidget::slotUpdateConnections(int index)
{
    // Dropped on every page change, before the test below, so that at most one connection exists.
    // Without this, entering the page twice would run the slot twice for each signal.
    QObject::disconnect(m_formatsConnection);
    if (index != show_editor_widget_index)
        return;
    CShowBrowserCplWidget *cpls = m_showBrowserWidget->getCplListWidget();
    CCustomCplItemModel *model = cpls->getCplModel();
    // Grouping follows the sort entry chosen at the moment the page is entered: 7 turns it on,
    // another value turns it off.
    model->setItemsInGroups(cpls->getSortId() == GroupedSort);
    m_formatsConnection
        = connect(model, &CCustomCplItemModel::signalNewFormatsArrived, cpls, &CCplWidget::slotUpdateClipFormatsCombo);
}

void CShowEditorWidget::slotManageShowEditorShowHideActions(int secondLastIndex, int lastIndex, int currentIndex)
{
    if (currentIndex != show_editor_widget_index)
        return;
    // A detour to the property page keeps the lists as they are: editor, property, editor returns
    // here, while editor, another page, editor goes on to the full refresh.
    if (lastIndex == property_widget_index && secondLastIndex == show_editor_widget_index)
        return;
    m_showBrowserWidget->refreshAllModels();
    m_playListEditorWidget->refreshToolBoxWidgets();
}

void CShowEditorWidget::slotShowDuration(qint64 durationMs)
{
    // A negative duration is shown as zero. Without the clamp the cast to unsigned would turn -1
    // into 18446744073709551615.
    m_lblShowDurationValue->setText(CUtil::millSecondsToTimeFormat(quint64(qMax<qint64>(durationMs, 0))));
}

void CShowEditorWidget::slotSelectAll(bool selectAll)
{
    m_playListEditorWidget->slotSelectAll(selectAll);
}

void CShowEditorWidget::slotShowSelectAll(bool show)
{
    // Unchecked both when shown and when hidden, so the button does not reappear with an old check
    // mark.
    m_selectAllButton->setChecked(false);
    m_selectAllButton->setVisible(show);
}

void CShowEditorWidget::slotSelectionMode(bool state)
{
    m_showBrowserWidget->setOpenInPlayerActionState(state);
    m_playListEditorWidget->setOpenInPlayerActionState(state);
}

void CShowEditorWidget::slotUserRightsChanged()
{
    m_showBrowserWidget->slotApplyRights();
    m_playListEditorWidget->applyUserRights();
}

// Touches the button only; the playlist's selection is not told.
void CShowEditorWidget::resetSelectAll()
{
    m_selectAllButton->setChecked(false);
}

// Works the other way round from resetSelectAll: the button stays as it is and its state is sent
// to the playlist again, as a click would do.
void CShowEditorWidget::restoreSelectAllState()
{
    slotSelectAll(m_selectAllButton->isChecked());
}
