#pragma once

#include <QByteArray>
#include <QString>

// Text in Windows-1252, the single-byte encoding that editors on Windows
// save "ANSI" files in: Latin-1 except for the bytes 0x80-0x9F, which hold
// printable characters (the euro sign, dashes, typographic quotes) instead
// of control characters. The five bytes that Windows-1252 leaves unassigned
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) keep their Latin-1 meaning, so every byte
// gives one character and nothing is lost.
class CWindows1252Text
{
public:
    CWindows1252Text() = delete;

    static QString toUnicode(const QByteArray &bytes);
};
