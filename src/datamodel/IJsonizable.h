#pragma once

#include <QMap>
#include <QString>
#include <QVariant>

// A record that converts itself to and from a variant map.
class IJsonizable
{
public:
    IJsonizable() = default;
    IJsonizable(const IJsonizable &) = default;
    IJsonizable &operator=(const IJsonizable &) = default;
    virtual ~IJsonizable();

    virtual QMap<QString, QVariant> toJsonVariantMap() = 0;
    virtual void fromJsonVariantMap(const QMap<QString, QVariant> &map) = 0;
};
