#pragma once

#include <QString>

// The program's version text.
class CVersionApp
{
public:
    static QString getVersion();
};
