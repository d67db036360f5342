/*
 * Reads Qt Linguist XML files and Markdown tables into plain lists that the tests can compare.
 * readTsFile() passes a single stream reader down through its helpers, and each helper leaves it
 * at the end of its own element, so that the caller's loop continues with the next sibling.
 * Failures to open or parse a Linguist file are reported in TsFile::error, whereas
 * readMarkdownTable() just returns no rows when its file cannot be opened.
 */
#include "TranslationFiles.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace PendrelTest {

const QStringList &translationCodes()
{
    // The codes form the file names, as in pendrel_cn.ts, and are not locales.
    static const QStringList codes{"cn", "cz", "de", "es", "fr", "jp", "kr", "pt", "ru"};
    return codes;
}

bool TsMessage::hasEmptyForm() const
{
    // A message without a translation element has no forms and counts as empty.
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
    // All three parts must match, so an empty comment finds only a message without one. The
    // pointer refers into messages and is valid only while that list is unchanged.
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
            // A leading x marks hexadecimal: "x1b" and "27" both give character 27.
            const uint code = value.startsWith(QLatin1Char('x')) ? value.mid(1).toUInt(&ok, 16)
                                                                  : value.toUInt(&ok, 10);
            if (ok)
                text += QChar(char16_t(code));
            // This consumes the end tag of the byte element, which would otherwise be taken for
            // the end of the whole text.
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
        // An empty element still gives one form, an empty string, which hasEmptyForm() detects.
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
    // This must be set before the children are read, because readTranslation() chooses by it
    // between one text and a list of forms.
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
            // Messages take the context name read so far, so the name has to come before them.
            if (xml.name() == QLatin1String("name"))
                context = readText(xml);
            else if (xml.name() == QLatin1String("message"))
                file.messages.append(readMessage(xml, context));
            else
                xml.skipCurrentElement();
        }
    }
    // A parse error makes the nested loops above end as if the elements were finished. Messages
    // read before it stay in the list, so callers must look at error first.
    if (xml.hasError())
        file.error = QStringLiteral("%1, line %2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString());
    return file;
}

} // namespace PendrelTest

namespace PendrelTest {

namespace {

QStringList splitRow(const QString &line)
{
    QStringList cells;
    QString cell;
    // Only a "|" completes a cell. For example, the row | a\|b | `x` | gives the cells a|b and x.
    const QString row = line.trimmed();
    // Between the leading and the trailing "|".
    for (int i = 1; i < row.size(); ++i) {
        const QChar c = row.at(i);
        if (c == QLatin1Char('\\') && i + 1 < row.size() && row.at(i + 1) == QLatin1Char('|')) {
            cell += QLatin1Char('|');
            // Skips the escaped "|" so that the next pass does not end the cell there.
            ++i;
        } else if (c == QLatin1Char('|')) {
            cells.append(cell);
            cell.clear();
        } else {
            cell += c;
        }
    }
    for (QString &text : cells) {
        text = text.trimmed();
        // The backticks come off after trimming, so white space inside them survives. The size
        // test keeps a lone backtick from counting as both the opening and the closing one.
        if (text.size() >= 2 && text.startsWith(QLatin1Char('`')) && text.endsWith(QLatin1Char('`')))
            text = text.mid(1, text.size() - 2);
    }
    return cells;
}

bool isSeparator(const QStringList &cells)
{
    // Each cell must consist of dashes and colons, as in |---|:--:|. One empty cell makes it an
    // ordinary row.
    for (const QString &cell : cells) {
        if (cell.isEmpty() || cell.contains(QRegularExpression(QStringLiteral("[^-:]"))))
            return false;
    }
    return !cells.isEmpty();
}

} // namespace

QList<QStringList> readMarkdownTable(const QString &path, const QString &heading)
{
    QList<QStringList> rows;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return rows;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    bool underHeading = heading.isEmpty();
    bool inTable = false;
    bool headerSeen = false;
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("#"))) {
            // A heading after the table ends it, even if that heading would match as well.
            if (inTable)
                break;
            // For "## Terms" the text after the first space is "Terms". The number of # signs does
            // not matter.
            underHeading = heading.isEmpty()
                           || line.mid(line.indexOf(QLatin1Char(' ')) + 1).trimmed() == heading;
            continue;
        }
        if (!underHeading)
            continue;
        if (!line.trimmed().startsWith(QLatin1Char('|'))) {
            // Prose between the heading and the table is skipped, but the first line without a
            // leading "|" after the table has begun ends it.
            if (inTable)
                break;
            continue;
        }
        inTable = true;
        const QStringList cells = splitRow(line);
        if (!headerSeen) {
            // The first table row is dropped as the header whatever it holds.
            headerSeen = true; // the header row
            continue;
        }
        if (isSeparator(cells))
            continue;
        rows.append(cells);
    }
    return rows;
}

} // namespace PendrelTest
