#pragma once

#include <QByteArray>
#include <QString>

// Whether the bytes of a configuration file (a log configuration, a
// password file, a CA file) are text in UTF-8, and why not: for the log
// line that names a refused file. Editors on Windows save "Unicode" files in
// UTF-16, which no reader here takes as text.
class CUtf8TextCheck
{
public:
    CUtf8TextCheck() = delete;

    // Empty when the bytes are UTF-8 text (ASCII included; a UTF-8 byte
    // order mark is allowed); else the reason, in the form "it is ...":
    // "it is empty", "it is not UTF-8 text (it is UTF-16)", "it is not
    // UTF-8 text (it holds NUL bytes)" or "it is not UTF-8 text".
    // With anyEightBitText, bytes that are not UTF-8 pass as long as they
    // hold no NUL byte (for a reader that takes single-byte text in any
    // encoding: a comment in Latin-1).
    static QString fault(const QByteArray &bytes, bool anyEightBitText = false);
    // Whether the bytes are UTF-16: a UTF-16 byte order mark, or ASCII text
    // with a NUL byte beside each character.
    static bool isUtf16(const QByteArray &bytes);
};
