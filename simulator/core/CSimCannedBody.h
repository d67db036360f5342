#pragma once

#include <string>
#include <vector>

// Ready-made answer contents for CSimFault::rawBody: complete SOAP 1.2
// envelopes (or deliberately broken ones) as the service would put them on
// the wire, with the prefixes SOAP-ENV, xsi and ns1 (the service namespace).
class CSimCannedBody
{
public:
    // The service namespace the simulator answers in.
    static std::string serviceNamespace();

    // An envelope whose Body holds `bodyContent`.
    static std::string envelope(const std::string &bodyContent);
    // Op + "Response" holding `children`.
    static std::string response(const std::string &operation, const std::string &children);
    // The element Op + "Result" with the code.
    static std::string resultElement(const std::string &operation, unsigned int code);
    // <ns1:name>content</ns1:name>
    static std::string element(const std::string &name, const std::string &content);

    // A complete answer that is not well-formed XML (an end tag without its
    // ">"). gSOAP's reader forgives crossed or missing end tags; not this.
    static std::string malformedXml(const std::string &operation);
    // A SOAP 1.2 Fault, code Receiver (or Sender), with the reason.
    static std::string fault(bool sender, const std::string &reason);
    // A response element of another name.
    static std::string wrongElement(const std::string &operation);
    // The response element without its result element.
    static std::string missingResult(const std::string &operation);
    // Result 0 and the record element `recordElement` as xsi:nil.
    static std::string nilRecord(const std::string &operation, const std::string &recordElement);
    // Result 0 and the value `value` at the end of the element path (the
    // path's elements nested in order), for an enumeration name the
    // schema does not know. When the path's first element is the record
    // the answer carries, the record is whole: its other fields have their
    // defaults (CSimDefaultRecord).
    static std::string valueAt(const std::string &operation, const std::vector<std::string> &path,
                               const std::string &value);
    // Result 0 and the list element holding `count` nil items.
    static std::string nilListItems(const std::string &operation, const std::string &listElement,
                                    const std::string &itemElement, int count);
    // Result 0 and the list element holding `count` copies of `itemXml`.
    static std::string hugeList(const std::string &operation, const std::string &listElement,
                                const std::string &itemXml, int count);
};
