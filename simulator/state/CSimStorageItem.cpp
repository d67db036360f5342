/*
 * Holds one of three kinds of record and answers from the one its type selects. The of() functions
 * set the type together with its record and leave the other two at their defaults, so code that
 * takes a record directly must look at the type first.
 */
#include "CSimStorageItem.h"

CSimStorageItem CSimStorageItem::of(const CSimComposition &composition)
{
    CSimStorageItem item;
    item.type = ns1__ItemType__CPL;
    item.composition = composition;
    return item;
}

CSimStorageItem CSimStorageItem::of(const CSimKey &key)
{
    CSimStorageItem item;
    item.type = ns1__ItemType__KDM;
    item.key = key;
    return item;
}

CSimStorageItem CSimStorageItem::of(const CSimShow &show)
{
    CSimStorageItem item;
    item.type = ns1__ItemType__Show;
    item.show = show;
    return item;
}

const std::string &CSimStorageItem::id() const
{
    // The reference points into this item and is valid only as long as the item is.
    switch (type) {
    case ns1__ItemType__KDM:
        return key.id;
    case ns1__ItemType__Show:
        return show.id();
    default:
        return composition.id;
    }
}

const std::string &CSimStorageItem::title() const
{
    switch (type) {
    case ns1__ItemType__KDM:
        return key.title;
    case ns1__ItemType__Show:
        return show.summary.title;
    default:
        return composition.title;
    }
}

std::string CSimStorageItem::issuer() const
{
    return type == ns1__ItemType__CPL ? composition.issuer : std::string();
}

std::int64_t CSimStorageItem::issueDate() const
{
    switch (type) {
    case ns1__ItemType__KDM:
        return key.issueDate;
    case ns1__ItemType__Show:
        return show.issueDate;
    default:
        return composition.issueDate;
    }
}

void CSimStorageItem::setIssueDate(std::int64_t seconds)
{
    // Setting all three dates needs no switch, and issueDate() then gives this value whatever the
    // type.
    composition.issueDate = seconds;
    key.issueDate = seconds;
    show.issueDate = seconds;
}

std::uint64_t CSimStorageItem::sizeInBytes() const
{
    switch (type) {
    case ns1__ItemType__KDM:
        return key.totalSizeInBytes;
    case ns1__ItemType__Show:
        // Counted in bytes, not characters, from the text as held now.
        return show.playlist.size();
    default:
        return composition.totalSizeInBytes;
    }
}
