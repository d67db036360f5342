#pragma once

// The result code of every server operation, from the server adapter
// through the command engine and the mediators up to the pages. Any value
// other than these two is the server's own result code.
namespace ResultCode {
// The operation succeeded.
constexpr int Success = 0;
// No server interface, or the transport or SOAP call failed; never shown to
// the operator.
constexpr int TransportFailure = 1;

// The server's answers to a delete, or to its conflict question, of an item
// it does not hold (any more): content, a key, a show not found.
constexpr int ContentNotFound = 10620;
constexpr int KdmNotFound = 10626;
constexpr int ShowNotFound = 10627;
constexpr bool itemNotFound(int code)
{
    return code == ContentNotFound || code == KdmNotFound || code == ShowNotFound;
}
} // namespace ResultCode
