/*
 * Turns a flat map of setting keys and values into the INI text that QSettings reads. write()
 * groups the keys by the part before their first slash, then writes each section's header and its
 * lines. A value passes through two stages whose order matters: variantText() makes a text of it
 * with a mark for its type, and appendEscapedText() then escapes that text, choosing the encoding
 * by the mark. The maps are sorted, so sections and keys come out in key order, with the section
 * of ungrouped keys first.
 */
#include "CIniText.h"

#include <QDataStream>
#include <QIODevice>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringEncoder>
#include <QStringList>

namespace {

const char HexDigits[] = "0123456789ABCDEF";

// A section or key name: letters, digits, '_', '-' and '.' as they are, '/'
// as '\', any other character as %XX or %UXXXX.
void appendEscapedName(const QString &name, QByteArray &out)
{
    // Works on UTF-16 units: 0xE9 becomes %E9, 0x20AC becomes %U20AC, and a character outside the
    // basic plane becomes two %U escapes.
    for (const QChar c : name) {
        uint ch = c.unicode();
        if (ch == '/') {
            out += '\\';
        } else if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_'
                   || ch == '-' || ch == '.') {
            out += char(ch);
        } else if (ch <= 0xFF) {
            out += '%';
            out += HexDigits[ch / 16];
            out += HexDigits[ch % 16];
        } else {
            out += "%U";
            char hex[4];
            // Filled from the last digit back, as the remainder yields the lowest digit first.
            for (int i = 3; i >= 0; --i) {
                hex[i] = HexDigits[ch % 16];
                ch >>= 4;
            }
            out.append(hex, 4);
        }
    }
}

// A value's text with Qt's marks for what is not a plain string.
QString variantText(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::UnknownType:
        return QStringLiteral("@Invalid()");
    case QMetaType::QByteArray:
        // Latin-1 turns each byte into the one character of the same value, so no byte is lost
        // before the escaping.
        return QStringLiteral("@ByteArray(") + QLatin1StringView(value.toByteArray()) + QLatin1Char(')');
    case QMetaType::QKeySequence:
    case QMetaType::QString:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Bool:
    case QMetaType::Float:
    case QMetaType::Double: {
        QString text = value.toString();
        // A null character needs the @String mark, which also keeps a leading '@' from being taken
        // for a mark of its own.
        if (text.contains(QChar::Null))
            return QStringLiteral("@String(") + text + QLatin1Char(')');
        // Doubled so that a plain text is not read back as a mark: "@home" is written as "@@home".
        if (text.startsWith(QLatin1Char('@')))
            text.prepend(QLatin1Char('@'));
        return text;
    }
    case QMetaType::QRect: {
        const QRect r = value.toRect();
        return QString::asprintf("@Rect(%d %d %d %d)", r.x(), r.y(), r.width(), r.height());
    }
    case QMetaType::QSize: {
        const QSize s = value.toSize();
        return QString::asprintf("@Size(%d %d)", s.width(), s.height());
    }
    case QMetaType::QPoint: {
        const QPoint p = value.toPoint();
        return QString::asprintf("@Point(%d %d)", p.x(), p.y());
    }
    default:
        break;
    }
    const bool dateTime = value.metaType().id() == QMetaType::QDateTime;
    QByteArray streamed;
    {
        QDataStream stream(&streamed, QIODevice::WriteOnly);
        // The stream versions are the ones QSettings decodes these two marks with; another version
        // could lay the bytes out differently and make the value unreadable.
        stream.setVersion(dateTime ? QDataStream::Qt_5_6 : QDataStream::Qt_4_0);
        stream << value;
    }
    return QLatin1StringView(dateTime ? "@DateTime(" : "@Variant(") + QLatin1StringView(streamed)
        + QLatin1Char(')');
}

// A value's text escaped: control characters and, in Qt's binary marks,
// every character from 0x7F as \x escapes, quotes around a text holding
// ';', ',' or '=' or beginning or ending with a space; UTF-8 otherwise.
void appendEscapedText(const QString &text, QByteArray &out)
{
    // Only variantText() can have produced these beginnings, since a plain text starting with '@'
    // has had it doubled. Their characters stand for raw bytes, which UTF-8 would turn into two
    // bytes each from 0x80 on.
    const bool utf8 = !(text.startsWith(QLatin1String("@ByteArray("))
                        || text.startsWith(QLatin1String("@Variant("))
                        || text.startsWith(QLatin1String("@DateTime(")));
    bool needsQuotes = false;
    bool escapeNextIfDigit = false;
    const qsizetype start = out.size();
    // One encoder for the whole text: the halves of a surrogate pair arrive in separate calls, and
    // it keeps the first until the second comes.
    QStringEncoder toUtf8(QStringEncoder::Utf8);
    for (const QChar c : text) {
        const uint ch = c.unicode();
        // Unquoted, a comma would split the value into a list and a semicolon would begin a
        // comment.
        if (ch == ';' || ch == ',' || ch == '=')
            needsQuotes = true;
        // A reader takes all hex digits after \x as part of the escape, so a digit that follows
        // one is escaped too: 0x01 then 'A' gives \x1\x41. The flag stays set for the next
        // character, until one comes that is no hex digit.
        if (escapeNextIfDigit
            && ((ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F'))) {
            out += "\\x" + QByteArray::number(ch, 16);
            continue;
        }
        escapeNextIfDigit = false;
        switch (ch) {
        case '\0':
            out += "\\0";
            // A digit right after \0 would be read as part of an octal escape.
            escapeNextIfDigit = true;
            break;
        case '\a':
            out += "\\a";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\v':
            out += "\\v";
            break;
        case '"':
        case '\\':
            out += '\\';
            out += char(ch);
            break;
        default:
            if (ch <= 0x1F || (ch >= 0x7F && !utf8)) {
                out += "\\x" + QByteArray::number(ch, 16);
                escapeNextIfDigit = true;
            } else if (utf8) {
                out += toUtf8(QStringView(&c, 1));
            } else {
                out += char(ch);
            }
        }
    }
    // The size check comes first because an empty text has added nothing at start; it stays
    // without quotes.
    if (needsQuotes || (start < out.size() && (out.at(start) == ' ' || out.back() == ' '))) {
        // Inserted at start, not at the front, as out already holds the earlier lines and the key.
        out.insert(start, '"');
        out += '"';
    }
}

void appendValue(const QVariant &value, QByteArray &out)
{
    const int type = value.metaType().id();
    // A list of one is written as its one element, as Qt does.
    if (type == QMetaType::QStringList || (type == QMetaType::QVariantList && value.toList().size() != 1)) {
        const QVariantList items = value.toList();
        // With nothing after the '=' the value would read back as an empty string, not as a list
        // without elements.
        if (items.isEmpty()) {
            out += "@Invalid()";
            return;
        }
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (i != 0)
                out += ", ";
            // Each item is escaped and quoted on its own, so the separating commas stay outside
            // the quotes: the items a,b and c give "a,b", c.
            appendEscapedText(variantText(items.at(i)), out);
        }
        return;
    }
    appendEscapedText(variantText(value), out);
}

} // namespace

QByteArray CIniText::write(const QMap<QString, QVariant> &values)
{
    // Section -> key within it -> value; the keys without a group are in
    // the section "".
    QMap<QString, QMap<QString, QVariant>> sections;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        // Only the first slash divides: "a/b/c" goes to section a under the key b/c, which is
        // written as b\c.
        const qsizetype slash = it.key().indexOf(QLatin1Char('/'));
        if (slash < 0)
            sections[QString()].insert(it.key(), it.value());
        else
            sections[it.key().left(slash)].insert(it.key().mid(slash + 1), it.value());
    }
    QByteArray out;
    bool first = true;
    for (auto section = sections.constBegin(); section != sections.constEnd(); ++section) {
        QByteArray name;
        appendEscapedName(section.key(), name);
        // The empty section gets the name QSettings uses for ungrouped keys. A real group called
        // "general", in any letter case, is written as [%General], or its keys would be read back
        // as ungrouped.
        if (name.isEmpty())
            name = "[General]";
        else if (name.compare("general", Qt::CaseInsensitive) == 0)
            name = "[%General]";
        else
            name = '[' + name + ']';
        // A blank line goes between sections, none before the first.
        if (!first)
            out += '\n';
        first = false;
        out += name + '\n';
        for (auto key = section->constBegin(); key != section->constEnd(); ++key) {
            appendEscapedName(key.key(), out);
            out += '=';
            appendValue(key.value(), out);
            out += '\n';
        }
    }
    return out;
}
