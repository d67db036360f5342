#pragma once

#include <QString>

#include <string>
#include <unordered_map>

// The texts of one server answer that many of its records repeat (a content
// kind, a language, an issuer, a namespace): each distinct text is converted
// once and every record that holds it shares that one implicitly shared
// QString, instead of a copy of its own per record.
class CSharedTexts
{
public:
    // The UTF-8 text as a QString; equal texts give the same shared string.
    QString text(const std::string &utf8);
    // The UTF-8 text as a QString, the same shared string as the last one
    // this gave when equal to it: for a text that consecutive records
    // repeat in runs (the composition of a composition's keys) but that is
    // mostly distinct, so that no text is kept beyond the last.
    QString runText(const std::string &utf8);

private:
    std::unordered_map<std::string, QString> m_texts;
    std::string m_lastRun;
    QString m_lastRunText;
};
