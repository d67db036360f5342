/*
 * Carries one request from the gSOAP server function to its logged outcome. dispatch() finds the
 * connection behind the soap context and hands over to a RequestDispatch, which advances the
 * clock, fills the log entry and takes at most one fault for the operation. That fault may replace
 * the answer, change how it is sent, or hold the request at a gate; otherwise the registered
 * handler runs after the access check. The paths end by logging through the connection and
 * returning a gSOAP status.
 */
#include "CSimDispatcher.h"

#include "CSimCall.h"
#include "CSimCannedBody.h"
#include "CSimConnection.h"
#include "CSimRawAnswer.h"
#include "CSimulator.h"

#include <optional>
#include <typeindex>

namespace {

// Lives for a single request and keeps what its steps share: the log entry, filled in as the
// request proceeds, and the time that session lookups and the handler see.
class RequestDispatch
{
public:
    RequestDispatch(struct soap *soap, CSimConnection &connection, const char *operation)
        : m_soap(soap), m_connection(connection), m_simulator(connection.simulator()), m_operation(operation)
    {
    }

    int run(const std::type_info &requestType, const void *request, void *response, unsigned int *result)
    {
        // The tick comes before the time is read, so the session lookup, the access check and the
        // handler work with the advanced clock.
        m_simulator.clock().tick();
        m_nowMs = m_simulator.clock().nowMs();
        m_entry = m_connection.requestEntry();
        m_entry.operation = m_operation;
        m_entry.actionMatches = m_entry.soapAction == CSimCannedBody::serviceNamespace() + "/" + m_operation;
        // Read before the operation runs, so a request that changes the session is logged with the
        // user it arrived with.
        m_entry.user = sessionUser();

        const std::optional<CSimFault> fault = m_simulator.faults().take(m_operation);
        // Holds are handled apart from applyFault() because they need the request and the
        // response: the operation runs on one side of the wait or the other.
        if (fault && (fault->kind == CSimFault::Kind::Hold || fault->kind == CSimFault::Kind::HoldAnswer)) {
            m_entry.fault = fault->describe();
            return runHeld(requestType, request, response, result, fault->kind == CSimFault::Kind::HoldAnswer);
        }
        if (fault) {
            m_entry.fault = fault->describe();
            // A status means that the request is finished. Without one, the fault has only delayed
            // the request or set up how the answer goes out, and the operation still runs below.
            const std::optional<int> status = applyFault(*fault, result);
            if (status)
                return *status;
        }
        *result = CSimResultCodes::value(handle(requestType, request, response));
        return answer(*result);
    }

private:
    // ranFirst: the operation runs before the request waits (its answer is
    // held), else once it is released.
    int runHeld(const std::type_info &requestType, const void *request, void *response, unsigned int *result,
                bool ranFirst)
    {
        CSimFaultInjector &faults = m_simulator.faults();
        if (ranFirst)
            *result = CSimResultCodes::value(handle(requestType, request, response));
        // The predicate lets the wait end when the connection is dropped. An abandoned request is
        // logged and closed without an answer, though with HoldAnswer its operation has already
        // run.
        const CSimFaultInjector::HoldOutcome outcome =
            faults.waitInGate(m_operation, [this] { return m_connection.isDropped(); });
        if (outcome.abandoned)
            return withoutAnswer();
        // The clock moved on while the request waited.
        m_nowMs = m_simulator.clock().nowMs();
        // A result code given at release wins over the handler's. With Hold the handler then never
        // runs; with HoldAnswer it has run, so its changes to the state stay and just the code is
        // replaced.
        if (outcome.resultCode)
            *result = *outcome.resultCode;
        else if (!ranFirst)
            *result = CSimResultCodes::value(handle(requestType, request, response));
        // Logged before the next held request may run: the log keeps their order.
        const int status = answer(*result);
        faults.finishHold(m_operation);
        return status;
    }

    // A fault that replaces the answer gives the status to return; the
    // others change how the normal answer is made or sent.
    std::optional<int> applyFault(const CSimFault &fault, unsigned int *result)
    {
        // Kinds that return nullopt let the operation run afterwards; those that return a status
        // skip it, so they leave the simulated state as the handler would have found it.
        switch (fault.kind) {
        case CSimFault::Kind::Delay:
            if (!m_connection.pause(fault.milliseconds))
                return withoutAnswer();
            return std::nullopt;
        case CSimFault::Kind::CloseAfterBytes:
        case CSimFault::Kind::CloseAfterHeader:
        case CSimFault::Kind::Trickle:
        case CSimFault::Kind::Utf16:
            // Nothing is sent yet: the connection keeps the fault and applies it in its output
            // hook when gSOAP writes the normal answer.
            m_connection.setOutputFault(fault);
            return std::nullopt;
        case CSimFault::Kind::ConnectionClose:
            // With keep_alive at 0, gSOAP announces the close in the HTTP header. CloseAfterAnswer
            // leaves keep_alive alone, so there the close comes unannounced.
            m_soap->keep_alive = 0;
            m_connection.closeAfterRequest();
            return std::nullopt;
        case CSimFault::Kind::CloseAfterAnswer:
            m_connection.closeAfterRequest();
            return std::nullopt;
        case CSimFault::Kind::ResultCode:
            *result = fault.resultCode;
            return answer(fault.resultCode);
        case CSimFault::Kind::NoAnswer:
            // Logged before the wait, which may last as long as the client stays. The second
            // logRequest() call, in withoutAnswer(), then does nothing.
            m_connection.logRequest(m_entry);
            m_connection.waitForClientToLeave();
            return withoutAnswer();
        case CSimFault::Kind::CloseBeforeAnswer:
            return withoutAnswer();
        case CSimFault::Kind::HttpStatus:
            return rawAnswer(CSimRawAnswer::httpStatusPage(fault.httpStatus));
        case CSimFault::Kind::RawBody:
            // A status of 0 stands for none given, and the body goes out with 200.
            return rawAnswer(CSimRawAnswer::soapContent(fault.body, fault.httpStatus != 0 ? fault.httpStatus : 200));
        case CSimFault::Kind::RawPieces:
            return rawPieces(fault);
        case CSimFault::Kind::Hold: // run() takes them apart
        case CSimFault::Kind::HoldAnswer:
            return std::nullopt;
        case CSimFault::Kind::SoapFault:
            // gSOAP writes the fault message itself from the returned status, so the entry has to
            // be logged here.
            m_connection.logRequest(m_entry);
            return fault.senderFault ? soap_sender_fault(m_soap, "Simulated fault", nullptr)
                                     : soap_receiver_fault(m_soap, "Simulated fault", nullptr);
        }
        return std::nullopt;
    }

    // Runs the checks in order: a handler exists, it was registered for this request type, and the
    // client's session satisfies its access rule. The request travels as an untyped pointer, so
    // the type comparison is what keeps a handler from reading it as another class; a mismatch
    // counts as NotImplemented. A refused request never reaches the handler.
    SimResult handle(const std::type_info &requestType, const void *request, void *response)
    {
        const std::optional<CSimHandlerRegistry::Entry> handler = m_simulator.handlers().find(m_operation);
        if (!handler || handler->requestType != std::type_index(requestType))
            return SimResult::NotImplemented;
        releaseClosedConnectionsSessions();
        const SimResult allowed = m_simulator.state().access([&](CSimStateData &data) {
            return handler->access.check(data.sessions.sessionOf(m_connection.client(), m_nowMs));
        });
        if (allowed != SimResult::Success)
            return allowed;
        CSimCall call(m_soap, m_simulator.state(), m_simulator.clock(), m_connection.client(), m_nowMs);
        return handler->handler(call, request, response);
    }

    // Gives an empty name when the client has no session. The name is copied inside the access
    // callback, so no pointer to the session outlives it.
    std::string sessionUser()
    {
        releaseClosedConnectionsSessions();
        return m_simulator.state().access([&](CSimStateData &data) {
            const CSimSession *session = data.sessions.sessionOf(m_connection.client(), m_nowMs);
            return session ? session->userName : std::string();
        });
    }

    // A connection of this client that the client has closed may hold the
    // session still, its thread not having seen the close: it lets go first.
    void releaseClosedConnectionsSessions()
    {
        m_simulator.servedConnections().releaseClosedBeside(m_connection);
    }

    // Ends a request with a normal response: SOAP_OK makes the server function send the response
    // object, whose result field the caller has set.
    int answer(unsigned int result)
    {
        m_entry.resultCode = result;
        m_connection.logRequest(m_entry);
        return SOAP_OK;
    }

    // SOAP_STOP tells gSOAP that the answer has been dealt with, so it adds no response of its
    // own. If the bytes could not be sent, the connection ends after this request.
    int rawAnswer(const std::string &bytes)
    {
        m_connection.logRequest(m_entry);
        if (!m_connection.sendRaw(bytes))
            m_connection.closeAfterRequest();
        return SOAP_STOP;
    }

    // Pauses between pieces but not before the first: 3 pieces at 50 ms take two pauses, 100 ms in
    // total. A drop during a pause or a failed send abandons the remaining pieces.
    int rawPieces(const CSimFault &fault)
    {
        m_connection.logRequest(m_entry);
        for (std::size_t i = 0; i < fault.pieces.size(); ++i) {
            if ((i > 0 && !m_connection.pause(fault.milliseconds)) || !m_connection.sendRaw(fault.pieces[i])) {
                m_connection.closeAfterRequest();
                break;
            }
        }
        return SOAP_STOP;
    }

    // Shared ending for requests that get no reply: SOAP_STOP keeps gSOAP from writing one, and
    // the connection closes once the request is done.
    int withoutAnswer()
    {
        m_connection.logRequest(m_entry);
        m_connection.closeAfterRequest();
        return SOAP_STOP;
    }

    struct soap *m_soap;
    CSimConnection &m_connection;
    CSimulator &m_simulator;
    std::string m_operation;
    // Simulator time, read once after the tick and again when a held request is released.
    std::int64_t m_nowMs = 0;
    CSimRequestEntry m_entry;
};

} // namespace

int CSimDispatcher::dispatch(struct soap *soap, const char *operation, const std::type_info &requestType,
                             const void *request, void *response, unsigned int *result)
{
    // A context without a connection has no simulator to ask, so the client gets a SOAP fault and
    // nothing is logged.
    CSimConnection *connection = CSimConnection::of(soap);
    if (!connection)
        return soap_receiver_fault(soap, "No connection serves this context", nullptr);
    return RequestDispatch(soap, *connection, operation).run(requestType, request, response, result);
}
