#include "TranslationFiles.h"

#include <QFile>
#include <QXmlStreamReader>

namespace PendrelTest {

const QStringList &translationCodes()
{
    static const QStringList codes{"cn", "cz", "de", "es", "fr", "jp", "kr", "pt", "ru"};
    return codes;
}

bool TsMessage::hasEmptyForm() const
{
    if (forms.isEmpty())
        return true;
    for (const QString &form : forms) {
        if (form.isEmpty())
            return true;
    }
    return false;
}

QString quoted(const QString &text)
{
    QString shown = text;
    shown.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

QString TsMessage::describe() const
{
    QString text = quoted(context) + QLatin1String(" / ") + quoted(source);
    if (!comment.isEmpty())
        text += QLatin1String(" / ") + quoted(comment);
    return text;
}

const TsMessage *TsFile::find(const QString &context, const QString &source, const QString &comment) const
{
    for (const TsMessage &message : messages) {
        if (message.context == context && message.source == source && message.comment == comment)
            return &message;
    }
    return nullptr;
}

namespace {

// The text of the current element up to its end; lupdate writes characters
// that XML cannot carry as <byte value="..."/>.
QString readText(QXmlStreamReader &xml)
{
    QString text;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("byte")) {
            const QString value = xml.attributes().value(QLatin1String("value")).toString();
            bool ok = false;
            const uint code = value.startsWith(QLatin1Char('x')) ? value.mid(1).toUInt(&ok, 16)
                                                                  : value.toUInt(&ok, 10);
            if (ok)
                text += QChar(char16_t(code));
            xml.skipCurrentElement();
        } else if (xml.isEndElement()) {
            break;
        }
    }
    return text;
}

void readTranslation(QXmlStreamReader &xml, TsMessage &message)
{
    message.type = xml.attributes().value(QLatin1String("type")).toString();
    if (!message.numerus) {
        message.forms = QStringList{readText(xml)};
        return;
    }
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("numerusform"))
            message.forms.append(readText(xml));
        else
            xml.skipCurrentElement();
    }
}

TsMessage readMessage(QXmlStreamReader &xml, const QString &context)
{
    TsMessage message;
    message.context = context;
    message.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("source"))
            message.source = readText(xml);
        else if (xml.name() == QLatin1String("comment"))
            message.comment = readText(xml);
        else if (xml.name() == QLatin1String("translation"))
            readTranslation(xml, message);
        else
            xml.skipCurrentElement();
    }
    return message;
}

} // namespace

TsFile readTsFile(const QString &path)
{
    TsFile file;
    QFile device(path);
    if (!device.open(QIODevice::ReadOnly)) {
        file.error = QStringLiteral("cannot open %1: %2").arg(path, device.errorString());
        return file;
    }
    QXmlStreamReader xml(&device);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("TS")) {
        file.error = QStringLiteral("%1 is not a Qt Linguist file").arg(path);
        return file;
    }
    file.language = xml.attributes().value(QLatin1String("language")).toString();
    file.sourceLanguage = xml.attributes().value(QLatin1String("sourcelanguage")).toString();
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("context")) {
            xml.skipCurrentElement();
            continue;
        }
        QString context;
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("name"))
                context = readText(xml);
            else if (xml.name() == QLatin1String("message"))
                file.messages.append(readMessage(xml, context));
            else
                xml.skipCurrentElement();
        }
    }
    if (xml.hasError())
        file.error = QStringLiteral("%1, line %2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString());
    return file;
}

} // namespace PendrelTest
