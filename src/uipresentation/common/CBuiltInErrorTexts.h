#pragma once

#include <QtGlobal>

// The console's own texts of the server's result codes: area - problem
// [- consequence]. The texts are in English and marked for translation in the
// generic context ("QObject"); translate them with
// QCoreApplication::translate("QObject", text).
class CBuiltInErrorTexts
{
public:
    struct Entry
    {
        qint32 code;
        const char *description;
    };

    // The 185 codes in ascending order.
    static const Entry *begin();
    static const Entry *end();
    static int count();
};
