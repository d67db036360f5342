#include "CSimExternalStorages.h"

CSimExternalStorages::CSimExternalStorages()
{
    const std::int64_t issued = 1701388800; // 2023-12-01
    CSimExternalStorage usb;
    usb.url = "usb://sdb1";
    usb.name = "USB disk";
    usb.totalSizeInBytes = 2000ull * 1000 * 1000 * 1000;
    usb.usedSizeInBytes = 600ull * 1000 * 1000 * 1000;
    CSimStorageItem feature;
    feature.type = ns1__ItemType__CPL;
    feature.id = "urn:uuid:6a0f4c1e-0b8e-4f43-9a4e-0c5f2d7a1001";
    feature.title = "Le Grand Voyage_FTR_F_FR-XX_51_2K_20231201_OV";
    feature.issuer = "Studio Lumière";
    feature.issueDateSeconds = issued;
    feature.sizeInBytes = 350ull * 1000 * 1000 * 1000;
    feature.durationMs = 6420000;
    feature.contentKind = "feature";
    CSimStorageItem trailer = feature;
    trailer.id = "urn:uuid:6a0f4c1e-0b8e-4f43-9a4e-0c5f2d7a1002";
    trailer.title = "Night Train_TLR_F_EN-XX_51_2K_20231201_OV";
    trailer.sizeInBytes = 2ull * 1000 * 1000 * 1000;
    trailer.durationMs = 150000;
    trailer.contentKind = "trailer";
    CSimStorageItem key;
    key.type = ns1__ItemType__KDM;
    key.id = "urn:uuid:6a0f4c1e-0b8e-4f43-9a4e-0c5f2d7a2001";
    key.title = "KDM Le Grand Voyage";
    key.issuer = feature.issuer;
    key.issueDateSeconds = issued;
    key.sizeInBytes = 12000;
    key.cplId = feature.id;
    key.notValidBeforeSeconds = issued;
    key.notValidAfterSeconds = issued + 90 * 86400;
    CSimStorageItem show;
    show.type = ns1__ItemType__Show;
    show.id = "urn:uuid:6a0f4c1e-0b8e-4f43-9a4e-0c5f2d7a3001";
    show.title = "Evening show";
    show.issueDateSeconds = issued;
    show.sizeInBytes = 40000;
    show.durationMs = trailer.durationMs + feature.durationMs;
    usb.items = {feature, trailer, key, show};
    m_storages.push_back(usb);
}

void CSimExternalStorages::add(const CSimExternalStorage &storage)
{
    if (CSimExternalStorage *existing = find(storage.url))
        *existing = storage;
    else
        m_storages.push_back(storage);
}

CSimExternalStorage *CSimExternalStorages::find(const std::string &url)
{
    for (CSimExternalStorage &storage : m_storages) {
        if (storage.url == url)
            return &storage;
    }
    return nullptr;
}

void CSimExternalStorages::update(std::int64_t nowMs)
{
    for (CSimExternalStorage &storage : m_storages)
        storage.update(nowMs);
}
