#pragma once

#include "CSimKey.h"

#include <string>

// The simulator's own reader of a key delivery message as AddKdm receives
// it: the first MessageId (the key's id), CompositionPlaylistId,
// ContentTitleText, AnnotationText, IssueDate, ContentKeysNotValidBefore and
// ContentKeysNotValidAfter found anywhere in the document, by local name. Ids
// lose a leading "urn:uuid:"; dates are ISO 8601 with a zone.
class CSimKeyDocumentReader
{
public:
    // False, with the reason, when the text is not well-formed XML, declares
    // a document type, or lacks the key's id or its composition's id. The
    // key's other fields keep what they held.
    static bool read(const std::string &document, CSimKey &key, std::string *error);
};
