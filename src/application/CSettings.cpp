#include "CSettings.h"

#include "CFileWriter.h"
#include "CLogger.h"
#include "CRegularFile.h"
#include "CXmlIntake.h"

#include <QDomDocument>
#include <QRegularExpression>
#include <QStringList>
#include <QTextStream>

namespace {

// The data of an XML declaration ("version=... encoding=...") naming UTF-8
// as its encoding; a declaration without one already means UTF-8.
QString declaringUtf8(const QString &data)
{
    static const QRegularExpression encoding(QStringLiteral("encoding\\s*=\\s*(\"[^\"]*\"|'[^']*')"));
    QString result = data;
    return result.replace(encoding, QStringLiteral("encoding=\"UTF-8\""));
}

// The document as text without its XML declaration, whose quotes the
// parser does not keep: what a save must read back.
QString contentOf(const QDomDocument &document)
{
    QString text;
    QTextStream stream(&text);
    for (QDomNode node = document.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.isProcessingInstruction() && node.toProcessingInstruction().target() == QLatin1String("xml"))
            continue;
        node.save(stream, 1);
    }
    stream.flush();
    return text;
}

} // namespace

CSettings::CSettings(QObject *parent)
    : QObject(parent)
    , m_document(new QDomDocument)
{ }

CSettings::~CSettings()
{
    delete m_document;
}

bool CSettings::OpenFile(const QString &fileName, QString *error)
{
    CLogger::Debug(QStringLiteral("CSettings::OpenFile() %1").arg(fileName));
    m_fileName = fileName;
    // The caller that takes the reason tells it; else a parse failure is
    // worth a warning of its own.
    const auto fail = [&](const QString &logText, const QString &reason, bool warn) {
        if (error)
            *error = reason;
        if (warn && !error)
            CLogger::Warning(logText);
        else
            CLogger::Debug(logText);
        return false;
    };
    // A FIFO or a device in the file's place is refused without being read,
    // and so is a file far larger than any document the console keeps.
    const CRegularFile::Content file = CRegularFile::read(fileName, MaxFileSize);
    if (file.status == CRegularFile::Status::Missing) {
        const QString reason = QStringLiteral("it does not exist");
        return fail(QStringLiteral("CSettings::OpenFile() cannot open %1: %2").arg(fileName, reason), reason, false);
    }
    if (file.status != CRegularFile::Status::Read) {
        return fail(QStringLiteral("CSettings::OpenFile() cannot open %1: %2").arg(fileName, file.error), file.error,
                    false);
    }
    // Through the one intake of XML documents, which refuses a document
    // beyond its bounds before it is parsed; nothing of a refused or
    // half-read document is kept.
    QString parseError;
    if (!CXmlIntake::parse(file.bytes, CXmlIntake::OnGuiThread, *m_document, &parseError)) {
        const QString reason = QStringLiteral("not a readable XML document: %1").arg(parseError);
        return fail(QStringLiteral("CSettings::OpenFile() %1 is %2").arg(fileName, reason), reason, true);
    }
    // Read, the document is text: whatever encoding its declaration named
    // (windows-1252, say, which Qt reads but would not write), it is written
    // as UTF-8 from now on, and declares so.
    declareUtf8();
    int line = 0;
    int column = 0;
    // Qt's parser lets a few malformed constructs through (a control
    // character in a processing instruction's target) that it then writes
    // out as a document no parser accepts: such a file is refused now, as
    // its saved copy would be on the next start.
    if (!QDomDocument().setContent(m_document->toString(1), false, &parseError, &line, &column)) {
        *m_document = QDomDocument();
        const QString reason = QStringLiteral("an XML document that cannot be written back as it was read: %1")
                                   .arg(parseError);
        return fail(QStringLiteral("CSettings::OpenFile() %1 is %2").arg(fileName, reason), reason, true);
    }
    return true;
}

bool CSettings::SaveFile(const QString &fileName)
{
    QByteArray bytes;
    return BytesToSave(fileName, bytes) && WriteFile(fileName, bytes);
}

bool CSettings::BytesToSave(const QString &fileName, QByteArray &bytes)
{
    declareUtf8();
    bytes = m_document->toString(1).toUtf8();
    // What is written must read back through the intake as the document
    // it is: one that would be refused, or read otherwise, is not written.
    QDomDocument readBack;
    QString reason;
    if (!CXmlIntake::parse(bytes, CXmlIntake::OnGuiThread, readBack, &reason))
        reason = QStringLiteral("it would not be read back - %1").arg(reason);
    else if (contentOf(readBack) != contentOf(*m_document))
        reason = QStringLiteral("it would be read back otherwise");
    if (reason.isEmpty())
        return true;
    CLogger::Warning(QStringLiteral("CSettings::SaveFile() does not save %1: %2").arg(fileName, reason));
    bytes.clear();
    return false;
}

bool CSettings::WriteFile(const QString &fileName, const QByteArray &bytes, CWriteCallOff *callOff,
                          QString *failure)
{
    const CFileWriter::Result result = CFileWriter::write(fileName, bytes, QFileDevice::Permissions(), callOff);
    if (!result)
        CLogger::Warning(QStringLiteral("CSettings::SaveFile() cannot save %1: %2").arg(fileName, result.reason));
    if (failure)
        *failure = result.reason;
    return result.written;
}

void CSettings::declareUtf8()
{
    QDomProcessingInstruction declaration = m_document->firstChild().toProcessingInstruction();
    if (!declaration.isNull() && declaration.target() == QLatin1String("xml"))
        declaration.setData(declaringUtf8(declaration.data()));
}

QDomElement CSettings::GetElement(const QString &section, const QString &element)
{
    QDomElement sectionElement = m_document->firstChildElement(section);
    if (sectionElement.isNull()) {
        sectionElement = m_document->createElement(section);
        m_document->appendChild(sectionElement);
    }
    QDomElement child = sectionElement.firstChildElement(element);
    if (child.isNull()) {
        child = m_document->createElement(element);
        sectionElement.appendChild(child);
    }
    return child;
}

bool CSettings::DelElement(const QString &section, const QString &element)
{
    QDomElement sectionElement = m_document->firstChildElement(section);
    if (sectionElement.isNull())
        return false;
    const QDomElement child = sectionElement.firstChildElement(element);
    if (child.isNull())
        return false;
    return !sectionElement.removeChild(child).isNull();
}

QString CSettings::GetSetting(const QString &section, const QString &element, const QString &attribute)
{
    return GetElement(section, element).attribute(attribute, QString());
}

bool CSettings::GetSettingAvailable(const QString &section, const QString &element, const QString &attribute)
{
    return GetElement(section, element).hasAttribute(attribute);
}

void CSettings::SetSetting(
    const QString &section, const QString &element, const QString &attribute, const QString &value)
{
    GetElement(section, element).setAttribute(attribute, value);
}

bool CSettings::GetSettingAsBool(const QString &section, const QString &element, const QString &attribute)
{
    return GetSetting(section, element, attribute) != QLatin1String("0");
}

void CSettings::SetSetting(
    const QString &section, const QString &element, const QString &attribute, bool value)
{
    SetSetting(section, element, attribute, value ? QStringLiteral("1") : QStringLiteral("0"));
}

int CSettings::GetSettingAsInt(const QString &section, const QString &element, const QString &attribute)
{
    return GetSetting(section, element, attribute).toInt(nullptr, 10);
}

void CSettings::SetSetting(
    const QString &section, const QString &element, const QString &attribute, int value)
{
    SetSetting(section, element, attribute, QString::number(value));
}

QByteArray CSettings::GetSettingAsByteArray(
    const QString &section, const QString &element, const QString &attribute)
{
    QByteArray bytes;
    const QStringList fields = GetSetting(section, element, attribute).split(QLatin1Char('-'));
    for (const QString &field : fields) {
        bool ok = false;
        const uint value = field.toUInt(&ok, 16);
        if (ok)
            bytes.append(static_cast<char>(value & 0xFF));
    }
    return bytes;
}

void CSettings::SetSetting(
    const QString &section, const QString &element, const QString &attribute, const QByteArray &value)
{
    SetSetting(section, element, attribute, QString::fromLatin1(value.toHex('-').toUpper()));
}

void CSettings::AddFormatting(QString &document)
{
    static const char *const names[] = {"player", "automation", "contentBrowser", "ingest", "showEditor",
        "scheduler", "monitoring", "logging", "aboutTo"};
    for (const char *name : names)
        addComments(document, QString::fromLatin1(name));
}

void CSettings::addComments(QString &document, const QString &name)
{
    const qsizetype position = document.indexOf(QLatin1Char('<') + name);
    if (position < 3)
        return;
    if (document.contains(name + QLatin1String(" related -->")))
        return;
    document.insert(position - 2, QLatin1String("\n\n<!-- ") + name + QLatin1String(" related -->"));
}

QDomDocument &CSettings::document()
{
    return *m_document;
}
