#pragma once

#include "Enumerations.h"
#include "IJsonizable.h"

#include <QString>
#include <QtGlobal>

#include <utility>

// One special clip the server offers for shows: a black clip or a
// placeholder. The server's list has no identifier, so id equals the title.
class CSpecialClipInfo : public IJsonizable
{
public:
    CSpecialClipInfo() = default;

    QString getId() const { return m_id; }
    void setId(QString id) { m_id = std::move(id); }
    QString getTitle() const { return m_title; }
    void setTitle(QString title) { m_title = std::move(title); }
    QString getContentKind() const { return m_contentKind; }
    void setContentKind(QString contentKind) { m_contentKind = std::move(contentKind); }
    quint32 getDurationInMilliseconds() const { return m_durationInMilliseconds; }
    void setDurationInMilliseconds(quint32 duration) { m_durationInMilliseconds = duration; }
    ClipType getClipType() const { return m_clipType; }
    void setClipType(ClipType clipType) { m_clipType = clipType; }
    QString getStereoscopicOutputMode() const { return m_stereoscopicOutputMode; }
    void setStereoscopicOutputMode(QString mode) { m_stereoscopicOutputMode = std::move(mode); }

    // "Black", "Placeholder", or "None" for any other type (not translated).
    QString getClipTypeString() const;

    // Every field but the clip type; nothing is read back.
    QMap<QString, QVariant> toJsonVariantMap() override;
    void fromJsonVariantMap(const QMap<QString, QVariant> &) override {}

private:
    QString m_id;
    QString m_title;
    QString m_contentKind;
    quint32 m_durationInMilliseconds = 0;
    ClipType m_clipType = ClipType::NoClipType;
    QString m_stereoscopicOutputMode;
};
