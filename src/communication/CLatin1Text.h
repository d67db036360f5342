#pragma once

#include <QString>

#include <string>

// The Latin-1 form of the texts that some messages carry: one byte per
// character, "?" for a character outside Latin-1; each received byte is one
// character.
class CLatin1Text
{
public:
    static std::string toStdString(const QString &text);
    static QString toQString(const std::string &bytes);
};
