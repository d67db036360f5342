/*
 * Builds two XML documents from the result code table: the definition of all its errors, and the
 * list of current status messages. Both pass a callback to one shared frame that writes the root
 * element around it. Messages with a table code take their text from the table, custom ones bring
 * their own.
 */
#include "CSimErrorDocuments.h"

#include <QXmlStreamWriter>

namespace {

// A status message's severity: the table's severity, on the scale of the
// status messages (which has no SUCCESS).
QString messageSeverity(const CSimResultCodes::Entry &entry)
{
    // Everything but WARNING becomes ERROR, so a table entry with severity SUCCESS would be shown
    // as an ERROR too.
    return QLatin1String(entry.severity) == QLatin1String("WARNING") ? QStringLiteral("WARNING")
                                                                     : QStringLiteral("ERROR");
}

// The callback runs between the start and end of the root, so it must close each element it opens;
// otherwise the end written here would close the wrong one.
template <typename WriteErrors>
std::string document(const char *root, WriteErrors writeErrors)
{
    QByteArray bytes;
    QXmlStreamWriter writer(&bytes);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement(QLatin1String(root));
    writeErrors(writer);
    writer.writeEndElement();
    writer.writeEndDocument();
    return bytes.toStdString();
}

// category: only status messages have one.
void writeError(QXmlStreamWriter &writer, const CSimResultCodes::Entry &entry, const QString &severity,
                const QString &category = QString())
{
    writer.writeStartElement(QStringLiteral("Error"));
    writer.writeAttribute(QStringLiteral("ShortName"), QLatin1String(entry.shortName));
    writer.writeTextElement(QStringLiteral("NumericalValue"), QString::number(CSimResultCodes::value(entry.code)));
    writer.writeTextElement(QStringLiteral("Description"), QString::fromUtf8(entry.description));
    writer.writeTextElement(QStringLiteral("Severity"), severity);
    // Without a category the element is left out altogether, which is how the error definitions
    // are written.
    if (!category.isEmpty())
        writer.writeTextElement(QStringLiteral("Category"), category);
    writer.writeEndElement();
}

// Takes all fields from the message itself, with no table lookup and no mapping of the severity.
void writeCustomError(QXmlStreamWriter &writer, const CSimStatusMessage &message)
{
    writer.writeStartElement(QStringLiteral("Error"));
    writer.writeAttribute(QStringLiteral("ShortName"), QString::fromStdString(message.shortName));
    writer.writeTextElement(QStringLiteral("NumericalValue"), QString::number(message.numericalValue));
    writer.writeTextElement(QStringLiteral("Description"), QString::fromStdString(message.description));
    writer.writeTextElement(QStringLiteral("Severity"), QString::fromStdString(message.severity));
    writer.writeTextElement(QStringLiteral("Category"), QString::fromStdString(message.category));
    writer.writeEndElement();
}

} // namespace

std::string CSimErrorDocuments::errorsDefinition()
{
    return document("ErrorsDefinition", [](QXmlStreamWriter &writer) {
        // The table's severity is passed on unmapped here, unlike for status messages.
        for (const CSimResultCodes::Entry &entry : CSimResultCodes::table())
            writeError(writer, entry, QLatin1String(entry.severity));
    });
}

std::string CSimErrorDocuments::errorMessages(const CSimStatusMessages &messages)
{
    return document("ErrorMessages", [&](QXmlStreamWriter &writer) {
        for (const CSimStatusMessage &message : messages.messages()) {
            if (message.custom) {
                writeCustomError(writer, message);
                continue;
            }
            const CSimResultCodes::Entry *entry = CSimResultCodes::find(CSimResultCodes::value(message.code));
            // A code without a table entry has no texts to write, so its message is left out and
            // the rest still follow.
            if (!entry)
                continue;
            writeError(writer, *entry, messageSeverity(*entry),
                       message.operational ? QStringLiteral("Operational") : QStringLiteral("Hardware"));
        }
    });
}
