#include "CXmlDocumentParser.h"

#include "CLogger.h"
#include "CRegularFile.h"

#include <QDomDocument>
#include <QXmlStreamReader>

#include <utility>

namespace {

// True when the prolog, before the root element, holds a document type
// declaration. Only the prolog is scanned; no entity is expanded.
bool declaresDocumentType(const QString &text)
{
    QXmlStreamReader reader(text);
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
            return true;
        case QXmlStreamReader::StartElement:
        case QXmlStreamReader::Invalid:
            return false;
        default:
            break;
        }
    }
    return false;
}

} // namespace

CXmlDocumentParser::CXmlDocumentParser(QString rootName, QString wrongRootMessage)
    : m_rootName(std::move(rootName))
    , m_wrongRootMessage(std::move(wrongRootMessage))
{
}

bool CXmlDocumentParser::readXmlString(const QString &text)
{
    if (declaresDocumentType(text)) {
        reportError(QStringLiteral("Error: Document type declarations are not accepted"));
        return false;
    }

    QDomDocument document;
    QString errorText;
    int line = 0;
    int column = 0;
    if (!document.setContent(text, false, &errorText, &line, &column)) {
        reportError(QStringLiteral("Error: Parse error at line %1, column %2: %3")
                        .arg(line)
                        .arg(column)
                        .arg(errorText));
        return false;
    }

    const QDomElement root = document.documentElement();
    if (root.tagName() != m_rootName) {
        if (!m_wrongRootMessage.isEmpty())
            reportError(m_wrongRootMessage);
        return false;
    }
    parseRootElement(root);
    return true;
}

bool CXmlDocumentParser::readFile(const QString &path)
{
    // Only a regular file of bounded size: a FIFO would hold the reading
    // thread, /dev/zero would be read for ever.
    const CRegularFile::Content file = CRegularFile::read(path, MaxFileSize);
    if (file.status != CRegularFile::Status::Read) {
        const QString reason = file.status == CRegularFile::Status::Missing ? QStringLiteral("it does not exist")
                                                                             : file.error;
        reportError(QStringLiteral("Error: Cannot read file %1: %2").arg(path, reason));
        return false;
    }
    // As a text-mode read gave it: no carriage returns.
    const QString text = QString::fromLocal8Bit(file.bytes).remove(QLatin1Char('\r'));
    return readXmlString(text);
}

quint32 CXmlDocumentParser::toUInt32(const QString &text)
{
    bool ok = false;
    const uint value = text.toUInt(&ok, 10);
    return ok ? value : 0;
}

qint32 CXmlDocumentParser::toInt32(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

quint32 CXmlDocumentParser::signedToUInt32(const QString &text)
{
    return quint32(toInt32(text));
}

void CXmlDocumentParser::reportError(const QString &message) const
{
    const QString from = m_source.isEmpty() ? QString() : QStringLiteral(" from ") + m_source;
    CLogger::Warning(
        QStringLiteral("CXmlDocumentParser: a document for %1%2 was refused - %3").arg(m_rootName, from, message));
}
