/*
 * Two caches over CWebServiceProxy::toQString(): text() keeps each distinct text, runText() only
 * the last.
 */
#include "CSharedTexts.h"

#include "CWebServiceProxy.h"

QString CSharedTexts::text(const std::string &utf8)
{
    const auto found = m_texts.find(utf8);
    if (found != m_texts.end())
        return found->second;
    return m_texts.emplace(utf8, CWebServiceProxy::toQString(utf8)).first->second;
}

QString CSharedTexts::runText(const std::string &utf8)
{
    // Without the null test, an empty text on the first call would match the initial m_lastRun and
    // never be converted.
    if (m_lastRunText.isNull() || utf8 != m_lastRun) {
        m_lastRun = utf8;
        m_lastRunText = CWebServiceProxy::toQString(utf8);
    }
    return m_lastRunText;
}
