#pragma once

#include "CXmlIntake.h"

// The longest text field of a server answer, in bytes.
//
// A name, title or identifier is shown in a line or a list row: a text of
// more than 64 KiB there is no name but a broken or hostile answer, and
// holding and laying it out would cost the console seconds and hundreds of
// megabytes. Its answer is refused (gSOAP stops reading at the limit) like
// any unreadable one. Documents carried as text (a composition, a show, the
// schedule, settings, error lists, certificates) and the output of checks
// may be long: their answers keep the limit of a whole document. A show's
// document has the bound of a show's, whatever brings it (CXmlIntake::Show).
namespace AnswerTextLimit {
constexpr int FieldText = 64 * 1024;
constexpr int DocumentText = 8 * 1024 * 1024;
constexpr int ShowText = int(CXmlIntake::Show.bytes);
} // namespace AnswerTextLimit
