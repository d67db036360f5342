#pragma once

#include "CHeldItemCut.h"
#include "CListItemRelease.h"
#include "CReceivedList.h"
#include "CSharedTexts.h"
#include "IListItemStream.h"
#include "soapStub.h"

#include <QList>

#include <functional>
#include <vector>

// Converts the items of a large list answer while gSOAP is still reading it:
// when the next item's element begins (at the item's nesting level: 4 for a
// list directly in the answer, 5 for one within a record of it), the items read whole since the last
// time are converted in list order and deleted at once (CListItemRelease),
// with gSOAP's copies of their texts. The answer then never stands whole
// beside its records; the memory of one item is taken up by the next.
//
// Items go only while the answer is plainly a tree: from the first element
// with an id or a reference on, nothing more is converted early, as an item
// read later could share a part with, or fill in, one already read; the rest
// is converted by finish(), after gSOAP has resolved the references.
//
// The records are kept apart until finish(): an answer that fails half-way
// leaves the caller's list as it was.
//
// A list read again is read against the one read before (readAgainst):
// while every record is alike to the one at its place there, none is kept,
// and an answer alike to it whole is given as that list itself, sharing its
// memory; at the first record that differs, the alike ones before it are
// taken from the list before and the rest kept as read. A list the pages
// ask for again at each entry then never stands whole beside the one they
// hold while nothing has changed. A nil item is skipped as
// CReceivedList skips it, and told in the same debug line.
//
// A list whose items the adapter left out of gSOAP's reading where they
// were alike to held ones (cutBy(), CHeldItemCut) takes the record held for
// each such item at its place, and notes the digest of every record's item
// (digests()), the key the next read leaves items out by; an item that
// held an element gSOAP does not know gets none, as its elements, left out,
// would count as known ones against the answer's bound on unknown elements
// (CWebServiceProxy::noteUnknownElement). Should the items
// gSOAP read and those the cut handed on not tally, settle() says so, and
// the answer must be read again without the cut.
template <typename Record, typename Item>
class TListItemStream : public IListItemStream
{
public:
    using Items = std::function<std::vector<Item *> *()>;
    using Convert = std::function<Record(const Item &, CSharedTexts &)>;
    using Same = bool (*)(const Record &, const Record &);

    // listName names the list in the log; responseTag and itemTag are the
    // answer's element in the Body and the list's item element as gSOAP
    // names them ("ns1:GetCplListResponse", "ns1:CplInformation"), matched
    // by namespace whatever prefix the answer gives them; items
    // gives the list as read so far (null before it begins); itemLevel is
    // the nesting level of the item elements, the SOAP Body's children
    // being at level 2.
    TListItemStream(const char *listName, const char *responseTag, const char *itemTag, Items items, Convert convert,
        unsigned int itemLevel = 4)
        : m_listName(listName)
        , m_responseTag(responseTag)
        , m_itemTag(itemTag)
        , m_items(std::move(items))
        , m_convert(std::move(convert))
        , m_itemLevel(itemLevel)
    { }

    void elementBegins(struct soap *soap, const char *tag) override;
    void elementUnknown(struct soap *soap) override;

    // The list read before, and the test of two records alike; before the
    // answer is read.
    void readAgainst(const QList<Record> &before, Same same)
    {
        m_before = before;
        m_same = same;
    }
    // The cut that leaves out items alike to those of the list read
    // before (its list `list`), whose events index into that list.
    void cutBy(const CHeldItemCut *cut, std::size_t list)
    {
        m_cut = cut;
        m_cutList = list;
    }

    // Converts the items not yet converted, once the answer has been read
    // whole; false when the items read and those the cut handed on do not
    // tally (the records are then not to be used).
    bool settle();
    // The digest of each record's item, in the records' order (empty where
    // it has none), after settle().
    const QList<QByteArray> &digests() const { return m_digests; }

    // Converts the items not yet converted and appends every record, in
    // list order, to records. Once, after the answer has been read whole.
    void finish(QList<Record> &records);
    // The records of the list, after finish().
    const QList<Record> &records() const { return m_records; }

private:
    // Whether the element's tag, as written, names the element gSOAP names
    // `name`: the same namespace, whatever prefix (or none) stands for it.
    static bool isElement(struct soap *soap, const char *tag, const char *name)
    {
        if (!tag)
            return false;
        const int error = soap->error;
        const bool same = soap_match_tag(soap, tag, name) == SOAP_OK;
        soap->error = error;
        return same;
    }
    void convertRead(struct soap *soap);
    // The digest of the item at `index` of the list, as told by the cut,
    // or none when the item held an element gSOAP does not know.
    QByteArray digestOf(std::size_t index, QByteArray &&digest) const
    {
        return index < m_holdsUnknown.size() && m_holdsUnknown[index] ? QByteArray() : std::move(digest);
    }
    // The list as read so far; a list other than the one converted from
    // (the answer read anew) starts the records again.
    std::vector<Item *> *listRead()
    {
        std::vector<Item *> *items = m_items();
        const quint64 generation = m_cut ? m_cut->generation() : 0;
        if (items != m_list || (items && items->size() < m_taken) || generation != m_generation) {
            m_generation = generation;
            m_event = 0;
            m_digests.clear();
            m_misaligned = false;
            m_settled = false;
            m_list = items;
            m_records.clear();
            m_alike = 0;
            m_along = true;
            m_taken = 0;
            m_skipped = 0;
        }
        return items;
    }

    // Keeps a converted record, or counts it while the answer goes along
    // the list read before.
    void keep(Record &&record, QByteArray &&digest)
    {
        m_digests.append(std::move(digest));
        if (m_along && m_same) {
            if (m_alike < m_before.size() && m_same(m_before.at(m_alike), record)) {
                ++m_alike;
                return;
            }
            m_records = m_before.first(m_alike);
        }
        m_along = false;
        m_records.append(std::move(record));
    }
    const std::vector<CHeldItemCut::Event> *cutEvents() const
    {
        return m_cut ? &m_cut->events(m_cutList) : nullptr;
    }
    // Takes the held records of the items left out before the next one
    // read.
    void takeLeftOut()
    {
        const std::vector<CHeldItemCut::Event> *events = cutEvents();
        for (; events && m_event < events->size() && events->at(m_event).held >= 0; ++m_event) {
            const CHeldItemCut::Event &event = events->at(m_event);
            if (event.held >= m_before.size()) {
                m_misaligned = true;
                continue;
            }
            if (m_along && m_same && event.held == m_alike) {
                m_digests.append(event.digest);
                ++m_alike;
                continue;
            }
            keep(Record(m_before.at(event.held)), QByteArray(event.digest));
        }
    }
    // The digest of the item read next, as the cut handed it on.
    QByteArray nextDigest()
    {
        takeLeftOut();
        const std::vector<CHeldItemCut::Event> *events = cutEvents();
        if (!events)
            return QByteArray();
        if (m_event < events->size())
            return events->at(m_event++).digest;
        if (m_cut->followedWhole(m_cutList))
            m_misaligned = true;
        return QByteArray();
    }

    const char *m_listName;
    const char *m_responseTag;
    const char *m_itemTag;
    Items m_items;
    Convert m_convert;
    const unsigned int m_itemLevel;
    CSharedTexts m_shared;
    QList<Record> m_records;
    std::vector<Item *> *m_list = nullptr;
    std::size_t m_taken = 0;
    std::size_t m_skipped = 0;
    QList<Record> m_before;
    Same m_same = nullptr;
    const CHeldItemCut *m_cut = nullptr;
    std::size_t m_cutList = 0;
    quint64 m_generation = 0;
    // The next event of the cut to take.
    std::size_t m_event = 0;
    QList<QByteArray> m_digests;
    bool m_misaligned = false;
    bool m_settled = false;
    bool m_present = false;
    // The records read so far are the first m_alike of m_before.
    qsizetype m_alike = 0;
    bool m_along = true;
    bool m_inResponse = false;
    bool m_references = false;
    // The last element begun at the items' level was an item of this list,
    // at this index; whether each item of the list held an element gSOAP
    // does not know.
    bool m_inItem = false;
    std::size_t m_itemIndex = 0;
    std::vector<bool> m_holdsUnknown;
};

template <typename Record, typename Item>
void TListItemStream<Record, Item>::elementBegins(struct soap *soap, const char *tag)
{
    if (*soap->id || *soap->href)
        m_references = true;
    // Level 2 is an element directly inside the SOAP Body.
    if (soap->level == 2) {
        m_inResponse = isElement(soap, tag, m_responseTag);
        m_inItem = false;
        if (m_inResponse)
            m_holdsUnknown.clear();
    } else if (soap->level == m_itemLevel) {
        m_inItem = m_inResponse && isElement(soap, tag, m_itemTag);
        if (m_inItem && !m_references)
            convertRead(soap);
        const std::vector<Item *> *items = m_inItem ? m_items() : nullptr;
        // gSOAP appends the item once it has read it whole.
        m_itemIndex = items ? items->size() : 0;
    }
}

template <typename Record, typename Item>
void TListItemStream<Record, Item>::elementUnknown(struct soap *soap)
{
    if (!m_inItem || soap->level <= m_itemLevel)
        return;
    if (m_holdsUnknown.size() <= m_itemIndex)
        m_holdsUnknown.resize(m_itemIndex + 1, false);
    m_holdsUnknown[m_itemIndex] = true;
}

template <typename Record, typename Item>
void TListItemStream<Record, Item>::convertRead(struct soap *soap)
{
    std::vector<Item *> *items = listRead();
    if (!items || m_taken >= items->size())
        return;
    for (; m_taken < items->size(); ++m_taken) {
        Item *&item = (*items)[m_taken];
        QByteArray digest = nextDigest();
        if (!item) {
            ++m_skipped;
            continue;
        }
        keep(m_convert(*item, m_shared), digestOf(m_taken, std::move(digest)));
        CListItemRelease::release(soap, *item);
        item = nullptr;
    }
    CListItemRelease::releaseTexts(soap);
}

template <typename Record, typename Item>
bool TListItemStream<Record, Item>::settle()
{
    std::vector<Item *> *items = listRead();
    if (m_settled)
        return !m_misaligned;
    m_settled = true;
    m_present = items != nullptr;
    if (!items) {
        const std::vector<CHeldItemCut::Event> *events = cutEvents();
        m_misaligned = m_misaligned || (events && !events->empty());
        return !m_misaligned;
    }
    for (; m_taken < items->size(); ++m_taken) {
        QByteArray digest = nextDigest();
        if (const Item *item = (*items)[m_taken])
            keep(m_convert(*item, m_shared), digestOf(m_taken, std::move(digest)));
        else
            ++m_skipped;
    }
    takeLeftOut();
    const std::vector<CHeldItemCut::Event> *events = cutEvents();
    if (events && m_event < events->size())
        m_misaligned = true;
    if (m_along && m_same)
        m_records = m_alike == m_before.size() ? m_before : m_before.first(m_alike);
    CReceivedList::noteSkipped(m_listName, m_skipped, items->size());
    return !m_misaligned;
}

template <typename Record, typename Item>
void TListItemStream<Record, Item>::finish(QList<Record> &records)
{
    settle();
    if (!m_present)
        return;
    if (records.isEmpty())
        records = m_records;
    else
        records.append(m_records);
}
