/*
 * Shows the alternative clips in a sortable, filterable list and carries the user's adds, edits
 * and deletes to the model. The model answers by signals: a read of the list ends in
 * slotModelUpdated or slotListReadResult, a successful add or delete starts a new read, and a
 * failed one is reported as a notification. The sort combo, the filter combo and m_sortOrder
 * together decide what the view shows, and they are applied again when the list or one of them
 * changes. Entries that change clips depend both on the user's right and on the model's
 * listRead(), so slotApplyRights runs after each read result.
 */
#include "CAlternativeClipWidget.h"

#include "CAlternativeClipHtmlDelegate.h"
#include "CAlternativeClipModel.h"
#include "CCredentialManager.h"
#include "CCustomAddInputClipDialog.h"
#include "CListReadFailureBar.h"
#include "CCustomComboBox.h"
#include "CCustomContextMenu.h"
#include "CCustomContextMenuAction.h"
#include "CCustomMessageBox.h"
#include "CCustomView.h"
#include "CInputClip.h"
#include "CModelFactory.h"
#include "CNotificationManager.h"
#include "CNotificationWidget.h"
#include "CPropertyWidget.h"
#include "ItemDataRoles.h"
#include "ResultCode.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Goes out with signalSetCurrentWidget as a page index, so it has to agree with the page order of
// whoever receives that signal.
constexpr int PropertyPage = 10;

bool mayChangeAlternativeContent()
{
    return CCredentialManager::getInstance()->IsAllowed(
        QStringLiteral("showEditor.AlternativeContent"), AccessLevel::ReadWrite);
}

} // namespace

CAlternativeClipWidget::CAlternativeClipWidget(QWidget *parent)
    : QFrame(parent)
{
    // Has to come first: it creates the menu, the model pointer and the Add button, which
    // createContextMenu and the slotApplyRights call at its end use without a null check.
    setUpUI();
    createContextMenu();
    // Connected after the slots of setUpUI. Qt runs slots in the order of their connection, so the
    // list is sorted and the buttons are up to date before signalViewRefreshed goes out.
    connect(m_model, &CAlternativeClipModel::signalModelUpdated, this, &CAlternativeClipWidget::signalViewRefreshed);
    connect(m_model, &CAlternativeClipModel::signalModelRefreshFailed, this,
            &CAlternativeClipWidget::signalViewRefreshFailed);
}

void CAlternativeClipWidget::setUpUI()
{
    m_sortCombo = new CCustomComboBox(true, this);
    m_sortCombo->addItem(tr("Title"), CAlternativeClipModel::KeyColumn);
    m_sortCombo->addItem(tr("Duration"), CAlternativeClipModel::DurationColumn);
    // Duration is the first sort key. The combo is not connected to slotSortItems yet, so this
    // choice triggers no sort of its own; slotModelUpdated reads it when the list arrives.
    m_sortCombo->setCurrentIndex(1);
    m_sortCombo->setObjectName(QStringLiteral("m_sortCombo"));
    m_sortingOrderButton = new QPushButton(this);
    m_sortingOrderButton->setObjectName(QStringLiteral("m_sortingOrderButton"));
    m_sortingOrderButton->setIcon(QIcon(QStringLiteral(":images/moveUp.svg")));
    m_sortingOrderButton->setIconSize(QSize(30, 30));
    m_filterCombo = new CCustomComboBox(true, this);
    // The item data is the column to filter by. For "None" it is -1, which slotFilterByNone hands
    // on to the view as the column.
    m_filterCombo->addItem(tr("None"), -1);
    m_filterCombo->addItem(tr("Title"), CAlternativeClipModel::KeyColumn);
    m_filterCombo->setCurrentIndex(0);
    m_filterCombo->setObjectName(QStringLiteral("m_filterCombo"));
    m_filterEdit = new QLineEdit(this);
    m_filterEdit->setObjectName(QStringLiteral("m_filterEdit"));
    m_filterEdit->hide();
    m_clipCombosWidget = new QWidget(this);
    m_clipCombosWidget->setObjectName(QStringLiteral("m_clipCombosWidget"));
    m_sortByLabel = new QLabel(tr("Sort by"), this);
    m_sortByLabel->setObjectName(QStringLiteral("m_sortByLabel"));
    m_sortByLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_filterByLabel = new QLabel(tr("Filter by"), this);
    m_filterByLabel->setObjectName(QStringLiteral("m_filterByLabel"));
    m_filterByLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    m_contextMenu = new CCustomContextMenu(this);
    m_model = CModelFactory::instance()->getAlternativeClipModel();
    connect(m_model, &CAlternativeClipModel::signalModelUpdated, this, &CAlternativeClipWidget::slotModelUpdated);

    m_view = new CCustomView(true, this, true);
    m_view->followListReads(m_model, &CAlternativeClipModel::signalModelRefreshFailed,
                            &CAlternativeClipModel::signalModelUpdated);
    m_view->setModel(m_model, false, true);
    // The columns from TitleColumn to the end are hidden; the delegate composes the visible cells
    // from the clip itself.
    for (int column = CAlternativeClipModel::TitleColumn; column < CAlternativeClipModel::ColumnCount; ++column)
        m_view->setColumnHidden(column, true);
    m_view->setColumnWidth(CAlternativeClipModel::IconColumn, 45);
    m_delegate = new CAlternativeClipHtmlDelegate(this);
    m_view->setItemDelegate(m_delegate);

    m_addInputClipButton = new QPushButton(tr("Add"), this);
    m_addInputClipButton->setObjectName(QStringLiteral("m_addInputClipButton"));

    auto *form = new QFormLayout(m_clipCombosWidget);
    form->setContentsMargins(0, 0, 0, 0);
    form->setLabelAlignment(Qt::AlignRight);
    auto *sortRow = new QHBoxLayout;
    sortRow->addWidget(m_sortCombo);
    sortRow->addWidget(m_sortingOrderButton);
    sortRow->addStretch();
    sortRow->addWidget(m_addInputClipButton);
    sortRow->addStretch();
    form->addRow(m_sortByLabel, sortRow);
    auto *filterRow = new QHBoxLayout;
    filterRow->addWidget(m_filterCombo);
    filterRow->addWidget(m_filterEdit);
    filterRow->addStretch();
    form->addRow(m_filterByLabel, filterRow);

    m_readFailureBar = new CListReadFailureBar(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_readFailureBar);
    layout->addWidget(m_view);
    layout->addWidget(m_clipCombosWidget);

    connect(m_view, &CCustomView::signalShowContextMenu, this, &CAlternativeClipWidget::slotShowContextMenu);
    // The combos and the edit are connected only after their first values are set, so building the
    // widget starts no sort or filter on a list that is still to be read.
    connect(m_sortCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &CAlternativeClipWidget::slotSortItems);
    connect(m_filterEdit, &QLineEdit::textChanged, this, &CAlternativeClipWidget::slotFilterByTitle);
    connect(m_filterCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &CAlternativeClipWidget::slotFilterItems);
    connect(m_sortingOrderButton, &QPushButton::clicked, this, &CAlternativeClipWidget::slotToggleSortOrder);
    connect(m_addInputClipButton, &QPushButton::clicked, this, &CAlternativeClipWidget::slotAddInputClip);
    connect(m_model, &CAlternativeClipModel::signalAddInputClip, this,
        &CAlternativeClipWidget::slotAddInputClipResponse);
    connect(m_model, &CAlternativeClipModel::signalDeleteInputClip, this,
        &CAlternativeClipWidget::slotDeleteInputClipResponse);
    connect(m_model, &CAlternativeClipModel::signalEditNotSaved, this, &CAlternativeClipWidget::slotEditNotSaved);
    connect(m_model, &CAlternativeClipModel::signalModelRefreshFailed, this,
        &CAlternativeClipWidget::slotListReadResult);
    // An update counts as a successful read, so it takes the same path as a failure but with
    // status 0, and the bar and the buttons change together.
    connect(m_model, &CAlternativeClipModel::signalModelUpdated, this, [this] { slotListReadResult(0); });
    connect(m_readFailureBar, &CListReadFailureBar::signalRetry, this, &CAlternativeClipWidget::refreshModel);
}

void CAlternativeClipWidget::slotListReadResult(int status)
{
    // listRead() is half of the condition in slotApplyRights, so each read result has to be
    // followed by a new look at the rights.
    m_readFailureBar->setReadResult(status);
    slotApplyRights();
}

void CAlternativeClipWidget::createContextMenu()
{
    // Makes one menu entry: the text is translated for the user, the object name stays the same in
    // each language, and the trigger goes straight to the given slot.
    const auto entry = [this](const QString &text, const char *name, void (CAlternativeClipWidget::*slot)()) {
        CCustomContextMenuAction *action = m_contextMenu->addContextMenuAction(text);
        action->setObjectName(QLatin1String(name));
        connect(action, &CCustomContextMenuAction::triggered, this, slot);
        return action;
    };
    m_propertiesAction
        = entry(tr("Properties"), "contextMenuActionProperties", &CAlternativeClipWidget::slotShowProperties);
    m_editAction = entry(tr("Edit"), "contextMenuActionEdit", &CAlternativeClipWidget::slotEditItem);
    m_deleteAction = entry(tr("Delete"), "contextMenuActionDelete", &CAlternativeClipWidget::slotDeleteItem);
    m_addToPlaylistAction = entry(
        tr("Add to playlist"), "contextMenuActionAddToPlaylist", &CAlternativeClipWidget::slotAddInShowEditor);
    slotApplyRights();
}

void CAlternativeClipWidget::slotApplyRights()
{
    // The right alone is enough to put a clip into a playlist, since that changes nothing on the
    // server. With the right but a failed read, "Add to playlist" stays enabled while Add, Edit
    // and Delete are disabled.
    const bool allowed = mayChangeAlternativeContent();
    const bool changes = allowed && m_model->listRead();
    m_addInputClipButton->setEnabled(changes);
    m_editAction->setEnabled(changes);
    m_deleteAction->setEnabled(changes);
    m_addToPlaylistAction->setEnabled(allowed);
}

void CAlternativeClipWidget::refreshModel()
{
    // Only starts the read. The result comes through the model's signals, so callers must not
    // expect the new list when this returns.
    m_model->getAlternativeClipList();
}

bool CAlternativeClipWidget::getInfo(QString title, CInputClip &clip) const
{
    return m_model->getAlternativeClipById(title, clip);
}

void CAlternativeClipWidget::enabledContextMenu(bool enabled)
{
    // Holds until slotApplyRights runs again, which happens after each read result and sets the
    // entry back to what the rights say.
    m_addToPlaylistAction->setEnabled(enabled);
}

void CAlternativeClipWidget::slotModelUpdated()
{
    // The order the sort combo and the order button show, whatever the
    // previous list's order was.
    m_view->slotSortTable(m_sortCombo->currentData().toInt(), m_sortOrder);
}

void CAlternativeClipWidget::slotShowContextMenu(QPoint pos, QModelIndex index)
{
    // No menu opens over empty space or over a group header, because its entries work on a
    // selected clip.
    if (!index.isValid() || index.data(CategoryRowRole).isValid())
        return;
    m_contextMenu->slotShowContextMenu(pos);
}

void CAlternativeClipWidget::slotAddInShowEditor()
{
    CInputClip clip;
    m_model->getAlternativeClipById(m_model->getIdByIndex(m_view->getSelectedIndex()), clip);
    emit signalAddAlternativeClipInPlaylist(clip);
}

void CAlternativeClipWidget::slotShowProperties()
{
    CInputClip clip;
    // Without a clip for the selection, the property panel and the current page stay as they are.
    if (!m_model->getAlternativeClip(m_view->getSelectedIndex(), clip))
        return;
    CPropertyWidget::instance()->showInputClipProperty(&clip);
    emit signalSetCurrentWidget(PropertyPage);
}

void CAlternativeClipWidget::slotDeleteItem()
{
    // Asked here as well as in slotApplyRights, because the slot is public and can be called
    // without going through the disabled menu entry.
    if (!m_model->listRead())
        return;
    CCustomMessageBox box(this);
    const QString yes = tr("Yes");
    const QString pressed = box.showMessageBox(tr("Delete confirmation"),
        tr("Do you want to delete this alternative clip?"), {yes, tr("No")}, CustomMessageBox::Question);
    // The index is fetched after the box has closed, so it belongs to the list as it stands then.
    // The answer is recognised by its button text, which is why the same translated string is
    // offered and compared.
    const QModelIndex current = m_view->getSelectedIndex();
    if (current.isValid() && pressed == yes)
        m_model->deleleAlternativeClip(current);
}

void CAlternativeClipWidget::slotEditItem()
{
    CInputClip original;
    if (!m_model->listRead() || !m_model->getAlternativeClip(m_view->getSelectedIndex(), original))
        return;
    // The last argument is false, so the dialog accepts a duration of zero, as it does for a new
    // clip.
    CCustomAddInputClipDialog dialog(this, true, false);
    dialog.setInputClipInfo(&original);
    // Any title but the clip's own is taken: a rename onto another clip
    // would replace that clip on the server.
    QStringList others = m_model->getTitleList();
    // With the titles A and B, editing A leaves only B as taken: keeping the title A passes the
    // dialog's check, a change to B is refused.
    others.removeOne(original.getTitle());
    dialog.setTitleList(others);
    if (dialog.exec() != QDialog::Accepted)
        return;
    CInputClip edited;
    dialog.getInputClipInfo(edited);
    // The model gets both versions, as it has to identify the old clip and be able to keep or
    // restore it when the new one is not saved; slotEditNotSaved then tells which happened.
    m_model->editAlternativeClip(original, edited);
}

void CAlternativeClipWidget::slotAddInputClip()
{
    // The titles taken are those of a list read whole.
    if (!m_model->listRead())
        return;
    CCustomAddInputClipDialog dialog(this, false, false);
    dialog.setTitleList(m_model->getTitleList());
    if (dialog.exec() != QDialog::Accepted)
        return;
    CInputClip clip;
    dialog.getInputClipInfo(clip);
    // Counted before the request goes out, so that the answer finds it even if it came during the
    // call. A cancelled dialog has returned above and leaves the count alone.
    ++m_plainAddsPending;
    m_model->addAlternativeClip(&clip);
}

void CAlternativeClipWidget::slotAddInputClipResponse(int status)
{
    // Answers come in the order of the requests; one that no plain add is
    // waiting for belongs to an edit, whose failure is told as "edit not
    // saved" once the original clip is back (or could not be restored).
    const bool plainAdd = m_plainAddsPending > 0;
    // With one plain add sent and an edit after it, the first answer takes the count from 1 to 0
    // and is the add's; the second finds 0 and is the edit's.
    if (plainAdd)
        --m_plainAddsPending;
    if (status != ResultCode::Success) {
        if (plainAdd)
            CNotificationManager::instance()->showRequestFailure(status);
        return;
    }
    // The new clip is not inserted locally: the list is read again from the server, and the sort
    // follows in slotModelUpdated.
    refreshModel();
}

void CAlternativeClipWidget::slotDeleteInputClipResponse(int status, QString)
{
    if (status != ResultCode::Success) {
        CNotificationManager::instance()->showRequestFailure(status);
        return;
    }
    // As after an add, the row disappears with the new read and is not removed here.
    refreshModel();
}

void CAlternativeClipWidget::slotEditNotSaved(bool originalKept)
{
    const QString description = originalKept
        ? tr("alternative content - edit not saved - original clip kept")
        : tr("alternative content - edit not saved - original clip not restored");
    // The text is split at its first dash: "alternative content - edit not saved - original clip
    // kept" gives the title "alternative content" and the text "edit not saved - original clip
    // kept". A translation without a dash becomes the title as a whole, with an empty text.
    const int dash = int(description.indexOf(QLatin1Char('-')));
    const QString title = dash < 0 ? description : description.left(dash).trimmed();
    const QString text = dash < 0 ? QString() : description.mid(dash + 1).trimmed();
    // A kept original means only the edit is lost, hence a warning; a clip that could not be
    // restored is an error.
    CNotificationManager::instance()->showNotification(
        title, text, false, originalKept ? ErrorSeverityLevel::Warning : ErrorSeverityLevel::Error);
    // Read again after the failure too, so that the list shows what the server holds now.
    refreshModel();
}

void CAlternativeClipWidget::slotSortItems()
{
    const int column = m_sortCombo->currentData().toInt();
    m_view->slotSortTable(column, m_sortOrder);
    // The filter is applied again after the sort. With the title filter chosen this also moves the
    // focus into the filter edit.
    if (column == CAlternativeClipModel::KeyColumn || column == CAlternativeClipModel::DurationColumn)
        slotFilterItems();
}

void CAlternativeClipWidget::slotToggleSortOrder()
{
    // The order and the arrow icon have to change together, since m_sortOrder is what each later
    // sort and filter passes to the view; slotSortItems then applies it.
    if (m_sortOrder == Qt::DescendingOrder) {
        m_sortOrder = Qt::AscendingOrder;
        m_sortingOrderButton->setIcon(QIcon(QStringLiteral(":images/moveUp.svg")));
    } else {
        m_sortOrder = Qt::DescendingOrder;
        m_sortingOrderButton->setIcon(QIcon(QStringLiteral(":images/moveDown.svg")));
    }
    slotSortItems();
}

void CAlternativeClipWidget::slotFilterItems()
{
    // Set before filtering, so that a filter that leaves no rows already has its own text. Without
    // a filter the text goes back to the one for an empty list.
    m_view->setEmptyTableText(tr("Applied filter did not return any clip"));
    // By index, not by the translated text.
    const bool byTitle = m_filterCombo->currentData().toInt() == CAlternativeClipModel::KeyColumn;
    m_filterEdit->setVisible(byTitle);
    if (byTitle) {
        // Focus and selection let the user type over the previous pattern at once; the filter
        // still runs first with the text already there.
        m_filterEdit->setFocus();
        m_filterEdit->selectAll();
        slotFilterByTitle();
    } else {
        slotFilterByNone();
        m_view->setEmptyTableText(tr("No alternative clips available"));
    }
}

void CAlternativeClipWidget::slotFilterByNone()
{
    // A hidden view is not filtered, and the label keeps its state as well.
    if (!m_view->isVisible())
        return;
    m_view->slotFilterTable(m_filterCombo->currentData().toInt(), QString(), m_sortOrder);
    m_filterByLabel->setEnabled(true);
}

void CAlternativeClipWidget::slotFilterByTitle()
{
    if (!m_view->isVisible())
        return;
    // The text is a wildcard pattern, so * stands for any run of characters and ? for a single
    // one. This runs at each change of the edit.
    m_view->slotFilterTable(
        m_filterCombo->currentData().toInt(), m_filterEdit->text(), m_sortOrder, PatternSyntax::Wildcard);
    // The label is greyed while the title filter is in force and enabled again by
    // slotFilterByNone.
    m_filterByLabel->setEnabled(false);
}
