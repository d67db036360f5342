/*
 * Pulls a handful of fields out of a key message's XML into a CSimKey. One pass over the whole
 * document collects the first text of each wanted element, and only then are ids and dates
 * converted. The work is done on a copy that is assigned at the very end, so a failed read leaves
 * the caller's key as it was.
 */
#include "CSimKeyDocumentReader.h"

#include <QByteArray>
#include <QDateTime>
#include <QXmlStreamReader>

#include <map>

namespace {

// The prefix is matched in either case: "URN:UUID:ab12" gives "ab12".
std::string withoutUrn(const QString &text)
{
    const QString trimmed = text.trimmed();
    const QLatin1String prefix("urn:uuid:");
    return (trimmed.startsWith(prefix, Qt::CaseInsensitive) ? trimmed.mid(prefix.size()) : trimmed).toStdString();
}

bool toSeconds(const QString &text, std::int64_t &seconds)
{
    const QDateTime time = QDateTime::fromString(text.trimmed(), Qt::ISODate);
    if (!time.isValid())
        return false;
    seconds = time.toSecsSinceEpoch();
    return true;
}

bool fail(std::string *error, const std::string &reason)
{
    if (error)
        *error = reason;
    return false;
}

} // namespace

bool CSimKeyDocumentReader::read(const std::string &document, CSimKey &key, std::string *error)
{
    static const QStringList wanted = {"MessageId", "CompositionPlaylistId", "ContentTitleText", "AnnotationText",
                                       "IssueDate", "ContentKeysNotValidBefore", "ContentKeysNotValidAfter"};
    std::map<QString, QString> found;
    QXmlStreamReader xml(QByteArray::fromStdString(document));
    while (!xml.atEnd() && !xml.hasError()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::DTD)
            return fail(error, "a document type declaration is not accepted");
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QString name = xml.name().toString();
        // readElementText() reads on to the matching end tag, so a wanted element nested in
        // another one adds to its text and is not found separately.
        if (wanted.contains(name) && !found.count(name))
            found[name] = xml.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    // The loop also ends on a parse error, for instance in a truncated document, so this comes
    // before the collected fields are used.
    if (xml.hasError())
        return fail(error, xml.errorString().toStdString());
    CSimKey result = key;
    // A missing element yields an empty text here, so missing and empty ids fail the same check.
    // The optional fields use count() instead, to keep the old value when absent.
    result.id = withoutUrn(found["MessageId"]);
    result.cplId = withoutUrn(found["CompositionPlaylistId"]);
    if (result.id.empty() || result.cplId.empty())
        return fail(error, "the key's id or its composition's id is missing");
    if (found.count("ContentTitleText"))
        result.title = found["ContentTitleText"].toStdString();
    if (found.count("AnnotationText"))
        result.annotationText = found["AnnotationText"].toStdString();
    const std::pair<const char *, std::int64_t *> dates[] = {{"IssueDate", &result.issueDate},
                                                             {"ContentKeysNotValidBefore", &result.notValidBefore},
                                                             {"ContentKeysNotValidAfter", &result.notValidAfter}};
    for (const auto &date : dates) {
        if (found.count(date.first) && !toSeconds(found[date.first], *date.second))
            return fail(error, std::string("the date ") + date.first + " is not ISO 8601");
    }
    key = result;
    return true;
}
