/*
 * Keeps a stack of the records open in an answer and checks each judged one for its required
 * fields when it ends. elementBegins() first closes the records that the new element's level shows
 * to be over, then marks the element as a field of its parent, and then pushes it if it is a
 * record itself. begin() comes before an answer and finish() after it, to close what is still
 * open. The first fault stays and stops further checks until reset().
 */
#include "CNestedRecordWatch.h"

#include <QStringList>

#include <cstring>

namespace {

// Level 2 is the response's element, directly within the SOAP Body.
constexpr int ResponseLevel = 2;

const char *recordLocalName(const char *tag)
{
    const char *colon = std::strchr(tag, ':');
    return colon ? colon + 1 : tag;
}

} // namespace

void CNestedRecordWatch::begin(std::shared_ptr<const CSoapRecordPaths> paths, const char *answerRecord,
                               const CInterfaceVersion &version)
{
    m_paths = std::move(paths);
    // Only the pointer is kept, so the name must stay valid as long as this watch uses it.
    m_answerRecord = answerRecord;
    m_version = version;
    reset();
}

void CNestedRecordWatch::reset()
{
    m_open.clear();
    m_fault.clear();
}

bool CNestedRecordWatch::elementBegins(int level, const char *tag, bool holdsNoRecord)
{
    if (!m_paths || !tag || !m_fault.isEmpty())
        return m_fault.isEmpty();
    // With records open at levels 2, 3 and 4, an element at level 3 closes 4 and then 3, which
    // leaves the record at level 2 as its parent.
    while (!m_open.empty() && m_open.back().level >= level) {
        if (!close())
            return false;
    }
    const char *name = recordLocalName(tag);
    int node = CSoapRecordPaths::None;
    bool judged = true;
    if (level == ResponseLevel) {
        if (m_paths->name(CSoapRecordPaths::Root) == name)
            node = CSoapRecordPaths::Root;
    } else if (!m_open.empty() && m_open.back().level == level - 1) {
        // This reference must not be used after the push_back() below, which may move the stack's
        // elements.
        Open &parent = m_open.back();
        parent.hasField = true;
        const CRecordFields &fields = m_paths->fields(parent.node);
        const int index = fields.indexOf(name, parent.nextField);
        if (index >= 0) {
            parent.seen[std::size_t(index)] = true;
            parent.nextField = std::size_t(index) + 1;
        }
        node = m_paths->child(parent.node, name);
        judged = !(parent.node == CSoapRecordPaths::Root && m_answerRecord
                   && std::strcmp(name, m_answerRecord) == 0);
    }
    // A nil or referring element has already been marked as seen in its parent, so it meets the
    // parent's requirement without being judged itself.
    if (node == CSoapRecordPaths::None || holdsNoRecord)
        return true;
    m_open.push_back({node, level, judged, false, std::vector<bool>(m_paths->fields(node).size(), false)});
    // Whether the answer's own record came is CAnswerRecordWatch's to say.
    const int answerRecord = node == CSoapRecordPaths::Root && m_answerRecord
                                 ? m_paths->fields(node).indexOf(m_answerRecord)
                                 : -1;
    // Marked in advance, so that the response's element is not faulted here for lacking it.
    if (answerRecord >= 0)
        m_open.back().seen[std::size_t(answerRecord)] = true;
    return true;
}

bool CNestedRecordWatch::finish()
{
    // A failing close() leaves its record on the stack; the test of m_fault is what ends the loop
    // then.
    while (m_fault.isEmpty() && !m_open.empty())
        close();
    return m_fault.isEmpty();
}

bool CNestedRecordWatch::close()
{
    const Open &record = m_open.back();
    if (record.judged && m_paths->fields(record.node).size() > 0) {
        const QString lacking = m_paths->fields(record.node).lacking(record.seen, m_version);
        if (!lacking.isEmpty()) {
            m_fault = QStringLiteral("has no whole record at %1 (%2)")
                          .arg(pathOfOpen(), record.hasField ? lacking : QStringLiteral("it holds no fields"));
            return false;
        }
    }
    m_open.pop_back();
    return true;
}

QString CNestedRecordWatch::pathOfOpen() const
{
    QStringList names;
    for (const Open &open : m_open)
        names.append(QString::fromStdString(m_paths->name(open.node)));
    return names.join(QLatin1Char('/'));
}
