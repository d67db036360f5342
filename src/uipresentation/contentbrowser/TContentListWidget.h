#pragma once

#include "CCustomView.h"
#include "CSortFilterListWidget.h"

#include <QStringList>

#include <functional>

// The part of a content list that reads its shared model: the row count,
// the selection column, the checked rows (those the filter shows and those
// it hides) and the multiple delete. Model: the list's item model, its
// check boxes in column 0 and its ids in Model::IdColumn.
template <typename Model>
class TContentListWidget : public CSortFilterListWidget
{
public:
    using CSortFilterListWidget::CSortFilterListWidget;

    // All rows of the model, filtered or not.
    int getRowCount() const { return m_model->rowCount(); }

    void showSelectionColumn(bool show)
    {
        if (!m_view)
            return;
        m_view->setColumnHidden(0, !show);
        if (show)
            m_model->checkAllRows(false);
    }

    // Whether a checked row passes the current filter.
    bool checkIfItemsAreSelected() const
    {
        if (!m_view)
            return m_model->checkIfItemsAreSelected();
        return anyCheckedRowId(m_view->model(), Model::IdColumn);
    }

    QStringList checkedShownIds() const { return checkedVisibleIds(); }
    // Before asking: how many checked items the filter shows (what the
    // delete-conflict question sends) and how many it hides.
    int checkedShownCount() const { return checkedVisibleIds().size(); }
    int checkedHiddenCount() const { return checkedRowIds(m_model, Model::IdColumn).size() - checkedShownCount(); }

    void deleteMultiple(QStringList ids) { m_model->deleteMultiple(ids); }

protected:
    // The list's shared model; a failed read of it is the list's, and so is
    // the next successful one. A list made after its model's last read
    // failed takes that failure at once.
    void useModel(Model *model)
    {
        m_model = model;
        takeReadResult(m_model->lastReadResult());
        connect(m_model, &Model::signalModelRefreshFailed, this, [this](int status) { takeReadResult(status); });
        connect(m_model, &Model::signalModelRefreshed, this, [this] { takeReadResult(0); });
        connect(m_model, &Model::signalModelRefreshFailed, this,
                &CSortFilterListWidget::signalViewRefreshFailed);
    }
    // The list's view (with the option frame's drag button when asked and
    // the context-menu button), named, with its empty text, busy while the
    // model reads its list.
    void createListView(bool showDragButton, const QString &objectName, const QString &emptyText)
    {
        m_view = new CCustomView(showDragButton, this, true);
        m_view->setObjectName(objectName);
        m_view->setEmptyTableText(emptyText);
        m_view->followListReads(m_model, &Model::signalModelRefreshFailed, &Model::signalModelRefreshed);
    }
    // Hides the columns from the id on, which the row delegate paints from.
    void hideDataColumns()
    {
        for (int column = Model::IdColumn; column < Model::ColumnCount; ++column)
            m_view->setColumnHidden(column, true);
    }

    // Ids of the checked rows the view shows through its filter.
    QStringList checkedVisibleIds() const
    {
        return m_view ? checkedRowIds(m_view->model(), Model::IdColumn) : QStringList();
    }
    QString selectedId() const { return selectedRowId(Model::IdColumn); }
    // Asks the model for the delete conflicts of the ids (nothing for
    // none); how many ids are sent.
    int askDeleteErrors(const QStringList &ids, void (Model::*ask)(QStringList))
    {
        if (!ids.isEmpty())
            (m_model->*ask)(ids);
        return ids.size();
    }

    // "Open in player" for the selected row: read fills its item (an Info)
    // from the model by id. The id, not the row, is kept across the
    // questions.
    template <typename Info, typename Read>
    void openSelectedInPlayer(Read read, const OpenInPlayerTexts &texts)
    {
        const QString id = selectedId();
        Info item;
        std::invoke(read, m_model, id, item);
        openInPlayer(texts, id, item.getContentState(),
                     item.getIntegrityState() == IntegrityState::IntegrityStateCorrupted);
    }

    Model *m_model = nullptr;
};
