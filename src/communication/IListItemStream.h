#pragma once

struct soap;

// What the adapter tells a list answer's stream while gSOAP reads the answer
// (TListItemStream): every element start, from the element hook.
class IListItemStream
{
public:
    virtual ~IListItemStream() = default;
    virtual void elementBegins(struct soap *soap, const char *tag) = 0;
    // An element begun that gSOAP does not know, from the ignore hook.
    virtual void elementUnknown(struct soap *soap) = 0;
};
