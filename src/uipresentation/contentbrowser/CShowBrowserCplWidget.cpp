/*
 * Sets up the composition list with a drag button and form layout, without check and delete
 * entries, and ties adding and opening to the show editor's rights.
 */
#include "CShowBrowserCplWidget.h"

#include "CCustomComboBox.h"
#include "CCustomContextMenuAction.h"
#include "CCustomCplItemModel.h"

#include <QLineEdit>

CShowBrowserCplWidget::CShowBrowserCplWidget(QWidget *parent)
    : CCplWidget(parent)
{
    createView(true);
    layOutControls(ControlsLayout::Form,
                   {m_filterEdit, m_validityCombo, m_clipKindCombo, m_clipFormatCombo, m_immersiveCombo});
    for (CCustomContextMenuAction *entry : {m_startCheckAction, m_cancelCheckAction, m_deleteAction, m_deleteKeysAction})
        entry->hide();
    // Called here because a virtual call made in the base class's constructor would not reach this
    // override.
    slotApplyRights();
    connect(m_model, &CCustomCplItemModel::signalModelRefreshed, this, &CCplWidget::signalViewRefreshed);
}

void CShowBrowserCplWidget::slotApplyRights()
{
    const bool editor = allowed("showEditor");
    setEntryAllowed(m_addToPlaylistAction, editor && allowed("showEditor.addClipInPlayList"));
    setEntryAllowed(m_openInPlayerAction,
                    editor && allowed("showEditor.openClipInPlayer") && allowed("player.clipSelection"));
}
