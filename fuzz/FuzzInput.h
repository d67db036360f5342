#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// The bytes of one fuzz input in the forms the readers take. Header-only.
class FuzzInput
{
public:
    FuzzInput() = delete;

    // A deep copy of the bytes.
    static QByteArray bytes(const std::uint8_t *data, std::size_t size)
    {
        return QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    }
    // The bytes decoded as UTF-8, as the adapter decodes the documents it receives.
    static QString text(const std::uint8_t *data, std::size_t size)
    {
        return QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    }
};
