#pragma once

#include <QList>
#include <QModelIndexList>
#include <Qt>

// A list model whose check boxes may be set many at once: the states are
// stored in one pass and the change is told once per parent, for the rows
// from the first to the last one set, instead of once per row. Ticking ten
// thousand rows one by one tells ten thousand changes to every proxy and
// view on the model.
class ICheckStatesModel
{
public:
    virtual ~ICheckStatesModel() = default;

    // Sets the state on the check box of each cell (indexes of this model);
    // a cell of another model or without a check box is left alone.
    virtual void setCheckStates(const QModelIndexList &cells, Qt::CheckState state) = 0;

    // Whether a change told for these roles is one of the check state alone,
    // which changes no text, size or order of a row.
    static bool onlyCheckState(const QList<int> &roles)
    {
        return roles.size() == 1 && roles.first() == Qt::CheckStateRole;
    }
};
