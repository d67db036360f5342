/*
 * Adapts the general composition list to the player's selection page: it hides the actions not
 * offered there, lays the view above one row of sort and filter controls, and passes on the
 * model's refresh signal.
 */
#include "CPlayerCplWidget.h"

#include "CCustomComboBox.h"
#include "CCustomContextMenuAction.h"
#include "CCustomCplItemModel.h"
#include "CCustomView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

CPlayerCplWidget::CPlayerCplWidget(QWidget *parent)
    : CCplWidget(parent)
{
    createView(false);
    setupLayout();
    for (CCustomContextMenuAction *action :
         {m_deleteAction, m_deleteKeysAction, m_openInPlayerAction, m_startCheckAction, m_cancelCheckAction,
          m_addToPlaylistAction})
        action->hide();
    // CClipSelectionWidget waits for this signal before it hides its busy indicator; without the
    // forwarding, a successful refresh would not be reported through this connection.
    connect(m_cplModel, &CCustomCplItemModel::signalModelRefreshed, this, &CCplWidget::signalViewRefreshed);
}

void CPlayerCplWidget::setupLayout()
{
    auto *row = new QHBoxLayout(m_combosWidget);
    row->setContentsMargins(0, 0, 30, 0);
    row->addSpacing(40);
    row->addWidget(m_sortByLabel);
    row->addWidget(m_sortCombo);
    row->addWidget(m_sortingOrderButton);
    row->addSpacing(80);
    row->addWidget(m_filterByLabel);
    row->addWidget(m_filterCombo);
    row->addWidget(m_filterEdit);
    row->addWidget(m_validityCombo);
    row->addWidget(m_clipKindCombo);
    row->addWidget(m_clipFormatCombo);
    row->addWidget(m_immersiveCombo);
    // The stretch takes the spare width, so the controls stay packed to the left when the page
    // grows.
    row->addStretch();
    auto *main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->addWidget(m_view);
    main->addWidget(m_combosWidget);
}
