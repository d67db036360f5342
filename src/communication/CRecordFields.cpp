/*
 * Collects the names of the fields required of a generated class and words which of them a
 * received record lacks. A name's position in m_names ties the methods together: indexOf() returns
 * it, the caller sets that entry of its seen vector, and lacking() reads the same entry. Fields in
 * LaterFields are demanded only from servers whose version reaches theirs.
 */
#include "CRecordFields.h"

#include "CSoapClassName.h"
#include "SoapSchemaElements.h"

#include <QStringList>

#include <cstring>

namespace {

// The most missing fields a reason names.
constexpr int NamedFields = 3;

// The fields that came with a later interface version than the first, and
// the version: an older server does not send them (the adapter reads them
// only from that version on).
struct LaterField
{
    const char *name;
    int major;
    int minor;
};

// Matched by field name alone, so an entry applies to every class that has a field of that name.
constexpr LaterField LaterFields[] = {
    {"PlayerMode2", 1, 1},
    {"Mode2", 1, 1},
    {"FileSystemState", 1, 2},
};

} // namespace

CRecordFields CRecordFields::ofClass(const char *generatedClass)
{
    CRecordFields fields;
    // The table ends with a row whose owner is null.
    for (const SoapSchemaElements::Field *field = SoapSchemaElements::requiredFields; field->owner; ++field) {
        if (std::strcmp(field->owner, generatedClass) != 0)
            continue;
        // One repeated name turns m_distinct off for good, whatever names follow.
        for (const std::string &name : fields.m_names)
            fields.m_distinct = fields.m_distinct && name != field->name;
        fields.m_names.emplace_back(field->name);
    }
    return fields;
}

CRecordFields CRecordFields::ofType(const std::type_info &record)
{
    return ofClass(CSoapClassName::of(record).c_str());
}

int CRecordFields::indexOf(const char *localName) const
{
    for (std::size_t i = 0; i < m_names.size(); ++i) {
        if (std::strcmp(m_names[i].c_str(), localName) == 0)
            return int(i);
    }
    return -1;
}

int CRecordFields::indexOf(const char *localName, std::size_t expected) const
{
    // With repeated names the result would depend on where the search starts, so the first match
    // is taken.
    if (!m_distinct)
        return indexOf(localName);
    // With 5 names and 3 expected, the order tried is 3, 4, 0, 1, 2; fields that arrive in table
    // order match at the first comparison.
    for (std::size_t i = expected; i < m_names.size(); ++i) {
        if (std::strcmp(m_names[i].c_str(), localName) == 0)
            return int(i);
    }
    for (std::size_t i = 0; i < expected && i < m_names.size(); ++i) {
        if (std::strcmp(m_names[i].c_str(), localName) == 0)
            return int(i);
    }
    return -1;
}

bool CRecordFields::sentBy(const std::string &name, const CInterfaceVersion &version)
{
    for (const LaterField &later : LaterFields) {
        // An unknown version is at least none, so a server that does not report one is not asked
        // for these fields.
        if (name == later.name)
            return version.isAtLeast(later.major, later.minor);
    }
    return true;
}

QString CRecordFields::lacking(const std::vector<bool> &seen, const CInterfaceVersion &version) const
{
    QStringList missing;
    int more = 0;
    for (std::size_t i = 0; i < m_names.size(); ++i) {
        // A position beyond the end of seen counts as not seen.
        if ((i < seen.size() && seen[i]) || !sentBy(m_names[i], version))
            continue;
        // Five missing fields give three names "and 2 more fields".
        if (missing.size() < NamedFields)
            missing.append(QString::fromStdString(m_names[i]));
        else
            ++more;
    }
    if (missing.isEmpty())
        return QString();
    const QString named = missing.join(QStringLiteral(", "));
    if (more == 0)
        return QStringLiteral("it lacks %1").arg(named);
    return QStringLiteral("it lacks %1 and %2 more fields").arg(named).arg(more);
}
