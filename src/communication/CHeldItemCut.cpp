/*
 * Filters a stream of XML bytes, dropping list items whose digest the caller already holds. After
 * arm(), each content goes through begin(), add() as its bytes arrive, and end(), while take()
 * fetches what may go on. add() collects bytes, finds one whole construct after another and tracks
 * the open elements; an item's bytes stay in the buffer until its end tag decides whether they are
 * dropped. Positions are offsets into that buffer and move together when its front is removed.
 */
#include "CHeldItemCut.h"

#include "CKeyedDigest.h"

#include <algorithm>
#include <cstring>

namespace {

const QByteArray Soap12Envelope("http://www.w3.org/2003/05/soap-envelope");
const QByteArray Soap11Envelope("http://schemas.xmlsoap.org/soap/envelope/");
const QByteArray XmlNamespace("http://www.w3.org/XML/1998/namespace");
// An item's bytes are held until its end only up to this size.
constexpr qsizetype LargestHeldItem = 1024 * 1024;

bool isEnvelope(QByteArrayView uri)
{
    return uri == QByteArrayView(Soap12Envelope) || uri == QByteArrayView(Soap11Envelope);
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

// The digest of the items of one list: that of the start tags they stand
// in, taken once, before each item's bytes.
struct CHeldItemCut::Digest
{
    // Each text goes in after its length, so that a byte moved from one start tag to the next
    // changes the digest: "ab", "c" and "a", "bc" do not run together. The index keeps lists apart
    // whose tags are alike.
    bool startList(int index, const QByteArray &prolog, const std::vector<QByteArray> &tags)
    {
        bool ready = context.start();
        const unsigned char tag = static_cast<unsigned char>(index);
        ready = ready && context.add(&tag, 1);
        const auto add = [this, &ready](const QByteArray &text) {
            const quint64 length = quint64(text.size());
            ready = ready && context.add(&length, sizeof length)
                    && context.add(text.constData(), std::size_t(text.size()));
        };
        add(prolog);
        for (const QByteArray &text : tags)
            add(text);
        // A failure at some step leaves this empty; ofItem() then gives empty digests, and the
        // list's items are all handed on.
        list = ready ? context.finish() : QByteArray();
        return !list.isEmpty();
    }
    // Empty when it could not be taken.
    QByteArray ofItem(const char *data, std::size_t length)
    {
        // The list's digest goes first, so the same item bytes under other start tags give another
        // digest.
        if (list.isEmpty() || !context.start() || !context.add(list.constData(), std::size_t(list.size()))
            || !context.add(data, length))
            return QByteArray();
        return context.finish();
    }
    CKeyedDigest context;
    // The digest of the list's start tags; empty: none taken.
    QByteArray list;
};

CHeldItemCut::CHeldItemCut()
    : m_digest(std::make_unique<Digest>())
{ }

CHeldItemCut::~CHeldItemCut() = default;

void CHeldItemCut::arm(const Path &path, std::vector<Held> held)
{
    m_path = path;
    m_held = std::move(held);
    // Gives a list without held records an empty entry, so that m_held can be indexed by list. The
    // path must name an item for each list, as its items are indexed the same way.
    m_held.resize(m_path.lists.size());
    m_armed = true;
    begin();
}

void CHeldItemCut::stop()
{
    m_armed = false;
    m_held.clear();
    // Comes before the lists are cleared, because begin() makes a new state for each list of the
    // path.
    begin();
    m_lists.clear();
}

void CHeldItemCut::begin()
{
    ++m_generation;
    m_lists.assign(m_path.lists.size(), ListState());
    // A status mostly repeats the items of the last one: room for as many.
    for (std::size_t list = 0; list < m_lists.size() && list < m_held.size(); ++list)
        m_lists[list].events.reserve(std::size_t(m_held[list].inOrder.size()));
    m_ended = false;
    m_gaveUp = false;
    m_elementsLeftOut = 0;
    m_bytes.clear();
    m_handed = 0;
    m_pos = 0;
    m_searched = 0;
    m_quote = 0;
    m_tagAttributed = false;
    // Bytes not yet taken are lost here, so a content has to be drained before the next one
    // begins.
    m_ready.clear();
    m_readyTaken = 0;
    m_depth = 0;
    m_along.clear();
    m_declarations.clear();
    // One place for each path element from the envelope (0) to the list (4).
    m_pathTags.assign(5, QByteArray());
    m_prolog.clear();
    m_bodySeen = false;
    m_answerSeen = false;
    m_recordSeen = false;
    m_list = -1;
    m_itemBegin = -1;
    m_inItem = false;
    m_itemElements = 0;
    m_itemMayGo = false;
}

void CHeldItemCut::add(const char *data, std::size_t length)
{
    if (!m_armed || m_ended || length == 0)
        return;
    // Between calls m_pos stands at the start of a construct that has not fully arrived, or at the
    // end of the bytes, so a tag may be split over several calls.
    m_bytes.append(data, qsizetype(length));
    while (m_pos < m_bytes.size() && !m_gaveUp) {
        const char *bytes = m_bytes.constData();
        if (bytes[m_pos] != '<') {
            const void *next = std::memchr(bytes + m_pos, '<', std::size_t(m_bytes.size() - m_pos));
            m_pos = next ? static_cast<const char *>(next) - bytes : m_bytes.size();
            continue;
        }
        const qsizetype end = constructEnd();
        if (end == -1)
            break;
        // The end -2 marks a "<!" that opens neither a comment nor a CDATA section, such as a
        // DOCTYPE.
        if (end < 0) {
            giveUp();
            break;
        }
        readConstruct(end);
        m_searched = 0;
        m_quote = 0;
        m_tagAttributed = false;
    }
    // An unfinished construct stays in the buffer, as it may turn out to start an item. After
    // giving up, nothing needs to wait.
    handOn(m_gaveUp ? m_bytes.size() : m_pos);
}

void CHeldItemCut::end()
{
    if (m_ended)
        return;
    m_ended = true;
    // An item still open is released and goes on with the rest, without an event.
    m_itemBegin = -1;
    handOn(m_bytes.size());
}

std::size_t CHeldItemCut::take(char *out, std::size_t room)
{
    // May give less than was asked for; the caller repeats the call until it returns 0.
    const std::size_t count = std::min(room, std::size_t(m_ready.size() - m_readyTaken));
    if (count == 0)
        return 0;
    std::memcpy(out, m_ready.constData() + m_readyTaken, count);
    m_readyTaken += qsizetype(count);
    if (m_readyTaken == m_ready.size()) {
        // Its room is kept for the next bytes.
        m_ready.resize(0);
        m_readyTaken = 0;
    }
    return count;
}

qsizetype CHeldItemCut::constructEnd()
{
    const char *bytes = m_bytes.constData();
    const qsizetype size = m_bytes.size();
    if (size - m_pos < 2)
        return -1;
    const auto endOf = [&](const char *term, qsizetype from) -> qsizetype {
        const qsizetype termLength = qsizetype(std::strlen(term));
        const qsizetype found = m_bytes.indexOf(term, std::max(from, m_searched));
        if (found < 0) {
            // The last bytes may be the start of the terminator and are searched again. With "-->"
            // and 10 bytes in the buffer the next search starts at 8, so a "--" at 8 and 9 is
            // found once its ">" arrives.
            m_searched = std::max(from, size - termLength + 1);
            return -1;
        }
        return found + termLength;
    };
    const char kind = bytes[m_pos + 1];
    if (kind == '!') {
        static const char Cdata[] = "<![CDATA[";
        // Compares only as much as has arrived: "<!" and "<!-" may still become a comment and
        // wait, "<![C" waits for the rest of the CDATA start, and "<!D" is refused at once.
        const qsizetype have = std::min<qsizetype>(size - m_pos, 9);
        if (have >= 4 && bytes[m_pos + 2] == '-' && bytes[m_pos + 3] == '-')
            return endOf("-->", m_pos + 4);
        // A comment's start not yet whole.
        if (have < 4 && std::memcmp(bytes + m_pos, "<!--", std::size_t(have)) == 0)
            return -1;
        if (std::memcmp(bytes + m_pos, Cdata, std::size_t(have)) != 0)
            return -2;
        return have < 9 ? -1 : endOf("]]>", m_pos + 9);
    }
    if (kind == '?')
        return endOf("?>", m_pos + 2);
    const auto closing = [&](qsizetype from) -> qsizetype {
        const void *found = std::memchr(bytes + from, '>', std::size_t(size - from));
        return found ? static_cast<const char *>(found) - bytes : -1;
    };
    if (kind == '/') {
        const qsizetype found = closing(std::max(m_pos + 2, m_searched));
        m_searched = found < 0 ? size : 0;
        return found < 0 ? -1 : found + 1;
    }
    // Most start tags hold no attribute: without an "=" before its first
    // ">", a tag read from its start holds no quoted value either (a quote
    // there is no XML, and the answer's check refuses it), and ends there.
    if (m_searched == 0) {
        const qsizetype from = m_pos + 1;
        const qsizetype end = closing(from);
        const qsizetype searched = end < 0 ? size : end;
        if (!std::memchr(bytes + from, '=', std::size_t(searched - from))) {
            m_searched = end < 0 ? size : 0;
            return end < 0 ? -1 : end + 1;
        }
    }
    // Else its bytes are looked at one by one, once.
    for (qsizetype at = std::max(m_pos + 1, m_searched); at < size; ++at) {
        const char c = bytes[at];
        if (m_quote) {
            if (c == m_quote)
                m_quote = 0;
        } else if (c == '"' || c == '\'') {
            m_quote = c;
        } else if (c == '=') {
            m_tagAttributed = true;
        } else if (c == '>') {
            return at + 1;
        }
    }
    m_searched = size;
    return -1;
}

void CHeldItemCut::readConstruct(qsizetype end)
{
    const char kind = m_bytes.at(m_pos + 1);
    const qsizetype begin = m_pos;
    // Moved on before the tag is handled; the handlers work with the begin and end passed to them.
    m_pos = end;
    // Comments, processing instructions and CDATA sections belong to
    // whatever holds them.
    if (kind == '!' || kind == '?') {
        // The declaration names the encoding the items' bytes are read in.
        if (kind == '?' && m_depth == 0)
            m_prolog.append(m_bytes.constData() + begin, end - begin);
        return;
    }
    if (kind == '/')
        endTag(end);
    else
        startTag(begin, end);
}

void CHeldItemCut::startTag(qsizetype begin, qsizetype end)
{
    const char *bytes = m_bytes.constData();
    const bool empty = bytes[end - 2] == '/';
    const int depth = m_depth + 1;
    const int parent = m_along.empty() ? 0 : m_along.back();
    int along = 0;
    // Inside an item only the element count and the attributes matter. A tag that cannot be read,
    // or one that carries an id or a reference, makes the whole item go on.
    if (m_inItem) {
        ++m_itemElements;
        if (m_itemMayGo && m_tagAttributed) {
            QByteArrayView prefix;
            QByteArrayView local;
            m_itemMayGo = readTag(begin, end, prefix, local, m_attributes) && !refersOrIsReferred(m_attributes);
        }
    } else if (depth <= 6 && parent == depth - 1) {
        QByteArrayView prefix;
        QByteArrayView local;
        std::vector<Attribute> &attributes = m_attributes;
        const bool read = readTag(begin, end, prefix, local, attributes);
        // An element above the items whose tag is not read may be the one
        // gSOAP reads the items from, though the cut would follow a later
        // one of its name: nothing after it is followed. (An item not read
        // is one gSOAP reads and the cut tells none of: the items then do
        // not tally.)
        if (!read && depth < 6)
            giveUp();
        if (read) {
            // The tag's own declarations are stored before its prefix is resolved, because they
            // already apply to the element itself.
            for (const Attribute &attribute : attributes) {
                if (attribute.prefix == "xmlns")
                    m_declarations.push_back({attribute.local.toByteArray(), attribute.value.toByteArray(), depth});
                else if (attribute.prefix.isEmpty() && attribute.local == "xmlns")
                    m_declarations.push_back({QByteArray(), attribute.value.toByteArray(), depth});
            }
            const QByteArrayView uri = resolve(prefix);
            // An undeclared prefix resolves to an empty name, which must not match even an empty
            // path namespace.
            const bool inPath = !uri.isEmpty() && uri == QByteArrayView(m_path.ns);
            switch (depth) {
            case 1:
                along = local == "Envelope" && isEnvelope(uri) ? 1 : 0;
                break;
            case 2:
                if (local == "Body" && isEnvelope(uri) && !m_bodySeen) {
                    m_bodySeen = true;
                    along = 2;
                }
                break;
            case 3:
                // Only the first element in the Body can be the answer: the flag is set whatever
                // its name, so a later element with the right name is not followed.
                along = !m_answerSeen && inPath && local == QByteArrayView(m_path.answer) && plainAttributes(attributes) ? 3 : 0;
                m_answerSeen = true;
                break;
            case 4:
                // The first record is the only one considered, even when its attributes then take
                // it off the path.
                if (inPath && local == QByteArrayView(m_path.record) && !m_recordSeen) {
                    m_recordSeen = true;
                    along = plainAttributes(attributes) ? 4 : 0;
                }
                break;
            case 5:
                for (std::size_t index = 0; index < m_path.lists.size() && inPath; ++index) {
                    if (local != QByteArrayView(m_path.lists.at(index)) || m_lists.at(index).seen)
                        continue;
                    // Marked before the attributes are looked at, so that a second list of this
                    // name is not followed in place of a first one that was refused.
                    m_lists.at(index).seen = true;
                    if (plainAttributes(attributes)) {
                        along = 5;
                        m_list = int(index);
                    }
                }
                break;
            default:
                if (m_list >= 0 && inPath && local == QByteArrayView(m_path.items.at(std::size_t(m_list)))) {
                    along = 6;
                    m_inItem = true;
                    m_itemBegin = begin;
                    // The item's own start tag is the first element counted.
                    m_itemElements = 1;
                    m_itemMayGo = !refersOrIsReferred(attributes);
                }
                break;
            }
            // Copied, as the buffer drops these bytes long before the items are read. When the
            // list's tag is stored, all five are there and the digest of the start tags can be
            // taken.
            if (along >= 1 && along <= 5)
                m_pathTags.at(std::size_t(along - 1)) = QByteArray(bytes + begin, end - begin);
            if (along == 5)
                m_digest->startList(m_list, m_prolog, m_pathTags);
        }
    }
    if (!empty) {
        m_depth = depth;
        m_along.push_back(along);
        return;
    }
    // An empty-element tag has no end tag, so what endTag() does is done here. The element was not
    // pushed, and m_depth still belongs to its parent.
    while (!m_declarations.empty() && m_declarations.back().depth == depth)
        m_declarations.pop_back();
    if (along == 6) {
        itemEnds(end);
    } else if (along == 5) {
        m_lists.at(std::size_t(m_list)).closed = true;
        m_list = -1;
    }
}

void CHeldItemCut::endTag(qsizetype end)
{
    if (m_along.empty())
        return;
    const int along = m_along.back();
    m_along.pop_back();
    // Compared before m_depth goes down: the declarations of the closing element carry its own
    // depth. m_along holds one entry for each open element, so its size equals m_depth.
    while (!m_declarations.empty() && m_declarations.back().depth == m_depth)
        m_declarations.pop_back();
    --m_depth;
    if (along == 6) {
        itemEnds(end);
    } else if (along == 5) {
        m_lists.at(std::size_t(m_list)).closed = true;
        m_list = -1;
    }
}

bool CHeldItemCut::readTag(qsizetype begin, qsizetype end, QByteArrayView &prefix, QByteArrayView &local,
    std::vector<Attribute> &attributes) const
{
    // The names and values returned are views into m_bytes, valid only until the buffer changes.
    // Values are raw, with their references not resolved.
    attributes.clear();
    const char *bytes = m_bytes.constData();
    qsizetype at = begin + 1;
    const auto readName = [&](QByteArrayView &namePrefix, QByteArrayView &name) {
        const qsizetype start = at;
        qsizetype colon = -1;
        while (at < end && !isSpace(bytes[at]) && bytes[at] != '=' && bytes[at] != '/' && bytes[at] != '>') {
            // Splits at the first colon: "xmlns:a" gives the prefix "xmlns" and the name "a",
            // while "type" gives an empty prefix.
            if (bytes[at] == ':' && colon < 0)
                colon = at;
            ++at;
        }
        if (colon < 0) {
            namePrefix = QByteArrayView();
            name = QByteArrayView(bytes + start, at - start);
        } else {
            namePrefix = QByteArrayView(bytes + start, colon - start);
            name = QByteArrayView(bytes + colon + 1, at - colon - 1);
        }
    };
    readName(prefix, local);
    for (;;) {
        while (at < end && isSpace(bytes[at]))
            ++at;
        if (at >= end || bytes[at] == '/' || bytes[at] == '>')
            return true;
        Attribute attribute;
        readName(attribute.prefix, attribute.local);
        while (at < end && isSpace(bytes[at]))
            ++at;
        if (at >= end || bytes[at] != '=')
            return false;
        ++at;
        while (at < end && isSpace(bytes[at]))
            ++at;
        if (at >= end || (bytes[at] != '"' && bytes[at] != '\''))
            return false;
        const char quote = bytes[at++];
        const qsizetype start = at;
        while (at < end && bytes[at] != quote)
            ++at;
        if (at >= end)
            return false;
        attribute.value = QByteArrayView(bytes + start, at - start);
        ++at;
        // A declaration read with its references resolved is not known
        // here for certain.
        const bool declaration = attribute.prefix == "xmlns" || (attribute.prefix.isEmpty() && attribute.local == "xmlns");
        if (declaration && attribute.value.contains('&'))
            return false;
        attributes.push_back(attribute);
    }
}

QByteArrayView CHeldItemCut::resolve(QByteArrayView prefix) const
{
    if (prefix == "xml")
        return XmlNamespace;
    // Searched from the innermost declaration out, so a prefix declared again deeper hides the
    // outer one until that element closes. The default namespace is kept under the empty prefix.
    for (auto declaration = m_declarations.rbegin(); declaration != m_declarations.rend(); ++declaration) {
        if (QByteArrayView(declaration->prefix) == prefix)
            return declaration->uri;
    }
    return QByteArrayView();
}

bool CHeldItemCut::plainAttributes(const std::vector<Attribute> &attributes)
{
    // A type counts only with a prefix, whichever it is. An attribute of another kind takes the
    // element, and so the items below it, off the path.
    return std::all_of(attributes.begin(), attributes.end(), [](const Attribute &attribute) {
        return attribute.prefix == "xmlns" || (attribute.prefix.isEmpty() && attribute.local == "xmlns")
               || (!attribute.prefix.isEmpty() && attribute.local == "type");
    });
}

bool CHeldItemCut::refersOrIsReferred(const std::vector<Attribute> &attributes)
{
    return std::any_of(attributes.begin(), attributes.end(), [](const Attribute &attribute) {
        // The prefix is not looked at, so a declaration such as xmlns:id matches too; the item is
        // then merely handed on.
        return attribute.local == "id" || attribute.local == "href" || attribute.local == "ref";
    });
}

void CHeldItemCut::itemEnds(qsizetype end)
{
    m_inItem = false;
    Event event;
    // An item that may not go, or whose bytes are no longer held, keeps an empty digest and the
    // index -1 in its event.
    if (m_itemMayGo && m_itemBegin >= 0) {
        event.digest = m_digest->ofItem(m_bytes.constData() + m_itemBegin, std::size_t(end - m_itemBegin));
        ListState &list = m_lists.at(std::size_t(m_list));
        // If the last item left out matched record 4, record 5 is tried first. Items handed on in
        // between do not move this place.
        event.held = heldFor(m_held.at(std::size_t(m_list)), list.lastHeld + 1, event.digest);
        if (event.held >= 0) {
            list.lastHeld = event.held;
            // What came before it goes on; the item does not.
            m_ready.append(m_bytes.constData() + m_handed, m_itemBegin - m_handed);
            // Skips the item: with nothing handed on yet and an item from 100 to 250, bytes 0 to
            // 99 are appended above and the next copy starts at 250.
            m_handed = end;
            m_elementsLeftOut += m_itemElements;
        }
    }
    // Added whether the item goes on or not, which keeps the events in step with the items.
    m_lists.at(std::size_t(m_list)).events.push_back(std::move(event));
    m_itemBegin = -1;
}

qsizetype CHeldItemCut::heldFor(const Held &held, qsizetype next, const QByteArray &digest)
{
    // Tested first, because records without a digest are empty in inOrder and would equal an empty
    // digest.
    if (digest.isEmpty())
        return -1;
    if (next < held.inOrder.size() && held.inOrder.at(next) == digest)
        return next;
    const auto found = held.first.find(digest);
    return found == held.first.end() ? -1 : found.value();
}

void CHeldItemCut::giveUp()
{
    // Events told so far remain, but a list still open is never marked closed, so followedWhole()
    // tells that its events are incomplete.
    m_gaveUp = true;
    m_inItem = false;
    m_itemBegin = -1;
    m_itemMayGo = false;
}

void CHeldItemCut::handOn(qsizetype end)
{
    // Only the hold on the bytes ends here. m_inItem stays set, so the item's end is still
    // recognised and gives an event with an empty digest.
    if (m_itemBegin >= 0 && end - m_itemBegin > LargestHeldItem) {
        m_itemBegin = -1;
        m_itemMayGo = false;
    }
    // While an item is held, nothing from its start on may leave the buffer: its digest needs all
    // its bytes, and they may yet be dropped.
    const qsizetype ready = m_itemBegin >= 0 ? m_itemBegin : end;
    if (ready > m_handed)
        m_ready.append(m_bytes.constData() + m_handed, ready - m_handed);
    // After an item was left out, m_handed can lie beyond what was just copied; its bytes are
    // removed as well.
    const qsizetype done = std::max(ready, m_handed);
    if (done <= 0)
        return;
    m_bytes.remove(0, done);
    m_handed = 0;
    m_pos -= done;
    // The offsets shift by what was removed: with 250 bytes gone, position 300 becomes 50. Zero
    // stays zero, as it means that the construct has not been searched yet.
    m_searched = m_searched > 0 ? std::max<qsizetype>(0, m_searched - done) : 0;
    if (m_itemBegin >= 0)
        m_itemBegin -= done;
}
