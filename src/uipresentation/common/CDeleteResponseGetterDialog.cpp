/*
 * Splits a list of items into ids that can go at once and conflicts to be asked about, then steps
 * through the conflicts. recordUserResponse leads to startDecision, which sorts the items and
 * calls continueDecision; that shows one item and returns. Each button slot moves m_currentItem
 * forward and calls continueDecision again, until no item is left and the collected ids are
 * emitted. m_asking is true in between and sends further lists to the queue.
 */
#include "CDeleteResponseGetterDialog.h"

#include "CErrorMessageMapManager.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

CDeleteResponseGetterDialog::CDeleteResponseGetterDialog(QWidget *parent)
    : CCustomDialog(parent, false)
    , m_deleteButton(new QPushButton(tr("Delete")))
    , m_cancelButton(new QPushButton(tr("Cancel")))
    , m_applyToAllCheckBox(new QCheckBox)
    , m_itemTitleLabel(new QLabel)
    , m_errorList(new QListWidget)
{
    setFixedSize(500, 250);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(tr("Delete confirmation"));

    // Titles and error texts come from the server: never markup.
    m_itemTitleLabel->setTextFormat(Qt::PlainText);
    m_errorList->setSortingEnabled(true);
    m_errorList->sortItems(Qt::AscendingOrder);
    m_errorList->setTextElideMode(Qt::ElideRight);

    auto *column = new QVBoxLayout;
    column->addWidget(m_itemTitleLabel);
    column->addWidget(m_errorList);
    auto *row = new QHBoxLayout;
    row->addWidget(m_applyToAllCheckBox);
    row->addStretch();
    row->addWidget(m_deleteButton);
    row->addWidget(m_cancelButton);
    column->addLayout(row);
    setLayout(column);

    connect(m_deleteButton, &QPushButton::clicked, this, &CDeleteResponseGetterDialog::slotUserResponseDelete);
    connect(m_cancelButton, &QPushButton::clicked, this, &CDeleteResponseGetterDialog::slotUserResponseCancel);
}

void CDeleteResponseGetterDialog::recordUserResponse(const QVector<CDeleteItem> &items, const QString &kind)
{
    if (m_asking) {
        // Resetting now would throw away the answers given so far.
        m_waitingDecisions.enqueue(qMakePair(items, kind));
        return;
    }
    startDecision(items, kind);
}

void CDeleteResponseGetterDialog::startDecision(const QVector<CDeleteItem> &items, const QString &kind)
{
    m_itemKind = kind;
    setInitialState();
    CErrorMessageMapManager *errorMap = CErrorMessageMapManager::instance();
    for (CDeleteItem item : items) {
        // The loop works on its own copy of the item: the error texts and severities are rebuilt
        // here from the codes, and those that came with the item are dropped.
        item.errors.clear();
        bool blocked = false;
        for (const quint32 code : qAsConst(item.errorCodes)) {
            const CErrorInfo info = errorMap->getErrorInfo(int(code));
            CDeleteErrorInfo error;
            error.errorDescription = info.getErrorDescription();
            error.errorSeverityLevel = info.getErrorSeverityLevel();
            blocked = blocked || error.errorSeverityLevel == ErrorSeverityLevel::Error;
            item.errors.append(error);
        }
        if (item.errors.isEmpty()) {
            m_idsToBeDeleted.append(item.id);
            continue;
        }
        item.isBlocked = blocked;
        // Warnings go to the front and blocked items to the back: W1, E1, W2, E2 received in this
        // order are asked as W2, W1, E1, E2. No item that can be deleted follows a blocked one.
        if (blocked) {
            ++m_errorItemCount;
            m_conflictItems.append(item);
        } else {
            ++m_warningItemCount;
            m_conflictItems.prepend(item);
        }
    }
    m_currentItem = 0;
    m_asking = true;
    continueDecision();
}

void CDeleteResponseGetterDialog::setInitialState()
{
    m_applyToAllCheckBox->setVisible(true);
    m_applyToAllCheckBox->setChecked(false);
    m_itemTitleLabel->clear();
    m_errorList->clear();
    m_deleteButton->setEnabled(true);
    m_cancelButton->setEnabled(true);
    m_idsToBeDeleted.clear();
    m_conflictItems.clear();
    m_errorItemCount = 0;
    m_warningItemCount = 0;
}

bool CDeleteResponseGetterDialog::populateDialog()
{
    if (m_currentItem >= m_conflictItems.size())
        return false;
    const CDeleteItem &item = m_conflictItems.at(m_currentItem);
    m_deleteButton->setEnabled(true);
    m_applyToAllCheckBox->setEnabled(true);
    m_applyToAllCheckBox->setChecked(false);
    m_errorList->clear();

    int remaining = 0;
    m_applyToAllCheckBox->setVisible(true);
    // The counters hold the items of each severity not yet shown, so the current one is taken off
    // first: with three warnings, the first is shown with "next 2".
    if (item.isBlocked) {
        remaining = --m_errorItemCount;
        m_deleteButton->setEnabled(false);
    } else {
        remaining = --m_warningItemCount;
    }
    // On the last item of its severity the box has nothing more to cover and is hidden; it was
    // unchecked above, so a hidden box cannot apply an answer to later items.
    if (remaining == 0 || (m_errorItemCount == 0 && m_warningItemCount == 0))
        m_applyToAllCheckBox->setVisible(false);
    m_applyToAllCheckBox->setText(tr("Do this for the next ") + QString::number(remaining) + QLatin1Char(' ')
                                  + kindWord() + tr(" conflicts."));

    m_itemTitleLabel->setText(item.title);
    for (const CDeleteErrorInfo &error : item.errors) {
        auto *line = new QListWidgetItem;
        line->setFlags(Qt::NoItemFlags);
        // Errors of other severities get a line without an icon.
        if (error.errorSeverityLevel == ErrorSeverityLevel::Error)
            line->setIcon(QIcon(QStringLiteral(":/images/error.svg")));
        else if (error.errorSeverityLevel == ErrorSeverityLevel::Warning)
            line->setIcon(QIcon(QStringLiteral(":/images/iconWarning.svg")));
        line->setText(error.errorDescription);
        m_errorList->addItem(line);
    }
    return true;
}

void CDeleteResponseGetterDialog::slotUserResponseDelete()
{
    if (!m_asking)
        return;
    if (m_applyToAllCheckBox->isChecked()) {
        // Starts with the item on show and runs to the end of the list, so blocked items further
        // down are passed over without being shown.
        for (; m_currentItem < m_conflictItems.size(); ++m_currentItem) {
            if (!m_conflictItems.at(m_currentItem).isBlocked)
                m_idsToBeDeleted.append(m_conflictItems.at(m_currentItem).id);
        }
    } else {
        // The slot is public and can run without the button, so a blocked item is kept out here
        // too, not only by the disabled button.
        if (m_currentItem < m_conflictItems.size() && !m_conflictItems.at(m_currentItem).isBlocked)
            m_idsToBeDeleted.append(m_conflictItems.at(m_currentItem).id);
        ++m_currentItem;
    }
    continueDecision();
}

void CDeleteResponseGetterDialog::slotUserResponseCancel()
{
    if (!m_asking)
        return;
    // Only the items from here on are skipped. Ids collected before, including those without
    // conflicts, stay in the list and are still emitted.
    if (m_applyToAllCheckBox->isChecked())
        m_currentItem = m_conflictItems.size();
    else
        ++m_currentItem;
    continueDecision();
}

void CDeleteResponseGetterDialog::continueDecision()
{
    if (populateDialog()) {
        show();
        return;
    }
    // Cleared before the signal, so that a directly connected receiver can hand over a new list
    // and have it started at once instead of queued.
    m_asking = false;
    hide();
    // Copies, because such a nested start clears m_idsToBeDeleted and sets m_itemKind while other
    // receivers may still be reading the arguments. The list is empty when every item was skipped.
    const QStringList ids = m_idsToBeDeleted;
    const QString kind = m_itemKind;
    emit signalIdsToBeDeleted(ids, kind);
    // m_asking is tested again because a receiver may have opened a new decision during the
    // signal; the queue then waits for that one to end.
    if (!m_asking && !m_waitingDecisions.isEmpty()) {
        const auto next = m_waitingDecisions.dequeue();
        startDecision(next.first, next.second);
    }
}

QString CDeleteResponseGetterDialog::kindWord() const
{
    if (m_itemKind == QLatin1String("CPL"))
        return tr("clip");
    if (m_itemKind == QLatin1String("SHOW"))
        return tr("show");
    if (m_itemKind == QLatin1String("KDM"))
        return tr("key");
    return QString();
}
