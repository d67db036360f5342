#pragma once

#include "CSimClient.h"
#include "CSimFault.h"
#include "CSimRequestEntry.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>

struct soap;
class CSimulator;

// One accepted connection, served on its own thread by run(): the TLS
// handshake, then requests until the client closes, the connection is
// dropped or a fault ends it. It owns its soap context (a copy of the
// listening one) and hooks the context's socket input and output: input to
// keep the raw request, output to apply the faults that shape how an answer
// is sent.
class CSimConnection
{
public:
    CSimConnection(CSimulator &simulator, struct soap *context, int id);
    ~CSimConnection();
    CSimConnection(const CSimConnection &) = delete;
    CSimConnection &operator=(const CSimConnection &) = delete;

    // The connection that serves a soap context (its `user` pointer).
    static CSimConnection *of(struct soap *context);

    void run();

    int id() const { return m_client.connectionId; }
    const CSimClient &client() const { return m_client; }
    CSimulator &simulator() const { return m_simulator; }

    // Any thread: shuts the socket down; the serving thread then ends.
    void drop();
    // Waiting for the next request (or for the handshake).
    bool isIdle() const { return !m_inRequest; }
    bool hasFinished() const { return m_finished; }
    bool isDropped() const { return m_dropped; }
    bool handshakeFailed() const { return m_handshakeFailed; }
    // Any thread: the client has closed the connection (or it was dropped),
    // whether or not the serving thread has seen it yet.
    bool clientHasClosed() const;
    // Any thread: lets go of the session as the connection's end would
    // (detached for the client's next connection, or ended), once.
    void letGoOfSession();

    // The serving thread, while a request is handled:
    // the log entry of the current request, filled from the raw bytes;
    CSimRequestEntry requestEntry() const;
    // logs it (once per request: later calls do nothing).
    void logRequest(const CSimRequestEntry &entry);
    // Waits; false when the connection was dropped meanwhile.
    bool pause(int milliseconds);
    // Waits until the client closes the connection or it is dropped.
    void waitForClientToLeave();
    // Writes bytes straight to the client, past the output faults.
    bool sendRaw(const std::string &bytes);
    // Ends the connection once the current request is done.
    void closeAfterRequest() { m_closeAfterRequest = true; }
    // How the current answer is sent (CloseAfterBytes, Trickle).
    void setOutputFault(const CSimFault &fault);

private:
    static int sendHook(struct soap *context, const char *data, std::size_t length);
    static std::size_t receiveHook(struct soap *context, char *buffer, std::size_t length);
    static int closeSocketHook(struct soap *context, int socket);

    int send(const char *data, std::size_t length);
    std::size_t receive(char *buffer, std::size_t length);
    int closeSocket(int socket);

    bool handshake();
    void serveRequests();
    void startRequest();
    void logUnservedRequest(int error);
    // Sends the answer held whole to be written again (Utf16).
    void sendHeldAnswer();
    // The connection ends: its session is detached or ended (once).
    void releaseSession();
    void detachSession();

    CSimulator &m_simulator;
    struct soap *m_soap;
    CSimClient m_client;

    int (*m_originalSend)(struct soap *, const char *, std::size_t) = nullptr;
    std::size_t (*m_originalReceive)(struct soap *, char *, std::size_t) = nullptr;
    int (*m_originalCloseSocket)(struct soap *, int) = nullptr;

    // The socket, shut down by drop() from other threads until it is closed.
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    int m_socket;
    bool m_socketClosed = false;
    std::atomic<bool> m_dropped{false};
    std::atomic<bool> m_inRequest{false};
    std::atomic<bool> m_finished{false};
    std::atomic<bool> m_handshakeFailed{false};
    bool m_sessionReleased = false; // serving thread only
    std::atomic<bool> m_sessionLetGo{false};

    // The current request (serving thread only).
    std::string m_received;
    bool m_requestLogged = false;
    bool m_closeAfterRequest = false;
    bool m_hasOutputFault = false;
    CSimFault m_outputFault;
    std::size_t m_sentBytes = 0;
    std::string m_heldAnswer;
};
