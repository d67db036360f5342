/*
 * Collects an answer's bytes piece by piece and later walks them as XML for a fault's code and one
 * reason text. begin() comes before each answer, since it empties the buffer and decides whether
 * add() stores anything; read() leaves the buffer as it is.
 */
#include "CSoapFaultReason.h"

#include <QStringList>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

constexpr QLatin1String EnvelopeNamespace("http://www.w3.org/2003/05/soap-envelope");
constexpr QLatin1String XmlNamespace("http://www.w3.org/XML/1998/namespace");

} // namespace

void CSoapFaultReason::begin(bool keep)
{
    m_keep = keep;
    m_content.clear();
}

void CSoapFaultReason::add(const char *data, std::size_t length)
{
    if (!m_keep)
        return;
    // Bytes past the bound are dropped: with 65,000 held, a piece of 1,000 adds 536.
    const qsizetype room = MaxBytes - m_content.size();
    m_content.append(data, qsizetype(std::min<std::size_t>(length, std::size_t(room))));
}

CSoapFaultReason::Fault CSoapFaultReason::read(const QString &language) const
{
    Fault fault;
    QString first;
    QString chosen;
    // The local names of the open elements, those of other namespaces empty.
    QStringList path;
    QXmlStreamReader xml(m_content);
    while (!xml.atEnd() && !xml.hasError()) {
        xml.readNext();
        if (xml.isEndElement() && !path.isEmpty()) {
            path.removeLast();
            continue;
        }
        if (!xml.isStartElement())
            continue;
        path << (xml.namespaceUri() == EnvelopeNamespace ? xml.name().toString() : QString());
        const QString at = path.join(QLatin1Char('/'));
        if (at == QLatin1String("Envelope/Body/Fault/Code/Value")) {
            fault.code = xml.readElementText().section(QLatin1Char(':'), -1).simplified();
            // readElementText() has consumed the end element, so the loop never sees it and the
            // name is removed here.
            path.removeLast();
        } else if (at == QLatin1String("Envelope/Body/Fault/Reason/Text")) {
            const QString lang = xml.attributes().value(XmlNamespace, QLatin1String("lang")).toString();
            const QString text = xml.readElementText().simplified();
            path.removeLast();
            // A Text cut off or malformed is not taken; those read before it still count.
            if (xml.hasError())
                break;
            if (first.isNull())
                first = text;
            // "de-AT" matches "de" by its part before the hyphen.
            if (chosen.isNull() && lang.section(QLatin1Char('-'), 0, 0).compare(language, Qt::CaseInsensitive) == 0)
                chosen = text;
        }
    }
    fault.text = chosen.isNull() ? first : chosen;
    return fault;
}
