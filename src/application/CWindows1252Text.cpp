#include "CWindows1252Text.h"

namespace {

// The characters of the bytes 0x80-0x9F; 0 where the byte is unassigned.
constexpr char16_t HighControlRange[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0, //
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178, //
};

} // namespace

QString CWindows1252Text::toUnicode(const QByteArray &bytes)
{
    QString text = QString::fromLatin1(bytes);
    for (QChar &c : text) {
        const char16_t code = c.unicode();
        if (code >= 0x80 && code <= 0x9F && HighControlRange[code - 0x80] != 0)
            c = QChar(HighControlRange[code - 0x80]);
    }
    return text;
}
