#pragma once

#include "CInterfaceVersion.h"
#include "CSoapRecordPaths.h"

#include <QString>

#include <memory>
#include <string>
#include <vector>

// Follows, as gSOAP begins the elements of an answer, every record within
// it as the schema places them (CSoapRecordPaths): the response's element,
// each record in it, each item of a list and each record within those. A
// record must hold every field the interface requires of it (CRecordFields),
// as the answer's own record must (CAnswerRecordWatch, which judges that
// one): gSOAP gives a missing field its default, so a list item holding only
// text, a CDATA section, white space, nothing or only elements the console
// does not know would read as a record of defaults. A record sent as
// xsi:nil is no record, and one that refers to a record elsewhere in the
// answer (SOAP encoding's multi-reference) holds no fields of its own:
// neither is judged.
//
// gSOAP tells where an element begins, not where it ends: a record ends
// where an element begins at its level or above it, or where the answer
// ends (finish()).
class CNestedRecordWatch
{
public:
    // A new request: its answer's records stand on these paths; the record
    // of the local name `answerRecord` within the response (null: none) is
    // judged by CAnswerRecordWatch; the fields required follow the server's
    // interface version.
    void begin(std::shared_ptr<const CSoapRecordPaths> paths, const char *answerRecord,
               const CInterfaceVersion &version);
    // What was met of an answer is forgotten (the request goes again).
    void reset();
    // gSOAP begins an element at the level (2: within the SOAP Body);
    // `holdsNoRecord` when it is sent as xsi:nil or as a reference. False
    // once a record has ended without a field it requires (fault() says
    // which).
    bool elementBegins(int level, const char *tag, bool holdsNoRecord);
    // The answer has been read whole, and says it succeeded: the records
    // still open end. False as elementBegins().
    bool finish();
    // Why a record of the answer is not whole ("has no whole record at
    // list/CplInformation (it lacks Id, State, Integrity and 40 more
    // fields)"), said of the answer; empty while every one was.
    const QString &fault() const { return m_fault; }

private:
    struct Open
    {
        int node;
        int level;
        bool judged;
        bool hasField = false;
        std::vector<bool> seen;
        // Where the next field is looked for first: after the last found.
        std::size_t nextField = 0;
    };
    // Ends the innermost open record; false when it was not whole.
    bool close();
    // The local names of the open records from the response's, down to the
    // innermost: "list/CplInformation".
    QString pathOfOpen() const;

    std::shared_ptr<const CSoapRecordPaths> m_paths;
    const char *m_answerRecord = nullptr;
    CInterfaceVersion m_version;
    std::vector<Open> m_open;
    QString m_fault;
};
