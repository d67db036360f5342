#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>

#include <cstddef>
#include <memory>
#include <vector>

// Reads a list answer's content on its way to gSOAP, after the answer's
// checks have read it, and leaves out each list item whose bytes are those
// of an item the caller holds the record of: a status that repeats
// everything found so far is then parsed only where it changed.
//
// An item is known by the digest of its bytes (CKeyedDigest: a server cannot
// make one item pass for another), from its start tag to its
// end tag, with the XML declaration and the start tags of every element it
// stands in (the envelope's to the list's: what its encoding and its
// prefixes are read against). The items are followed only along the one path gSOAP reads
// them from: the envelope, its first Body, the answer's element, its
// record, and the first of each list in that record, each named in the
// interface's namespace, none with an attribute other than namespace
// declarations and a type. An item that holds an id or a reference (its
// record may stand for, or be, another element's), one larger than a
// megabyte, or any item after a construct the follower does not know or
// after an element above the items whose tag it cannot read (a namespace
// declared by a reference), is handed on as it came and never left out.
// What the follower passes over it hands on unchanged.
//
// For every item it followed, each list gets an event in the answer's
// order: the item handed on (with its digest, empty when it may not be
// left out) or the item left out (with the index of the record held for
// it). gSOAP's list then holds, in order, one entry for each item handed
// on.
class CHeldItemCut
{
public:
    struct Event
    {
        QByteArray digest;
        // The index of the held record the item was left out for; -1: the
        // item was handed on.
        qsizetype held = -1;
    };
    // Where the items are: the local names of the answer's element and of
    // its record, the lists' and their items' (one of each per list), all
    // in `ns`; the envelope in either of the two SOAP namespaces.
    struct Path
    {
        QByteArray ns;
        QByteArray answer;
        QByteArray record;
        std::vector<QByteArray> lists;
        std::vector<QByteArray> items;
    };
    // The records held for one list: the index of the first record of each
    // digest, and each record's digest by its index (empty where it has
    // none). A status mostly repeats the items of the last in their order:
    // the record after the one the item before was left out for is looked
    // at first.
    struct Held
    {
        QHash<QByteArray, qsizetype> first;
        QList<QByteArray> inOrder;
        void insert(const QByteArray &digest, qsizetype index) { first.insert(digest, index); }
    };

    CHeldItemCut();
    ~CHeldItemCut();
    CHeldItemCut(const CHeldItemCut &) = delete;
    CHeldItemCut &operator=(const CHeldItemCut &) = delete;

    // Follows the next contents along `path`; `held` gives, list by list,
    // the digests of the items whose records the caller holds (none: every
    // item is handed on, and its digest told). Until stop().
    void arm(const Path &path, std::vector<Held> held);
    void stop();
    bool isArmed() const { return m_armed; }
    // A new content begins: what was followed is forgotten.
    void begin();
    // The next bytes of the content, and its end.
    void add(const char *data, std::size_t length);
    void end();
    bool hasEnded() const { return m_ended; }
    // Up to `room` of the bytes to hand on; 0 when none is ready.
    std::size_t take(char *out, std::size_t room);

    const std::vector<Event> &events(std::size_t list) const { return m_lists.at(list).events; }
    // Whether the list was followed to its end: each of its items has its
    // event. Else its events stop at some item, or it has none.
    bool followedWhole(std::size_t list) const { return m_lists.at(list).closed; }
    // The elements of the items left out, start tags counted.
    quint64 elementsLeftOut() const { return m_elementsLeftOut; }
    // Counts each content begun, so that a reader of the events knows them
    // anew.
    quint64 generation() const { return m_generation; }

private:
    struct Declaration
    {
        QByteArray prefix;
        QByteArray uri;
        int depth = 0;
    };
    // Within the bytes of the tag read.
    struct Attribute
    {
        QByteArrayView prefix;
        QByteArrayView local;
        QByteArrayView value;
    };
    struct ListState
    {
        std::vector<Event> events;
        bool seen = false;
        bool closed = false;
        // The held record the last item left out was left out for.
        qsizetype lastHeld = -1;
    };
    struct Digest;

    // The end of the construct at m_pos, or -1 while it has not arrived.
    qsizetype constructEnd();
    void readConstruct(qsizetype end);
    void startTag(qsizetype begin, qsizetype end);
    void endTag(qsizetype end);
    // Reads the name and attributes of the start tag [begin, end); false
    // when it cannot (a value with a reference in a declaration).
    bool readTag(qsizetype begin, qsizetype end, QByteArrayView &prefix, QByteArrayView &local,
        std::vector<Attribute> &attributes) const;
    QByteArrayView resolve(QByteArrayView prefix) const;
    // Whether the path element's attributes are only declarations and a
    // type.
    static bool plainAttributes(const std::vector<Attribute> &attributes);
    static bool refersOrIsReferred(const std::vector<Attribute> &attributes);
    void itemEnds(qsizetype end);
    // The held record of an item of `digest` (-1: none), the one at `next`
    // looked at first.
    static qsizetype heldFor(const Held &held, qsizetype next, const QByteArray &digest);
    void giveUp();
    // Hands on the bytes before `end` (not those of an item still held).
    void handOn(qsizetype end);

    Path m_path;
    std::vector<Held> m_held;
    std::vector<ListState> m_lists;
    std::unique_ptr<Digest> m_digest;
    bool m_armed = false;
    bool m_ended = false;
    bool m_gaveUp = false;
    quint64 m_generation = 0;
    quint64 m_elementsLeftOut = 0;

    // The bytes not yet handed on or left out (those before m_handed
    // were), and where the follower stands in them; the construct at m_pos was searched for its end up to
    // m_searched (in a start tag, m_quote the open quote).
    QByteArray m_bytes;
    qsizetype m_handed = 0;
    qsizetype m_pos = 0;
    qsizetype m_searched = 0;
    char m_quote = 0;
    // The start tag read so far has an "=" outside its values (an
    // attribute).
    bool m_tagAttributed = false;
    // The bytes ready to hand on.
    QByteArray m_ready;
    qsizetype m_readyTaken = 0;

    // The open elements, and how far along the path they stand (0: off
    // it; 1 the envelope ... 5 a list, 6 an item).
    int m_depth = 0;
    std::vector<int> m_along;
    std::vector<Declaration> m_declarations;
    std::vector<Attribute> m_attributes;
    std::vector<QByteArray> m_pathTags;
    // The processing instructions before the envelope (the XML declaration).
    QByteArray m_prolog;
    bool m_bodySeen = false;
    bool m_answerSeen = false;
    bool m_recordSeen = false;
    int m_list = -1;
    // The item being read: where it begins in m_bytes (-1: none held), its
    // elements, whether it may be left out, whether its bytes are held.
    qsizetype m_itemBegin = -1;
    bool m_inItem = false;
    quint64 m_itemElements = 0;
    bool m_itemMayGo = false;
};
