#pragma once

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

    // The list read before, and the test of two records alike; before the
    // answer is read.
    void readAgainst(const QList<Record> &before, Same same)
    {
        m_before = before;
        m_same = same;
    }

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
    // The list as read so far; a list other than the one converted from
    // (the answer read anew) starts the records again.
    std::vector<Item *> *listRead()
    {
        std::vector<Item *> *items = m_items();
        if (items != m_list || (items && items->size() < m_taken)) {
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
    void keep(Record &&record)
    {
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
    // The records read so far are the first m_alike of m_before.
    qsizetype m_alike = 0;
    bool m_along = true;
    bool m_inResponse = false;
    bool m_references = false;
};

template <typename Record, typename Item>
void TListItemStream<Record, Item>::elementBegins(struct soap *soap, const char *tag)
{
    if (*soap->id || *soap->href)
        m_references = true;
    // Level 2 is an element directly inside the SOAP Body.
    if (soap->level == 2)
        m_inResponse = isElement(soap, tag, m_responseTag);
    else if (soap->level == m_itemLevel && m_inResponse && !m_references && isElement(soap, tag, m_itemTag))
        convertRead(soap);
}

template <typename Record, typename Item>
void TListItemStream<Record, Item>::convertRead(struct soap *soap)
{
    std::vector<Item *> *items = listRead();
    if (!items || m_taken >= items->size())
        return;
    for (; m_taken < items->size(); ++m_taken) {
        Item *&item = (*items)[m_taken];
        if (!item) {
            ++m_skipped;
            continue;
        }
        keep(m_convert(*item, m_shared));
        CListItemRelease::release(soap, *item);
        item = nullptr;
    }
    CListItemRelease::releaseTexts(soap);
}

template <typename Record, typename Item>
void TListItemStream<Record, Item>::finish(QList<Record> &records)
{
    std::vector<Item *> *items = listRead();
    if (!items)
        return;
    for (; m_taken < items->size(); ++m_taken) {
        if (const Item *item = (*items)[m_taken])
            keep(m_convert(*item, m_shared));
        else
            ++m_skipped;
    }
    if (m_along && m_same)
        m_records = m_alike == m_before.size() ? m_before : m_before.first(m_alike);
    CReceivedList::noteSkipped(m_listName, m_skipped, items->size());
    if (records.isEmpty())
        records = m_records;
    else
        records.append(m_records);
}
