#pragma once

#include <QStringView>

// The characters of XML names (XML 1.0, fifth edition) and the qualified
// names of XML namespaces, for what a lenient reader lets through.
namespace CXmlNameRules {

// Whether the code point may begin a name.
bool isNameStart(char32_t code);
// Whether the code point may continue a name.
bool isNameChar(char32_t code);
// Whether the text is a name without a colon (a prefix, a local part, the
// target of a processing instruction).
bool isNcName(QStringView name);
// Whether the text is a name with at most one colon, a prefix before it
// and a local part after it.
bool isQualifiedName(QStringView name);

} // namespace CXmlNameRules
