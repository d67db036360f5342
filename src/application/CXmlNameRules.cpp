/*
 * Decides by fixed code point ranges whether text is an XML name, alone or with a prefix. The
 * qualified check splits at the first colon and gives both halves to the colon-free check, which
 * walks whole code points, not UTF-16 units.
 */
#include "CXmlNameRules.h"

#include <QList>

namespace CXmlNameRules {

bool isNameStart(char32_t code)
{
    return code == ':' || (code >= 'A' && code <= 'Z') || code == '_' || (code >= 'a' && code <= 'z')
        || (code >= 0xC0 && code <= 0xD6) || (code >= 0xD8 && code <= 0xF6) || (code >= 0xF8 && code <= 0x2FF)
        || (code >= 0x370 && code <= 0x37D) || (code >= 0x37F && code <= 0x1FFF)
        || (code >= 0x200C && code <= 0x200D) || (code >= 0x2070 && code <= 0x218F)
        || (code >= 0x2C00 && code <= 0x2FEF) || (code >= 0x3001 && code <= 0xD7FF)
        || (code >= 0xF900 && code <= 0xFDCF) || (code >= 0xFDF0 && code <= 0xFFFD)
        || (code >= 0x10000 && code <= 0xEFFFF);
}

bool isNameChar(char32_t code)
{
    return isNameStart(code) || code == '-' || code == '.' || (code >= '0' && code <= '9') || code == 0xB7
        || (code >= 0x300 && code <= 0x36F) || (code >= 0x203F && code <= 0x2040);
}

bool isNcName(QStringView name)
{
    if (name.isEmpty())
        return false;
    bool first = true;
    for (const char32_t code : name.toUcs4()) {
        // The colon is refused on its own because isNameStart accepts it.
        if (code == ':' || !(first ? isNameStart(code) : isNameChar(code)))
            return false;
        first = false;
    }
    return true;
}

bool isQualifiedName(QStringView name)
{
    const qsizetype colon = name.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return isNcName(name);
    // A second colon stays in the right half and fails there: "a:b:c" gives "a" and "b:c". An
    // empty half, as in ":a", fails too.
    return isNcName(name.left(colon)) && isNcName(name.mid(colon + 1));
}

} // namespace CXmlNameRules
