#pragma once

#include "CDeleteItem.h"

#include <QCoreApplication>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

// One delete of a list's items, from the answer to its conflict question to
// the answer to its last delete request. Another console may delete an item
// meanwhile: the server then answers with its not-found code, to the
// question or to the delete. Such an item is noted as already gone and the
// delete goes on with the others. Once every delete is answered, one notice
// names the items deleted, those already gone and those the server refused
// (by its reason), unless every item was simply deleted. On the GUI thread.
class CDeleteRun
{
    Q_DECLARE_TR_FUNCTIONS(CDeleteRun)

public:
    // The conflict question's items: their titles are kept for the notice,
    // the items the server no longer holds are noted as gone and left out.
    DeleteItemList takeConflicts(const DeleteItemList &items);
    // The deletes of the ids are sent (none: the run ends at once). A title
    // not kept from the question is looked up with titleOf.
    template <typename TitleOf> void start(const QStringList &ids, TitleOf titleOf)
    {
        for (const QString &id : ids) {
            if (!m_titles.contains(id))
                m_titles.insert(id, titleOf(id));
            m_pending.insert(id);
        }
        if (m_pending.isEmpty())
            finish();
    }
    // Whether a delete of the id is awaited.
    bool awaits(const QString &id) const { return m_pending.contains(id); }
    // The answer to the delete of the ids; false (nothing noted) when none
    // of them is awaited. The last answer shows the notice.
    bool answer(const QStringList &ids, int status);

    // The notice's text for these outcomes, by result code (0: deleted), the
    // items named by their titles in the order they came; empty when every
    // item was deleted.
    static QString noticeText(const QMap<int, QStringList> &titlesByResult);

private:
    void finish();

    QHash<QString, QString> m_titles;
    QSet<QString> m_pending;
    // The titles of the items answered, by result code.
    QMap<int, QStringList> m_outcomes;
};
