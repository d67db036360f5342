#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct soap;

// Reads the fields of one JSON object of a seed file into a record: each
// call names a key and its target, which keeps its value when the key is
// absent. The first field of a wrong type, and any key no call named,
// make ok() false with the reason in the error text.
//
//   CSimJsonFields fields(object, "a composition", error);
//   fields.text("id", cpl.id);
//   fields.number("totalSizeInBytes", cpl.totalSizeInBytes);
//   if (!fields.ok()) return false;
class CSimJsonFields
{
public:
    CSimJsonFields(const QJsonObject &object, QString where, QString *error);

    void text(const char *key, std::string &target);
    void flag(const char *key, bool &target);
    // A whole number from 0 up to 2^53 (JSON numbers are doubles).
    void number(const char *key, std::uint64_t &target);
    void number(const char *key, unsigned int &target);
    // A whole number that fits an int, negative ones too.
    void signedNumber(const char *key, int &target);
    // Seconds since 1970 (may be negative): a number, an ISO 8601 date and
    // time ("9999-12-31T23:59:59Z"), or "now", "now+3d", "now-90m" (units
    // s, m, h, d) counted from the wall clock at loading.
    void time(const char *key, std::int64_t &target);
    void texts(const char *key, std::optional<std::vector<std::string>> &target);
    // An enumeration of the schema by its name, read with gSOAP's text to
    // code conversion of that type (soap_s2ns1__...).
    template <typename Enum>
    void enumeration(const char *key, Enum &target, int (*fromText)(struct soap *, const char *, Enum *))
    {
        const QJsonValue value = take(key);
        if (value.isUndefined() || m_failed)
            return;
        Enum code = target;
        struct soap *soap = newSoapContext();
        const bool parsed = value.isString() && !value.toString().isEmpty()
                            && fromText(soap, value.toString().toStdString().c_str(), &code) == 0;
        deleteSoapContext(soap);
        if (parsed)
            target = code;
        else
            fail(QStringLiteral("\"%1\" in %2 is not a known name").arg(QLatin1String(key), m_where));
    }
    // The value of a key that the caller reads itself (Undefined when absent).
    QJsonValue take(const char *key);

    bool ok();
    bool fail(const QString &reason);

private:
    static struct soap *newSoapContext();
    static void deleteSoapContext(struct soap *soap);
    static bool parseTime(const QJsonValue &value, std::int64_t &seconds);

    QJsonObject m_object;
    QString m_where;
    QString *m_error;
    QStringList m_known;
    bool m_failed = false;
};
