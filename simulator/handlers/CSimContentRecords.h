#pragma once

#include "soapStub.h"

#include <string>
#include <vector>

class CSimContentStore;
struct CSimComposition;
struct CSimKey;
struct CSimShow;
struct CSimSpecialClip;

// The content store's items as the service's records, allocated in the
// answer's soap context. A composition's and a show's key windows are those
// of the keys of their encrypted compositions; a composition under check is
// reported BeingChecked.
class CSimContentRecords
{
public:
    static ns1__CplInformation *composition(struct soap *soap, const CSimContentStore &store,
                                            const CSimComposition &cpl);
    static ns1__KdmInformation *key(struct soap *soap, const CSimKey &key);
    static ns1__ShowInformation *show(struct soap *soap, const CSimContentStore &store, const CSimShow &show);
    static ns1__SpecialClipInformation *specialClip(struct soap *soap, const CSimSpecialClip &clip);
    static ns1__ArrayOfString *strings(struct soap *soap, const std::vector<std::string> &texts);
};
