#pragma once

#include "CSimComposition.h"
#include "CSimKey.h"
#include "CSimShow.h"
#include "soapStub.h"

#include <cstdint>
#include <string>

// One item on an external storage that a parse can find and an ingest job
// can copy: a composition, a key (KDM) or a show, held as the content store
// will hold it once ingested. Only the record of its type is used.
struct CSimStorageItem
{
    static CSimStorageItem of(const CSimComposition &composition);
    static CSimStorageItem of(const CSimKey &key);
    static CSimStorageItem of(const CSimShow &show);

    const std::string &id() const;
    const std::string &title() const;
    // The composition's issuer; keys and shows name none.
    std::string issuer() const;
    std::int64_t issueDate() const;
    void setIssueDate(std::int64_t seconds);
    // A show's size is that of its playlist document.
    std::uint64_t sizeInBytes() const;

    ns1__ItemType type = ns1__ItemType__CPL;
    CSimComposition composition;
    CSimKey key;
    CSimShow show;
};
