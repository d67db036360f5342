#pragma once

#include <QByteArray>
#include <QList>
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

    // Text that is UTF-8 wherever its bytes form UTF-8, and Windows-1252
    // elsewhere: a UTF-8 file into which an editor put a byte of another
    // encoding (the euro sign as 0x80) or whose last character was cut, or
    // a file wholly in Windows-1252. Every well-formed UTF-8 sequence keeps
    // its character (so the text, written as UTF-8, gives those bytes
    // again); each other byte gives its Windows-1252 character. The lines
    // (counted from 1, split at line feeds) that hold such bytes are put in
    // strayLines, each once, in order; none when the bytes are UTF-8.
    static QString fromUtf8OrWindows1252(const QByteArray &bytes, QList<int> *strayLines = nullptr);
};
