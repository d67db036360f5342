#pragma once

struct soap;
class ns1__CplInformation;
class ns1__KdmInformation;
class ns1__ShowInformation;

// Deletes one item of a list answer that has been converted, with every part
// gSOAP made for it, through the context (soap_delete), which looks objects
// up newest first: the parts go last made first, so that the item just read
// and its parts are each found at the head of the context's list. A part not
// made is skipped; whatever is not deleted here the context deletes with the
// rest of the answer.
class CListItemRelease
{
public:
    CListItemRelease() = delete;

    static void release(struct soap *soap, ns1__CplInformation &item);
    static void release(struct soap *soap, ns1__KdmInformation &item);
    static void release(struct soap *soap, ns1__ShowInformation &item);
    // Frees gSOAP's copies of the texts read so far (its raw blocks): the
    // items hold their own strings.
    static void releaseTexts(struct soap *soap);
};
