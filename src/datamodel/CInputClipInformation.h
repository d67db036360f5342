#pragma once

#include "CInputClip.h"
#include "IJsonizable.h"
#include "TRecordList.h"

#include <QVector>

// The input clips of one answer, looked up by title. Input clips are deleted
// on the server, so the list has no remove.
class CInputClipInformation : public IJsonizable
{
public:
    void addInputClip(const CInputClip &clip) { m_clips.add(clip); }
    bool getInputClipByTitle(const QString &title, CInputClip &clip) const { return m_clips.find(title, clip); }
    QVector<CInputClip> *getInputClipList() { return m_clips.list(); }

    QMap<QString, QVariant> toJsonVariantMap() override { return m_clips.toVariantMap("inputCliplist"); }
    void fromJsonVariantMap(const QMap<QString, QVariant> &) override {}

private:
    TRecordList<CInputClip, &CInputClip::getTitle> m_clips;
};
