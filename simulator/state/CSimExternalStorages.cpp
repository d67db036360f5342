/*
 * Holds storages in a vector searched by URL and builds sample contents for them. The constructor
 * fills one USB disk with a small linked set, in which the key and the show refer to the
 * compositions by id. generated() builds a numbered storage but does not list it; the caller
 * passes it to add(). Pointers from find() refer into the vector, so adding, removing or replacing
 * storages can invalidate them.
 */
#include "CSimExternalStorages.h"

#include <algorithm>

namespace {

// The ShowPlaylist of a show playing the clips, in order.
std::string playlistOf(
    const std::string &id, const std::string &title, const std::vector<CSimComposition> &clips)
{
    // The title serves as both content title and annotation. Without clips the result is still a
    // complete document, with an empty ClipList.
    std::string document = "<?xml version=\"1.0\"?>\n<ShowPlaylist version=\"1.0\">\n    <Id>" + id
        + "</Id>\n    <ContentTitleText>" + title + "</ContentTitleText>\n    <AnnotationText>" + title
        + "</AnnotationText>\n    <Issuer></Issuer>\n    <IssueDate></IssueDate>\n"
        + "    <Creator></Creator>\n    <ClipList>\n";
    for (const CSimComposition &clip : clips) {
        document += "        <Clip>\n            <Type>CPL</Type>\n            <Id>" + clip.id
            + "</Id>\n            <ContentTitleText>" + clip.title
            + "</ContentTitleText>\n            <DurationInMilliseconds>"
            + std::to_string(clip.durationInMilliseconds) + "</DurationInMilliseconds>\n"
            + "            <ContentKind>" + clip.contentKind + "</ContentKind>\n"
            + "            <DurationInFrames>" + std::to_string(clip.durationInFrames)
            + "</DurationInFrames>\n            <CueList/>\n        </Clip>\n";
    }
    return document + "    </ClipList>\n</ShowPlaylist>\n";
}

} // namespace

CSimExternalStorages::CSimExternalStorages()
{
    const std::int64_t issued = 1701388800; // 2023-12-01
    CSimExternalStorage usb;
    usb.url = "usb://sdb1";
    usb.name = "USB disk";
    usb.totalSizeInBytes = 2000ull * 1000 * 1000 * 1000;
    usb.usedSizeInBytes = 600ull * 1000 * 1000 * 1000;

    CSimComposition feature;
    feature.id = "urn:uuid:6a0f4c1e-0b8e-4f43-9a4e-0c5f2d7a1001";
    feature.title = "Le Grand Voyage_FTR_F_FR-XX_51_2K_20231201_OV";
    feature.annotationText = "Le Grand Voyage";
    feature.issuer = "Studio Lumière";
    feature.issueDate = issued;
    feature.integrity = ns1__IntegrityState__NotChecked;
    feature.durationInMilliseconds = 6420000;
    // Seconds times 24 frames: 6420 * 24 = 154080, in step with the 6420000 ms above.
    feature.durationInFrames = 6420 * 24;
    feature.totalSizeInBytes = 350ull * 1000 * 1000 * 1000;
    feature.encrypted = true;
    // Copying the feature gives the trailer the same issuer, issue date and integrity state;
    // whatever differs has to be set again below.
    CSimComposition trailer = feature;
    trailer.id = "urn:uuid:6a0f4c1e-0b8e-4f43-9a4e-0c5f2d7a1002";
    trailer.title = "Night Train_TLR_F_EN-XX_51_2K_20231201_OV";
    trailer.annotationText = "Night Train";
    trailer.contentKind = "trailer";
    trailer.durationInMilliseconds = 150000;
    trailer.durationInFrames = 150 * 24;
    trailer.totalSizeInBytes = 2ull * 1000 * 1000 * 1000;
    trailer.encrypted = false;

    CSimKey key;
    key.id = "urn:uuid:6a0f4c1e-0b8e-4f43-9a4e-0c5f2d7a2001";
    key.title = "KDM Le Grand Voyage";
    // Ties the key to the feature, so the feature's id must be set before this.
    key.cplId = feature.id;
    key.issueDate = issued;
    key.notValidBefore = issued;
    key.notValidAfter = issued + 90 * 86400;
    key.totalSizeInBytes = 12000;

    CSimShow show;
    show.summary.id = "urn:uuid:6a0f4c1e-0b8e-4f43-9a4e-0c5f2d7a3001";
    show.summary.title = "Evening show";
    // The document and the summary clips filled below describe the same show, so both list the
    // trailer first and then the feature.
    show.playlist = playlistOf(show.summary.id, show.summary.title, {trailer, feature});
    show.issueDate = issued;
    for (const CSimComposition *clip : {&trailer, &feature})
        show.summary.clips.push_back(
            {"CPL", clip->id, clip->title, clip->contentKind, clip->durationInMilliseconds});

    usb.items = {CSimStorageItem::of(feature), CSimStorageItem::of(trailer), CSimStorageItem::of(key),
        CSimStorageItem::of(show)};
    m_storages.push_back(usb);
}

CSimExternalStorage CSimExternalStorages::generated(const std::string &url, int itemCount)
{
    CSimExternalStorage storage;
    storage.url = url;
    storage.name = "Generated storage";
    storage.totalSizeInBytes = 8000ull * 1000 * 1000 * 1000;
    // A negative itemCount reserves nothing and, as the loop then does not run, gives an empty
    // storage.
    storage.items.reserve(std::size_t(std::max(0, itemCount)));
    std::string lastCplId;
    for (int i = 0; i < itemCount; ++i) {
        // Counting from 100000000000 keeps the number at twelve digits, the length of a UUID's
        // last group, for any i; item 7 gets 100000000007.
        const std::string number = std::to_string(100000000000 + i);
        const std::string id = "urn:uuid:00000000-0000-4000-9000-" + number;
        // Remainders 0 to 7 give compositions, 8 a key and 9 a show: 25 items are 21 compositions,
        // 2 keys and 2 shows.
        const int kind = i % 10;
        if (kind == 8 && !lastCplId.empty()) {
            CSimKey key;
            key.id = id;
            key.title = "KDM " + std::to_string(i);
            // The nearest composition before the key: item 8 refers to item 7, item 18 to item 17.
            key.cplId = lastCplId;
            key.issueDate = 1701388800;
            key.notValidBefore = 1701388800;
            key.notValidAfter = 1701388800 + 365 * 86400;
            key.totalSizeInBytes = 12000;
            storage.items.push_back(CSimStorageItem::of(key));
        } else if (kind == 9) {
            CSimShow show;
            show.summary.id = id;
            show.summary.title = "Show " + std::to_string(i);
            show.playlist = playlistOf(id, show.summary.title, {});
            show.issueDate = 1701388800;
            storage.items.push_back(CSimStorageItem::of(show));
        } else {
            CSimComposition cpl;
            cpl.id = id;
            cpl.title = "Composition " + std::to_string(i) + "_FTR_F_EN-XX_51_2K";
            cpl.contentKind = i % 3 == 0 ? "trailer" : "feature";
            cpl.issueDate = 1701388800;
            // Adding i gives each composition its own duration and, below, its own size, while the
            // frame count stays at 120 * 24 = 2880.
            cpl.durationInMilliseconds = 120000 + std::uint64_t(i);
            cpl.durationInFrames = 2880;
            cpl.totalSizeInBytes = 2ull * 1000 * 1000 * 1000 + std::uint64_t(i);
            storage.items.push_back(CSimStorageItem::of(cpl));
            lastCplId = id;
        }
    }
    // Summed from the finished items, so the used size agrees with the contents.
    storage.usedSizeInBytes = 0;
    for (const CSimStorageItem &item : storage.items)
        storage.usedSizeInBytes += item.sizeInBytes();
    return storage;
}

void CSimExternalStorages::add(const CSimExternalStorage &storage)
{
    // The whole object is overwritten in place: the storage keeps its position in the list, but
    // its parse state and progress become those of the new one.
    if (CSimExternalStorage *existing = find(storage.url))
        *existing = storage;
    else
        m_storages.push_back(storage);
}

bool CSimExternalStorages::remove(const std::string &url)
{
    const auto found = std::find_if(m_storages.begin(), m_storages.end(),
        [&url](const CSimExternalStorage &storage) { return storage.url == url; });
    if (found == m_storages.end())
        return false;
    m_storages.erase(found);
    return true;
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
