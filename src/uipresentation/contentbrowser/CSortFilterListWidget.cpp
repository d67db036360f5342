#include "CSortFilterListWidget.h"

#include "CCustomComboBox.h"
#include "CCustomContextMenu.h"
#include "CCustomContextMenuAction.h"

#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

CSortFilterListWidget::CSortFilterListWidget(QWidget *parent)
    : QFrame(parent)
{
    m_sortCombo = new CCustomComboBox(true, this);
    m_sortCombo->setObjectName(QStringLiteral("m_sortCombo"));
    m_filterCombo = new CCustomComboBox(true, this);
    m_filterCombo->setObjectName(QStringLiteral("m_filterCombo"));
    m_filterEdit = new QLineEdit(this);
    m_filterEdit->setObjectName(QStringLiteral("m_filterEdit"));
    m_filterEdit->hide();
    m_combosWidget = new QWidget(this);
    m_sortByLabel = new QLabel(tr("Sort by"), this);
    m_sortByLabel->setObjectName(QStringLiteral("m_sortByLabel"));
    m_sortByLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_filterByLabel = new QLabel(tr("Filter by"), this);
    m_filterByLabel->setObjectName(QStringLiteral("m_filterByLabel"));
    m_filterByLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_sortingOrderButton = new QPushButton(QString(), this);
    m_sortingOrderButton->setObjectName(QStringLiteral("m_sortingOrderButton"));
    m_sortingOrderButton->setIcon(QIcon(QStringLiteral(":images/moveUp")));
    m_sortingOrderButton->setIconSize(QSize(30, 30));
    m_contextMenu = new CCustomContextMenu(this);
}

int CSortFilterListWidget::getSortId() const
{
    return m_sortCombo->currentData(Qt::UserRole).toInt();
}

CContextMenu *CSortFilterListWidget::contextMenu() const
{
    return m_contextMenu;
}

void CSortFilterListWidget::fillSortCombo(const QVector<Entry> &entries, int currentIndex)
{
    for (const Entry &entry : entries)
        m_sortCombo->addItem(entry.first, entry.second);
    m_sortCombo->setCurrentIndex(currentIndex);
}

void CSortFilterListWidget::fillFilterCombo(const QVector<Entry> &entries)
{
    for (const Entry &entry : entries)
        m_filterCombo->addItem(entry.first, entry.second);
    m_filterCombo->setCurrentIndex(0);
}

CCustomComboBox *CSortFilterListWidget::makeFilterValueCombo(const QString &objectName,
                                                             const QVector<Entry> &entries)
{
    auto *combo = new CCustomComboBox(true, this);
    combo->setObjectName(objectName);
    combo->setFixedWidth(150);
    for (const Entry &entry : entries)
        combo->addItem(entry.first, entry.second);
    combo->hide();
    return combo;
}

CCustomContextMenuAction *CSortFilterListWidget::addMenuEntry(const QString &text, const QString &objectName)
{
    CCustomContextMenuAction *action = m_contextMenu->addContextMenuAction(text);
    action->setObjectName(objectName);
    return action;
}

void CSortFilterListWidget::toggleSortOrder()
{
    const bool ascending = m_sortOrder == Qt::AscendingOrder;
    m_sortOrder = ascending ? Qt::DescendingOrder : Qt::AscendingOrder;
    m_sortingOrderButton->setIcon(
        QIcon(ascending ? QStringLiteral(":images/moveDown") : QStringLiteral(":images/moveUp")));
}

void CSortFilterListWidget::setFilterApplied(bool applied)
{
    m_filterByLabel->setEnabled(!applied);
}

int CSortFilterListWidget::filterColumn() const
{
    return m_filterCombo->currentData(Qt::UserRole).toInt();
}

void CSortFilterListWidget::createSelectAllButton()
{
    m_selectAllButton = new QPushButton(this);
    m_selectAllButton->setObjectName(QStringLiteral("m_selectAllButton"));
    m_selectAllButton->setCheckable(true);
}
