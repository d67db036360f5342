#pragma once

#include "CCommandEngineCore.h"

#include <chrono>

// The command engine's second worker: it runs the bulk reads (the large
// lists) over a server interface of its own, its own connection logged in as
// the monitoring user, so that they never hold the operator's requests.
//
// A read waits until every command the operator's worker had queued when the
// read was asked for has run: a write and its re-read stay in order. While
// this worker has no session of its own (not yet connected, the monitoring
// login refused, the monitoring user refused the read), its reads are handed
// to the operator's worker as they come up, as they ran before; a refused
// login is tried again half a minute later, a session the server forgot is
// left and the monitoring user logged in again before the next read (the
// interface's logout in default-user mode). Between a break-off or a stop
// and the marker allowing calls again, its reads fail here as the
// operator's do.
class CBulkReadRoad : public CCommandEngineCore
{
public:
    // bulkReads: this worker's interface; operatorRoad and operatorServer:
    // the operator's worker and its interface.
    CBulkReadRoad(ISmsCommunicationInterface *bulkReads, CCommandEngineCore *operatorRoad,
        ISmsCommunicationInterface *operatorServer);
    ~CBulkReadRoad() override;

    // Any thread.
    void addRead(ReadMaker make);
    void followServer(std::function<bool(ISmsCommunicationInterface *)> connect);
    bool ready() const { return m_state.load() == State::Ready; }

    // How long a refused monitoring login waits before it is tried again.
    static constexpr std::chrono::seconds RetryAfter {30};

private:
    enum class State { Down, Ready, Refused };
    class CRead;
    class CFollowServer;

    // This worker's steps.
    void runRead(const ReadMaker &make, quint64 ticket);
    bool readsHere();
    bool bringUp();
    void noteResult(int result);
    void changeState(State state, const QString &why);

    CCommandEngineCore *const m_operatorRoad;
    ISmsCommunicationInterface *const m_operatorServer;
    std::atomic<State> m_state {State::Down};
    // This worker's own, below.
    std::chrono::steady_clock::time_point m_nextTry {};
    std::function<bool(ISmsCommunicationInterface *)> m_pendingConnect;
    // The place of the last read handed to the operator's worker: later
    // reads wait for it too.
    quint64 m_handedUpTo = 0;
    // A failed monitoring login was logged; again only after a success.
    bool m_loginFailureTold = false;
    // The server answered that this worker's session is gone.
    bool m_sessionLost = false;
};
