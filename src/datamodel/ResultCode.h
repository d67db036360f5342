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
} // namespace ResultCode
