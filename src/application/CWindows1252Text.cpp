#include "CWindows1252Text.h"

namespace {

// The characters of the bytes 0x80-0x9F; 0 where the byte is unassigned.
constexpr char16_t HighControlRange[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0, //
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178, //
};

char16_t windows1252(uchar byte)
{
    if (byte >= 0x80 && byte <= 0x9F && HighControlRange[byte - 0x80] != 0)
        return HighControlRange[byte - 0x80];
    return byte;
}

bool continuation(uchar byte, uchar low = 0x80, uchar high = 0xBF)
{
    return byte >= low && byte <= high;
}

// The length of the well-formed UTF-8 sequence that starts at position
// (the Unicode standard's table of well-formed byte sequences: no overlong
// form, no surrogate, nothing above U+10FFFF); 0 when none starts there.
qsizetype sequenceLength(const QByteArray &bytes, qsizetype position)
{
    const auto at = [&](qsizetype offset) -> uchar {
        return position + offset < bytes.size() ? uchar(bytes.at(position + offset)) : 0;
    };
    const uchar lead = at(0);
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return continuation(at(1)) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        const uchar low = lead == 0xE0 ? 0xA0 : 0x80;
        const uchar high = lead == 0xED ? 0x9F : 0xBF;
        return continuation(at(1), low, high) && continuation(at(2)) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const uchar low = lead == 0xF0 ? 0x90 : 0x80;
        const uchar high = lead == 0xF4 ? 0x8F : 0xBF;
        return continuation(at(1), low, high) && continuation(at(2)) && continuation(at(3)) ? 4 : 0;
    }
    return 0;
}

} // namespace

QString CWindows1252Text::toUnicode(const QByteArray &bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        text[i] = QChar(windows1252(uchar(bytes.at(i))));
    return text;
}

QString CWindows1252Text::fromUtf8OrWindows1252(const QByteArray &bytes, QList<int> *strayLines)
{
    QString text;
    text.reserve(bytes.size());
    int line = 1;
    qsizetype position = 0;
    while (position < bytes.size()) {
        const uchar byte = uchar(bytes.at(position));
        if (byte < 0x80) {
            if (byte == '\n')
                ++line;
            text.append(QChar(byte));
            ++position;
            continue;
        }
        const qsizetype length = sequenceLength(bytes, position);
        if (length > 0) {
            // Decoded here, not by QString::fromUtf8, which would drop a
            // byte order mark at the start of what it is given.
            char32_t code = byte & (0x7F >> length);
            for (qsizetype i = 1; i < length; ++i)
                code = (code << 6) | (uchar(bytes.at(position + i)) & 0x3F);
            for (const char16_t unit : QChar::fromUcs4(code))
                text.append(QChar(unit));
            position += length;
            continue;
        }
        text.append(QChar(windows1252(byte)));
        if (strayLines && (strayLines->isEmpty() || strayLines->constLast() != line))
            strayLines->append(line);
        ++position;
    }
    return text;
}
