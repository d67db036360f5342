#pragma once

#include "CCustomComboBox.h"
#include "CCustomContextMenuAction.h"
#include "CCustomFilterProxyModel.h"
#include "CCustomShowItemModel.h"
#include "CCustomView.h"
#include "CShowWidget.h"

#include <QLineEdit>
#include <QPushButton>

// A show list as one page shows it, made from a look: a struct that tells
// whether the view offers the drag button (DragButton), the row delegate
// (Delegate), whether shows with placeholder clips are left out
// (HidesPlaceholderShows), the arrangement of the controls (Layout),
// whether the list has the select-all button (SelectAll) and exports
// (Exports), the group every guarded entry needs (Group, null: none) and
// per menu entry its own read-write group: null hides the entry. "Export
// show" needs no right.
template <typename Look>
class TShowListVariant : public CShowWidget
{
public:
    explicit TShowListVariant(QWidget *parent = nullptr)
        : CShowWidget(parent)
    {
        if constexpr (Look::SelectAll)
            createSelectAllButton();
        m_rightsGroup = QLatin1String(Look::Group ? Look::Group : "");
        m_openInPlayerGroup = QLatin1String(Look::OpenInPlayer ? Look::OpenInPlayer : "");
        createView(Look::DragButton);
        setDelegate(new typename Look::Delegate(this));
        layOutControls(Look::Layout, {m_filterEdit, m_validityCombo, m_immersiveCombo});
        hideUnless(m_deleteAction, Look::Delete);
        hideUnless(m_editAction, Look::Edit);
        hideUnless(m_openInPlayerAction, Look::OpenInPlayer);
        hideUnless(m_addToPlaylistAction, Look::AddToPlaylist);
        hideUnless(m_addToScheduleAction, Look::AddToSchedule);
        m_exportShowAction->setVisible(Look::Exports);
        slotApplyRights();
        if constexpr (Look::SelectAll) {
            showSelectAll(false);
            connect(m_selectAllButton, &QPushButton::clicked, this, &CShowWidget::slotSelectAll);
        }
        connect(m_model, &CCustomShowItemModel::signalModelRefreshed, this, &CShowWidget::signalViewRefreshed);
        if constexpr (Look::Exports)
            connect(m_model, &CCustomShowItemModel::signalShowExported, this, &CShowWidget::slotShowExported);
    }

    void setModel() override
    {
        if constexpr (!Look::HidesPlaceholderShows) {
            CShowWidget::setModel();
        } else {
            auto *withoutPlaceholders = new CCustomFilterProxyModel(this);
            withoutPlaceholders->setSourceModel(m_model);
            withoutPlaceholders->setFilterKeyColumn(CCustomShowItemModel::PlaceholderColumn);
            withoutPlaceholders->setFilterRegularExpression(
                filterExpression(QStringLiteral("0"), PatternSyntax::RegExp, Qt::CaseSensitive));
            m_view->setModel(withoutPlaceholders, false, true);
        }
    }

    void slotApplyRights() override
    {
        const bool base = !Look::Group || allowed(Look::Group);
        gate(m_deleteAction, Look::Delete, base);
        gate(m_editAction, Look::Edit, base);
        gate(m_addToPlaylistAction, Look::AddToPlaylist, base);
        gate(m_addToScheduleAction, Look::AddToSchedule, base);
        if (Look::OpenInPlayer)
            setEntryAllowed(m_openInPlayerAction, openInPlayerRight());
    }

    void showSelectAll(bool show) override
    {
        if constexpr (Look::SelectAll) {
            m_selectAllButton->setChecked(false);
            m_selectAllButton->setVisible(show);
        }
    }

    void resetSelectAll() override
    {
        if constexpr (Look::SelectAll)
            m_selectAllButton->setChecked(false);
    }

    void restoreSelectAllState() override
    {
        if constexpr (Look::SelectAll)
            slotSelectAll(m_selectAllButton->isChecked());
    }

    void slotSelectAll(bool checked) override
    {
        if constexpr (Look::SelectAll) {
            if (checked)
                m_view->selectAllSortAndFilterItems(CCustomShowItemModel::CheckColumn);
            else
                m_model->checkAllRows(false);
            emit signalItemSelectionChange();
        }
    }

private:
    static void hideUnless(CCustomContextMenuAction *entry, const char *group)
    {
        if (!group)
            entry->hide();
    }
    void gate(CCustomContextMenuAction *entry, const char *group, bool base)
    {
        if (group)
            setEntryAllowed(entry, base && allowed(group));
    }
};
