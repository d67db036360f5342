#pragma once

#include "CDeleteItem.h"
#include "CHeapReturn.h"
#include "CMainStatus.h"
#include "ListRead.h"
#include "ResultCode.h"
#include "SameRecord.h"

#include <QHash>
#include <QList>
#include <QString>

#include <memory>

class CCplInfo;
class CCplInformation;
class CKdmInfo;
class CKdmInformation;
class CShowInfo;
class CShowInformation;

namespace ContentListRoad {
// Shows a failed request's code through the notification manager (code 1,
// no connection, shows nothing).
void showError(int status);
// The failure of a request the operator made (a delete, a check): a
// dropped connection is shown too.
void showRequestFailure(int status);
// A copy of the cached main status (a default one without a cache).
CMainStatus mainStatus();
// The last change time of the list that the cached main status tells (0
// without a cache).
qint32 changeTime(const CShowInformation *);
qint32 changeTime(const CCplInformation *);
qint32 changeTime(const CKdmInformation *);
} // namespace ContentListRoad

// The road shared by the content list models (compositions, shows, keys), on the GUI thread:
// - the one-request gate: a list request goes out only while no earlier one
//   is unanswered; any answer, failed or not, opens the gate again (a
//   model's own request at construction leaves it open);
// - a change this console sends while a read is unanswered (a delete): that
//   read may have been answered from the list before the change, and a
//   request after the change would wait for it at the gate; its answer is
//   set aside and the list read once more (changeSent, takeOwedRead);
// - a read asked for after a change (ListRead::AfterChange) while one is
//   unanswered that went out before the main status told of the list's
//   latest change: that read may have been answered before the change; its
//   answer is taken and one read more goes behind it (takeReadAgain), at
//   most one however many are asked for meanwhile. An unanswered read sent
//   once the status told of that change answers it (each page that follows
//   the status asks), as it answers a read asked for only to show the list
//   (a page's first listing, which follows the model's own read);
// - the held list, a copy of the last successful answer, with a hash index
//   from id to the first record of that id, kept in step with the list (the
//   row delegates look a record up at every paint; after removals it is
//   rebuilt once, at the next lookup);
// - an answer alike to the held list in every record and their order is
//   told apart (takeAnswer's changed), so that a model need not rebuild
//   rows that would come out the same;
// - a failed answer keeps the list and the rows and is shown through the
//   notification manager (code 1 shows nothing); the model emits
//   signalModelRefreshFailed(int);
// - the server's delete conflicts turned into delete items, titles from the
//   held list;
// - after a large successful answer, the heap's free memory is given back
//   (CHeapReturn).
// The models' observer callbacks only copy their arguments into a signal of
// the model itself, which Qt queues to the GUI thread.
template <typename Information, typename Record, QList<Record> *(Information::*ListOf)()>
class TContentListRoad
{
public:
    // True, and the gate closed, when a list request may go out now; a read
    // after a change asked for while one is unanswered is owed behind it.
    bool takeRequestTurn(ListRead why = ListRead::ToShow)
    {
        if (!m_answered) {
            if (why == ListRead::AfterChange && changeTime() != m_sentAtChange)
                m_readAgain = true;
            return false;
        }
        closeGate();
        return true;
    }
    bool isAnswered() const { return m_answered; }
    // This console sends a change of the list: a read unanswered now is
    // owed again.
    void changeSent()
    {
        if (!m_answered)
            m_readOwed = true;
    }
    // An answer while a read is owed: true, the gate kept closed for that
    // read, which the caller sends now, taking nothing from the answer.
    bool takeOwedRead()
    {
        if (!m_readOwed)
            return false;
        m_readOwed = false;
        // That read goes after any change asked about meanwhile too.
        m_readAgain = false;
        closeGate();
        return true;
    }
    // Once an answer was taken: true, the gate closed, when a read after a
    // change is owed and no read went out since the answer; the caller
    // sends it now.
    bool takeReadAgain()
    {
        if (!m_readAgain)
            return false;
        m_readAgain = false;
        if (!m_answered)
            return false;
        closeGate();
        return true;
    }
    // The result code of the last list answer (0 before the first): a list
    // made after a failed read takes it from here.
    int lastReadResult() const { return m_lastReadResult; }

    // A list answer: opens the gate; true when the list was taken (status
    // 0), false when it failed and was shown. changed, when given, tells
    // whether the records differ from the held ones (always true for the
    // first list); an alike answer leaves the held list as it is.
    bool takeAnswer(int status, const Information &list, bool *changed = nullptr)
    {
        m_answered = true;
        m_readOwed = false;
        m_lastReadResult = status;
        if (status != ResultCode::Success) {
            ContentListRoad::showError(status);
            return false;
        }
        auto answered = std::make_unique<Information>(list);
        const bool alike = m_list && sameRecords(records(), *(answered.get()->*ListOf)());
        if (changed)
            *changed = !alike;
        if (!alike) {
            m_list = std::move(answered);
            reindex();
        }
        // What reading and copying a large answer freed goes back to the
        // system once its slots have run.
        CHeapReturn::afterLargeList(records().size());
        return true;
    }

    bool hasList() const { return bool(m_list); }
    // The held records in list order (empty without a list).
    const QList<Record> &records() const
    {
        static const QList<Record> none;
        return m_list ? *(m_list.get()->*ListOf)() : none;
    }
    Information *list() const { return m_list.get(); }

    // The first record with exactly this id; false, out untouched, when
    // there is none or no list.
    bool find(const QString &id, Record &out) const
    {
        const Record *record = findRecord(id);
        if (!record)
            return false;
        out = *record;
        return true;
    }
    const Record *findRecord(const QString &id) const
    {
        const qsizetype at = indexOf(id);
        return at < 0 ? nullptr : &records().at(at);
    }
    // Removes the first record with this id; false when there is none.
    bool remove(const QString &id)
    {
        const qsizetype at = indexOf(id);
        if (!m_list || at < 0)
            return false;
        removeRecords(at, 1);
        return true;
    }
    // Removes count records from first on (a run of a model's rows); the
    // index is rebuilt at the next lookup, once for many runs.
    void removeRecords(qsizetype first, qsizetype count)
    {
        if (!m_list || count <= 0)
            return;
        QList<Record> &all = *(m_list.get()->*ListOf)();
        all.remove(first, count);
        m_indexStale = true;
    }

    // One delete item per entry, in ascending id order: the id, the held
    // title (empty when the id is not held) and the entry's codes.
    DeleteItemList deleteItems(const ContentDelErrorMap &errors) const
    {
        DeleteItemList items;
        for (auto entry = errors.constBegin(); entry != errors.constEnd(); ++entry) {
            CDeleteItem item;
            item.id = entry.key();
            if (const Record *record = findRecord(entry.key()))
                item.title = record->getTitle();
            item.errorCodes = entry.value();
            items.append(item);
        }
        return items;
    }

    // A non-zero result of any other request (the operator's: a delete, a
    // check) is shown the same way, a dropped connection included.
    static bool succeeded(int status)
    {
        if (status == ResultCode::Success)
            return true;
        ContentListRoad::showRequestFailure(status);
        return false;
    }

    // A copy of the cached main status (a default one without a cache).
    static CMainStatus mainStatus() { return ContentListRoad::mainStatus(); }

private:
    static qint32 changeTime() { return ContentListRoad::changeTime(static_cast<const Information *>(nullptr)); }
    // A read goes out now.
    void closeGate()
    {
        m_answered = false;
        m_sentAtChange = changeTime();
    }

    static bool sameRecords(const QList<Record> &held, const QList<Record> &answered)
    {
        if (held.size() != answered.size())
            return false;
        // A list read again alike to the one held comes as the held list
        // itself (TListItemStream).
        if (held.isSharedWith(answered))
            return true;
        for (qsizetype i = 0; i < held.size(); ++i) {
            if (!::sameRecord(held.at(i), answered.at(i)))
                return false;
        }
        return true;
    }

    // The position of the first record with this id; -1 when there is none.
    qsizetype indexOf(const QString &id) const
    {
        if (m_indexStale)
            reindex();
        return m_index.value(id, -1);
    }

    void reindex() const
    {
        m_indexStale = false;
        m_index.clear();
        const QList<Record> &all = records();
        m_index.reserve(all.size());
        // The first of equal ids is the one found, as in the list's own lookup.
        for (qsizetype i = 0; i < all.size(); ++i)
            if (!m_index.contains(all.at(i).getId()))
                m_index.insert(all.at(i).getId(), i);
    }

    std::unique_ptr<Information> m_list;
    // From id to the first record of that id; mutable, as it is rebuilt on
    // the lookup that follows a removal.
    mutable QHash<QString, qsizetype> m_index;
    mutable bool m_indexStale = false;
    bool m_answered = true;
    // The unanswered read may tell the list from before a change sent.
    bool m_readOwed = false;
    // A read after a change was asked for while one was unanswered.
    bool m_readAgain = false;
    // The list's change time the main status told when the last read went.
    qint32 m_sentAtChange = 0;
    int m_lastReadResult = ResultCode::Success;
};
