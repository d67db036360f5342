#include "CXmlDocumentParser.h"

#include "CLogger.h"
#include "CRegularFile.h"

#include <QDomDocument>

#include <utility>

CXmlDocumentParser::CXmlDocumentParser(QString rootName, QString wrongRootMessage)
    : m_rootName(std::move(rootName))
    , m_wrongRootMessage(std::move(wrongRootMessage))
{
}

bool CXmlDocumentParser::readXmlString(const QString &text)
{
    return readDocument(text, m_bounds);
}

bool CXmlDocumentParser::readDocument(const QString &text, CXmlIntake::Bounds bounds)
{
    QDomDocument document;
    if (!CXmlIntake::parseContent(text, bounds, document, &m_refusal)) {
        reportError(QStringLiteral("Error: ") + m_refusal);
        return false;
    }

    const QDomElement root = document.documentElement();
    if (root.tagName() != m_rootName) {
        m_refusal = QStringLiteral("its root element is not %1").arg(m_rootName);
        if (!m_wrongRootMessage.isEmpty())
            reportError(m_wrongRootMessage);
        return false;
    }
    m_refusal.clear();
    parseRootElement(root);
    return true;
}

bool CXmlDocumentParser::readFile(const QString &path)
{
    // Only a regular file of bounded size: a FIFO would hold the reading
    // thread, /dev/zero would be read for ever.
    const CRegularFile::Content file = CRegularFile::read(path, MaxFileSize);
    if (file.status != CRegularFile::Status::Read) {
        m_refusal = file.status == CRegularFile::Status::Missing ? QStringLiteral("it does not exist") : file.error;
        reportError(QStringLiteral("Error: Cannot read file %1: %2").arg(path, m_refusal));
        return false;
    }
    // As a text-mode read gave it: no carriage returns.
    const QString text = QString::fromLocal8Bit(file.bytes).remove(QLatin1Char('\r'));
    return readDocument(text, CXmlIntake::File);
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
