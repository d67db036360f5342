/*
 * Builds SOAP answers as plain strings from the inside out: element() tags a piece of content,
 * response() puts it in the operation's response element, and envelope() adds the outer layers and
 * the namespace declarations. The other answers are put together from these. Text is inserted
 * without escaping, so a caller that wants well-formed XML must escape names, values and reasons
 * itself.
 */
#include "CSimCannedBody.h"

#include "CSimDefaultRecord.h"
#include "soapH.h"

std::string CSimCannedBody::serviceNamespace()
{
    // The namespace table of the bindings: the entry of the prefix ns1.
    for (const Namespace *entry = namespaces; entry->id; ++entry) {
        // The ids are C strings, so one side becomes a std::string; comparing the pointers would
        // compare addresses.
        if (std::string(entry->id) == "ns1")
            return entry->ns;
    }
    return std::string();
}

std::string CSimCannedBody::envelope(const std::string &bodyContent)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
           "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://www.w3.org/2003/05/soap-envelope\""
           " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:ns1=\""
           + serviceNamespace() + "\"><SOAP-ENV:Body>" + bodyContent + "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

std::string CSimCannedBody::response(const std::string &operation, const std::string &children)
{
    return envelope(element(operation + "Response", children));
}

std::string CSimCannedBody::resultElement(const std::string &operation, unsigned int code)
{
    return element(operation + "Result", std::to_string(code));
}

std::string CSimCannedBody::element(const std::string &name, const std::string &content)
{
    return "<ns1:" + name + ">" + content + "</ns1:" + name + ">";
}

std::string CSimCannedBody::malformedXml(const std::string &operation)
{
    // The end tag of the response lacks its ">".
    std::string body = response(operation, resultElement(operation, 0));
    const std::string endTag = "</ns1:" + operation + "Response>";
    // The search cannot fail, as response() has just written this tag. For getShow the text then
    // runs "</ns1:getShowResponse</SOAP-ENV:Body>", with the rest of the envelope in place.
    body.erase(body.find(endTag) + endTag.size() - 1, 1);
    return body;
}

std::string CSimCannedBody::fault(bool sender, const std::string &reason)
{
    return envelope(std::string("<SOAP-ENV:Fault><SOAP-ENV:Code><SOAP-ENV:Value>SOAP-ENV:")
                    + (sender ? "Sender" : "Receiver")
                    + "</SOAP-ENV:Value></SOAP-ENV:Code><SOAP-ENV:Reason><SOAP-ENV:Text xml:lang=\"en\">" + reason
                    + "</SOAP-ENV:Text></SOAP-ENV:Reason></SOAP-ENV:Fault>");
}

std::string CSimCannedBody::wrongElement(const std::string &operation)
{
    // The result element inside keeps its usual name and the code 0, so only the element around it
    // is unexpected.
    return envelope(element("Unexpected" + operation + "Answer", resultElement(operation, 0)));
}

std::string CSimCannedBody::missingResult(const std::string &operation)
{
    return response(operation, std::string());
}

std::string CSimCannedBody::nilRecord(const std::string &operation, const std::string &recordElement)
{
    return response(operation, resultElement(operation, 0) + "<ns1:" + recordElement + " xsi:nil=\"true\"/>");
}

std::string CSimCannedBody::valueAt(const std::string &operation, const std::vector<std::string> &path,
                                    const std::string &value)
{
    std::string content = value;
    // Wraps from the innermost element outwards and stops before the first: the path a, b, c with
    // value v gives <b><c>v</c></b>. The first element is left to the choice below.
    for (auto it = path.rbegin(); it + 1 < path.rend(); ++it)
        content = element(*it, content);
    // A record the answer carries is whole: its other fields have their
    // defaults.
    const std::string record = path.empty() ? std::string() : CSimDefaultRecord::of(operation, path.front());
    // The content already carries the tag of path[1], so it goes in as a whole field. A path of
    // one element, or one without a default record, is simply wrapped in its first element.
    if (path.size() >= 2 && !record.empty())
        content = CSimDefaultRecord::withField(record, path[1], content);
    else if (!path.empty())
        content = element(path.front(), content);
    return response(operation, resultElement(operation, 0) + content);
}

std::string CSimCannedBody::nilListItems(const std::string &operation, const std::string &listElement,
                                         const std::string &itemElement, int count)
{
    return hugeList(operation, listElement, "<ns1:" + itemElement + " xsi:nil=\"true\"/>", count);
}

std::string CSimCannedBody::hugeList(const std::string &operation, const std::string &listElement,
                                     const std::string &itemXml, int count)
{
    std::string items;
    // A negative count is taken as 0, since the cast would otherwise turn it into a huge size. The
    // loop then adds nothing and the list is empty.
    items.reserve(itemXml.size() * static_cast<std::size_t>(count > 0 ? count : 0));
    for (int i = 0; i < count; ++i)
        items += itemXml;
    return response(operation, resultElement(operation, 0) + element(listElement, items));
}
