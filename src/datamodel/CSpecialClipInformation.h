/*
 * Keeps the special clips in a record list keyed by clip id, and writes them out under one key.
 */
#pragma once

#include "CSpecialClipInfo.h"
#include "IJsonizable.h"
#include "TRecordList.h"

#include <QVector>

// The special clips the server offers, looked up by id.
class CSpecialClipInformation : public IJsonizable
{
public:
    void addSpecialClip(const CSpecialClipInfo &clip) { m_clips.add(clip); }
    bool getSpecialClipById(const QString &id, CSpecialClipInfo &clip) const { return m_clips.find(id, clip); }
    void removeSpecialClip(const CSpecialClipInfo &clip) { m_clips.removeRecord(clip); }
    // Points at the held list itself, so the caller's changes act on this object and the pointer
    // must not outlive it.
    QVector<CSpecialClipInfo> *getSpecialClipList() { return m_clips.list(); }

    QMap<QString, QVariant> toJsonVariantMap() override { return m_clips.toVariantMap("specialCliplist"); }
    void fromJsonVariantMap(const QMap<QString, QVariant> &) override {}

private:
    TRecordList<CSpecialClipInfo, &CSpecialClipInfo::getId> m_clips;
};
