/*
 * Wraps a TRecordList keyed by CCueInfo::getTitle and forwards its calls to it. The list is
 * written under "cuelist"; reading a map leaves it unchanged.
 */
#pragma once

#include "CCueInfo.h"
#include "IJsonizable.h"
#include "TRecordList.h"

#include <QVector>

// The automation cues of one answer, looked up by title.
class CCueInformation : public IJsonizable
{
public:
    void addCueInfo(const CCueInfo &cue) { m_cues.add(cue); }
    // The argument is matched against the cue's title, since a cue has no separate id field.
    bool getCueById(const QString &title, CCueInfo &cue) const { return m_cues.find(title, cue); }
    void removeCueInfo(const CCueInfo &cue) { m_cues.removeRecord(cue); }
    QVector<CCueInfo> *getCueList() { return m_cues.list(); }

    QMap<QString, QVariant> toJsonVariantMap() override { return m_cues.toVariantMap("cuelist"); }
    void fromJsonVariantMap(const QMap<QString, QVariant> &) override {}

private:
    TRecordList<CCueInfo, &CCueInfo::getTitle> m_cues;
};
