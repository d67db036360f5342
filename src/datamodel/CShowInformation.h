#pragma once

#include "CShowInfo.h"
#include "IJsonizable.h"
#include "TRecordList.h"

// The shows of one answer, in the server's order, looked up by id (and an id
// by title).
class CShowInformation : public IJsonizable
{
public:
    void addShow(const CShowInfo *show) { m_shows.add(show); }
    void removeShow(const QString &id) { m_shows.remove(id); }
    void removeShow(const CShowInfo *show) { m_shows.removeRecord(show); }
    bool getShowById(const QString &id, CShowInfo &show) const { return m_shows.find(id, show); }
    // Id of the first show with exactly this title; empty when none has it.
    QString getShowIdByTitle(const QString &title) const;
    QVector<CShowInfo> *getShowList() { return m_shows.list(); }
    void setLocalTime(quint32 localTime);

    QMap<QString, QVariant> toJsonVariantMap() override { return m_shows.toVariantMap("showlist"); }
    void fromJsonVariantMap(const QMap<QString, QVariant> &) override {}

private:
    TRecordList<CShowInfo, &CShowInfo::getId> m_shows;
};
