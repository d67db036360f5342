/*
 * Tracks the open elements on a stack, each entry taking its role from its parent's entry and its
 * local name. Start tags and text each check what the current element already held, so skipped
 * text is found whichever of child and text comes first. The kept entries are a copy of the stack,
 * from which reading can go on again.
 */
#include "CAnswerXmlSkippedText.h"

void CAnswerXmlSkippedText::begin()
{
    m_open.clear();
    m_kept.clear();
}

std::size_t CAnswerXmlSkippedText::resumeFromKept()
{
    m_open = m_kept;
    return m_open.size();
}

bool CAnswerXmlSkippedText::elementBegins(std::string_view localName)
{
    Open element;
    bool skipped = false;
    if (m_open.empty()) {
        // The envelope.
        element.structure = true;
    } else {
        Open &parent = m_open.back();
        // Text in a structure, or after a child, was already reported by textMet(), so only the
        // first child reports the text before it.
        skipped = parent.text && !parent.children && !parent.structure && !parent.ignored;
        parent.children = true;
        element.ignored = parent.ignored;
        if (m_open.size() == 1) {
            // The body, or the header: its entries are no part of the
            // answer's content.
            element.structure = true;
            element.body = localName == "Body";
            element.ignored = !element.body;
        } else if (parent.body) {
            element.answer = true;
            element.ignored = localName == "Fault";
            element.structure = !element.ignored;
            element.path = CAnswerXmlListPaths::Root;
        } else if (parent.path != CAnswerXmlListPaths::None && !element.ignored && m_listPaths) {
            element.path = m_listPaths->child(parent.path, localName);
            element.structure = m_listPaths->isList(element.path);
        }
    }
    m_open.push_back(element);
    return skipped;
}

void CAnswerXmlSkippedText::elementEnds()
{
    if (!m_open.empty())
        m_open.pop_back();
}

bool CAnswerXmlSkippedText::textMet()
{
    if (m_open.empty())
        return false;
    Open &element = m_open.back();
    const bool first = !element.text;
    element.text = true;
    // In a plain element holding text, child, text, the child reports the first text and the
    // second is not reported again.
    return first && !element.ignored && (element.children || element.structure);
}
