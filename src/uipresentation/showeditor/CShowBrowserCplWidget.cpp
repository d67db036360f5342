/*
 * Sets up the clip list of the show browser on top of CCplWidget, with its own arrangement of the
 * inherited controls and its own rights. The constructor builds the view, lays it out, hides the
 * actions this list does not offer and applies the rights once. Later changes of the rights come
 * in through slotApplyRights again.
 */
#include "CShowBrowserCplWidget.h"

#include "CCustomComboBox.h"
#include "CCustomContextMenuAction.h"
#include "CCustomCplItemModel.h"
#include "CCustomView.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

CShowBrowserCplWidget::CShowBrowserCplWidget(QWidget *parent)
    : CCplWidget(parent)
{
    createView(true);
    setupLayout();
    m_startCheckAction->hide();
    m_cancelCheckAction->hide();
    m_deleteAction->hide();
    m_deleteKeysAction->hide();
    slotApplyRights();
    // Relayed as this widget's own signal, so that sender() in the browser's slotViewRefreshed is
    // the list and not the model, and its tab can be found.
    connect(m_cplModel, &CCustomCplItemModel::signalModelRefreshed, this, &CCplWidget::signalViewRefreshed);
}

void CShowBrowserCplWidget::setupLayout()
{
    m_sortByLabel->setObjectName(QStringLiteral("m_sortByLabelFormLayout"));
    auto *rowA = new QHBoxLayout;
    rowA->setContentsMargins(0, 0, 0, 0);
    rowA->addWidget(m_sortCombo);
    rowA->addWidget(m_sortingOrderButton);
    rowA->addStretch();
    auto *rowB = new QHBoxLayout;
    rowB->setContentsMargins(0, 0, 0, 0);
    rowB->addWidget(m_filterCombo);
    rowB->addWidget(m_filterEdit);
    rowB->addWidget(m_validityCombo);
    rowB->addWidget(m_clipKindCombo);
    rowB->addWidget(m_clipFormatCombo);
    rowB->addWidget(m_immersiveCombo);
    rowB->addStretch();
    auto *form = new QFormLayout;
    form->setContentsMargins(0, 0, 0, 0);
    form->setLabelAlignment(Qt::AlignRight);
    form->addRow(m_sortByLabel, rowA);
    form->addRow(m_filterByLabel, rowB);
    auto *combos = new QHBoxLayout(m_combosWidget);
    combos->setContentsMargins(0, 0, 0, 0);
    combos->addLayout(form);
    combos->addStretch();
    auto *main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->addWidget(m_view);
    main->addWidget(m_combosWidget);
}

void CShowBrowserCplWidget::slotApplyRights()
{
    const bool editor = allowed("showEditor");
    m_addToPlaylistAction->setEnabled(editor && allowed("showEditor.addClipInPlayList"));
    // All three rights are needed: with both show editor rights granted but player.clipSelection
    // refused, the result is false.
    m_openInPlayerRight = editor && allowed("showEditor.openClipInPlayer") && allowed("player.clipSelection");
    setOpenInPlayerActionState(m_openInPlayerWanted);
}
