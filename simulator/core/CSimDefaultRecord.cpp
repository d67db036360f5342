/*
 * Writes default-constructed records of the gSOAP bindings as XML text and edits that text field
 * by field. A lookup by operation and element, or by list item, scans a static table and calls the
 * function stored in the matching row, which is an instance of written() for one record type. No
 * XML is kept between calls: each lookup that matches serializes a new record in a context of its
 * own. The text can then be passed through withField(), once per field to set.
 */
#include "CSimDefaultRecord.h"

#include "soapH.h"

#include <sstream>
#include <type_traits>

namespace {

// Serializes a default Record into a string stream through a temporary gSOAP context, then cuts
// the attributes out of its start tag. With tag "ns1:status", the text from "<ns1:status" up to
// the first ">" becomes "<ns1:status>" and the rest is kept as it is. A record written as an empty
// element ("/" before that ">") gives an empty string, the same as a tag that is not found.
template <typename Record>
std::string written(const char *tag)
{
    struct soap *soap = soap_new1(SOAP_C_UTFSTRING);
    std::ostringstream out;
    soap->os = &out;
    const Record record;
    record.soap_serialize(soap);
    if (soap_begin_send(soap) == SOAP_OK && record.soap_out(soap, tag, 0, nullptr) == SOAP_OK)
        soap_end_send(soap);
    // The stream is a local object, so the context lets go of it before the cleanup. The cleanup
    // keeps gSOAP's order: soap_destroy and soap_end release what the context manages, and
    // soap_free comes last, as it frees the context itself.
    soap->os = nullptr;
    soap_destroy(soap);
    soap_end(soap);
    soap_free(soap);
    const std::string text = out.str();
    const std::size_t start = text.find('<' + std::string(tag));
    // When the tag was not found, start is npos and this search gives npos as well, so the test
    // below sees both before it reads text[tagEnd - 1].
    const std::size_t tagEnd = text.find('>', start);
    if (start == std::string::npos || tagEnd == std::string::npos || text[tagEnd - 1] == '/')
        return std::string();
    // Written on its own, the record's element declares every namespace of
    // the bindings: within an answer, the envelope does.
    return '<' + std::string(tag) + text.substr(tagEnd);
}

// A row holds a function pointer rather than the text, so building the table at startup serializes
// nothing.
struct Entry
{
    const char *operation;
    const char *element;
    std::string (*write)();
};

// The record type comes from the response class itself: decltype takes the member's type and
// remove_pointer_t strips the pointer from an optional one. A misspelt operation or member
// therefore fails to compile. The lambda captures nothing, which lets it convert to the plain
// function pointer in Entry.
#define SIM_RECORD(Operation, member)                                                                                  \
    Entry                                                                                                              \
    {                                                                                                                  \
        #Operation, #member, []                                                                                        \
        { return written<std::remove_pointer_t<decltype(_ns1__##Operation##Response::member)>>("ns1:" #member); }      \
    }

const Entry Entries[] = {
    SIM_RECORD(GetMainStatus, status),
    SIM_RECORD(GetPlayerStatus, status),
    SIM_RECORD(GetKdmInformation, kdmInformation),
    SIM_RECORD(GetCplInformation, cplInformation),
    SIM_RECORD(GetCplCheckStatus, status),
    SIM_RECORD(GetShowInformation, showInformation),
    SIM_RECORD(GetExternalStorageParsingStatus, status),
    SIM_RECORD(GetParsingReport, report),
    SIM_RECORD(GetSecureLogExportStatus, status),
    SIM_RECORD(GetTestSettingsStatus, status),
    SIM_RECORD(GetSystemLogExportStatus, status),
    SIM_RECORD(GetDefaultInputClip, defaultInputClip),
    SIM_RECORD(GetLiveIpStreamingDetectionStatus, status),
    SIM_RECORD(GetGpioStatus, gpioStatus),
    SIM_RECORD(GetProjectorStatus, status),
    SIM_RECORD(GetProjectorLightOutputMode, lightOutputMode),
    SIM_RECORD(GetScheduleStatus, status),
    SIM_RECORD(GetNextScheduledEventInformation, nextSchedule),
    SIM_RECORD(GetStorageStatus, status),
    SIM_RECORD(GetRAIDStatus, status),
    SIM_RECORD(GetFileSystemCheckStatus, status),
    SIM_RECORD(GetImmersiveSoundRendererInfo, info),
    SIM_RECORD(GetProductInformation, productInfo),
    SIM_RECORD(GetCurrentUser, user),
    SIM_RECORD(GetPlayerRecoveryInformation, recovery),
};

#undef SIM_RECORD

struct ItemEntry
{
    const char *item;
    std::string (*write)();
};

// List items have no response member to take a type from, so the item's name gives both the class
// (ns1__ plus Item) and the tag.
#define SIM_ITEM(Item)                                                                                                 \
    ItemEntry                                                                                                          \
    {                                                                                                                  \
        #Item, [] { return written<ns1__##Item>("ns1:" #Item); }                                                       \
    }

const ItemEntry ItemEntries[] = {
    SIM_ITEM(CplInformation),
    SIM_ITEM(KdmInformation),
    SIM_ITEM(ShowInformation),
};

#undef SIM_ITEM

// Tells a whole element name from a longer one that starts the same: after "<ns1:Id", a ">" ,
// space or "/" ends the name, while the "s" of "<ns1:Ids>" does not.
bool endsName(char c)
{
    return c == '>' || c == ' ' || c == '/';
}

} // namespace

// Both names must match, since many operations share the element "status" with a different record
// type behind it.
std::string CSimDefaultRecord::of(const std::string &operation, const std::string &element)
{
    for (const Entry &entry : Entries) {
        if (operation == entry.operation && element == entry.element)
            return entry.write();
    }
    return std::string();
}

std::string CSimDefaultRecord::listItem(const std::string &item)
{
    for (const ItemEntry &entry : ItemEntries) {
        if (item == entry.item)
            return entry.write();
    }
    return std::string();
}

std::string CSimDefaultRecord::withField(const std::string &record, const std::string &field,
                                         const std::string &fieldXml)
{
    // A default record is flat: each field is "<ns1:F>text</ns1:F>" or an
    // empty element.
    const std::string open = "<ns1:" + field;
    // A hit on a longer name is skipped and the search goes on one character later, until the name
    // ends where the field's does or nothing is left.
    std::size_t start = record.find(open);
    while (start != std::string::npos && !endsName(record[start + open.size()]))
        start = record.find(open, start + 1);
    // The position just after the record's own start tag: 7 for "<ns1:r>...". Without any ">"
    // find() gives npos, and adding 1 wraps to 0, so an empty record comes back as fieldXml alone.
    const std::size_t contentStart = record.find('>') + 1;
    if (start == std::string::npos || contentStart == 0)
        return record.substr(0, contentStart) + fieldXml + record.substr(contentStart);
    const std::size_t tagEnd = record.find('>', start);
    // An empty element, such as a nil field, ends at its own ">". Otherwise the end is past the
    // closing tag, whose length is the name plus 7 for "</ns1:" and ">": 9 characters for a field
    // "Id".
    std::size_t end = tagEnd + 1;
    if (record[tagEnd - 1] != '/')
        end = record.find("</ns1:" + field + ">", tagEnd) + field.size() + 7;
    return record.substr(0, start) + fieldXml + record.substr(end);
}
