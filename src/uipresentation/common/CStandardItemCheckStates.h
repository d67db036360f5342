#pragma once

#include "ICheckStatesModel.h"

class QStandardItemModel;

// The bulk check states (ICheckStatesModel) of a list model made of
// standard items, for the model to inherit beside QStandardItemModel: the
// items take their states with the model's signals held back, one by one
// each item would tell every proxy and view of its change, and the change
// is then told once per parent, over the rows and columns from the first
// to the last cell that changed. A cell already in the state, of another
// model or without a check box (not user-checkable) is left alone.
class CStandardItemCheckStates : public ICheckStatesModel
{
public:
    void setCheckStates(const QModelIndexList &cells, Qt::CheckState state) override;

protected:
    // The model is the inheriting one itself; it is not used before the
    // first call.
    explicit CStandardItemCheckStates(QStandardItemModel *model)
        : m_model(model)
    {
    }

private:
    QStandardItemModel *m_model;
};
