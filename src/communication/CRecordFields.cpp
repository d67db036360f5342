#include "CRecordFields.h"

#include <QByteArray>
#include <QXmlStreamReader>

#include <cstring>

namespace {

// The fields that came with a later interface version than the first, and
// the version: an older server does not send them (the adapter reads them
// only from that version on).
struct LaterField
{
    const char *name;
    int major;
    int minor;
};

constexpr LaterField LaterFields[] = {
    {"PlayerMode2", 1, 1},
    {"Mode2", 1, 1},
    {"FileSystemState", 1, 2},
};

} // namespace

CRecordFields CRecordFields::fromXml(const std::string &xml)
{
    CRecordFields fields;
    // Written by the binding without its namespace declarations.
    QXmlStreamReader reader(QByteArray::fromStdString(xml));
    reader.setNamespaceProcessing(false);
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement && ++depth == 2) {
            const QString name = reader.qualifiedName().toString();
            fields.m_names.push_back(name.mid(name.indexOf(QLatin1Char(':')) + 1).toStdString());
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    return fields;
}

int CRecordFields::indexOf(const char *localName) const
{
    for (std::size_t i = 0; i < m_names.size(); ++i) {
        if (std::strcmp(m_names[i].c_str(), localName) == 0)
            return int(i);
    }
    return -1;
}

bool CRecordFields::sentBy(const std::string &name, const CInterfaceVersion &version)
{
    for (const LaterField &later : LaterFields) {
        if (name == later.name)
            return version.isAtLeast(later.major, later.minor);
    }
    return true;
}
