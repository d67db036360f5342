/*
 * Collects external storages in a record list whose key is the URL getter, and forwards adding,
 * removing, listing and conversion to that list.
 */
#pragma once

#include "CExternalStorageInfo.h"
#include "IJsonizable.h"
#include "TRecordList.h"

#include <QMetaType>
#include <QVector>

// The external storages of one answer, looked up by URL.
class CExternalStorageInformation : public IJsonizable
{
public:
    void addExternalStorageInfo(const CExternalStorageInfo &storage) { m_storages.add(storage); }
    void removeExternalStorageInfo(const CExternalStorageInfo *storage) { m_storages.removeRecord(storage); }
    // The pointer leads to the list held by this object, so it must not be used after the object
    // is gone.
    QVector<CExternalStorageInfo> *getExternalStorageInfoList() { return m_storages.list(); }

    QMap<QString, QVariant> toJsonVariantMap() override { return m_storages.toVariantMap("externalStorageList"); }
    // Reads nothing.
    void fromJsonVariantMap(const QMap<QString, QVariant> &) override {}

private:
    TRecordList<CExternalStorageInfo, &CExternalStorageInfo::getUrl> m_storages;
};

Q_DECLARE_METATYPE(CExternalStorageInformation)
