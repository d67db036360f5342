/*
 * Turns a JSON list into storages, one entry at a time, stopping at the first error. An entry's
 * plain fields are read straight into a fresh storage; its content goes through the seed content
 * reader into a temporary store, whose compositions, keys and shows become storage items. A
 * storage joins the caller's list only after its whole entry has been read.
 */
#include "CSimExternalStorageSeedReader.h"

#include "CSimContentSeedReader.h"
#include "CSimContentStore.h"
#include "CSimExternalStorage.h"
#include "CSimJsonFields.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

bool readStorage(const QJsonObject &object, CSimExternalStorage &storage, QString *error)
{
    CSimJsonFields fields(object, "an external storage", error);
    fields.text("url", storage.url);
    fields.text("name", storage.name);
    fields.number("totalSizeInBytes", storage.totalSizeInBytes);
    fields.number("usedSizeInBytes", storage.usedSizeInBytes);
    fields.flag("isConnected", storage.isConnected);
    const QJsonValue content = fields.take("content");
    // The field reads above are checked together here, before the content is parsed.
    if (!fields.ok())
        return false;
    if (storage.url.empty())
        return fields.fail("an external storage has no url");
    // Content is optional: without it the storage is valid and has no items.
    if (content.isUndefined())
        return true;
    CSimContentStore store;
    if (!CSimContentSeedReader::read(content, store, error))
        return false;
    // The order matters to a scan, which finds items from the front: compositions turn up before
    // keys, and keys before shows.
    for (const CSimComposition &composition : store.compositions().items())
        storage.items.push_back(CSimStorageItem::of(composition));
    for (const CSimKey &key : store.keys().items())
        storage.items.push_back(CSimStorageItem::of(key));
    for (const CSimShow &show : store.shows().items())
        storage.items.push_back(CSimStorageItem::of(show));
    return true;
}

} // namespace

bool CSimExternalStorageSeedReader::read(
    const QJsonValue &list, std::vector<CSimExternalStorage> &storages, QString *error)
{
    auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    if (!list.isArray())
        return fail(QStringLiteral("externalStorages must be a list"));
    for (const QJsonValue &entry : list.toArray()) {
        if (!entry.isObject())
            return fail(QStringLiteral("every entry of externalStorages must be an object"));
        CSimExternalStorage storage;
        storage.items.clear();
        if (!readStorage(entry.toObject(), storage, error))
            return false;
        // Appending leaves storages already in the list alone, and those read before a failing
        // entry stay there too.
        storages.push_back(storage);
    }
    return true;
}
