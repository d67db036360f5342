/*
 * Sets up the composition list with a row of controls, no drag button and a shortened context
 * menu.
 */
#include "CPlayerCplWidget.h"

#include "CCustomComboBox.h"
#include "CCustomContextMenuAction.h"
#include "CCustomCplItemModel.h"

#include <QLineEdit>

CPlayerCplWidget::CPlayerCplWidget(QWidget *parent)
    : CCplWidget(parent)
{
    createView(false);
    layOutControls(ControlsLayout::Row,
                   {m_filterEdit, m_validityCombo, m_clipKindCombo, m_clipFormatCombo, m_immersiveCombo});
    // The entries are hidden rather than removed, so base class code can go on using these
    // pointers.
    for (CCustomContextMenuAction *action :
         {m_deleteAction, m_deleteKeysAction, m_openInPlayerAction, m_startCheckAction, m_cancelCheckAction,
          m_addToPlaylistAction})
        action->hide();
    connect(m_model, &CCustomCplItemModel::signalModelRefreshed, this, &CCplWidget::signalViewRefreshed);
}
