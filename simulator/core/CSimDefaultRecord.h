#pragma once

#include <string>

// The record an answer carries, as the service writes a default one: every
// field the interface requires of it, each of its type's default (a record
// field as xsi:nil), with the prefix ns1. For canned answers that set a few
// fields of a record whose others must still be there.
class CSimDefaultRecord
{
public:
    CSimDefaultRecord() = delete;

    // The element `element` of the operation's answer when it is a single
    // record ("GetMainStatus", "status"); empty for any other.
    static std::string of(const std::string &operation, const std::string &element);
    // An item of a list of records ("CplInformation", "KdmInformation",
    // "ShowInformation"), as the service writes a default one; empty for
    // any other.
    static std::string listItem(const std::string &item);
    // The record with its field `field` replaced by `fieldXml` (put first
    // when the record has no such field).
    static std::string withField(const std::string &record, const std::string &field, const std::string &fieldXml);
};
