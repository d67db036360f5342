#include "CBulkReadRoad.h"

#include "CLogger.h"
#include "ICommandInterface.h"
#include "ISmsCommunicationInterface.h"
#include "ResultCode.h"

#include <algorithm>

namespace {
// The server's refusals: no user logged in on the connection, and a role
// that does not allow the request.
constexpr int NotLoggedIn = 10509;
constexpr int NotAllowedForRole = 10508;
} // namespace

// One bulk read, built when it runs for the worker that runs it.
class CBulkReadRoad::CRead : public ICommandInterface
{
public:
    CRead(CBulkReadRoad *road, ReadMaker make, quint64 ticket)
        : m_road(road)
        , m_make(std::move(make))
        , m_ticket(ticket)
    { }
    int execute() override
    {
        m_road->runRead(m_make, m_ticket);
        return 0;
    }

private:
    CBulkReadRoad *const m_road;
    const ReadMaker m_make;
    const quint64 m_ticket;
};

// The console connects anew (at its start, after a lost server, to another
// server): this worker's interface connects the same way at once. A server
// that keeps the sessions of dropped connections for the next connection
// from the same address hands each new connection one of them: both
// connections log in anew, so that neither the operator's old session nor
// this worker's lingers to refuse the operator's next login.
class CBulkReadRoad::CFollowServer : public ICommandInterface
{
public:
    CFollowServer(CBulkReadRoad *road, std::function<bool(ISmsCommunicationInterface *)> connect)
        : m_road(road)
        , m_connect(std::move(connect))
    { }
    int execute() override
    {
        m_road->m_pendingConnect = m_connect;
        m_road->m_nextTry = {};
        m_road->changeState(State::Down, QStringLiteral("the console connects anew"));
        // Stopping or broken off: connected at the next read.
        if (m_road->getThreadRunnable() && !m_road->callsBrokenOff())
            m_road->bringUp();
        return 0;
    }

private:
    CBulkReadRoad *const m_road;
    const std::function<bool(ISmsCommunicationInterface *)> m_connect;
};

CBulkReadRoad::CBulkReadRoad(ISmsCommunicationInterface *bulkReads, CCommandEngineCore *operatorRoad,
    ISmsCommunicationInterface *operatorServer)
    : CCommandEngineCore(bulkReads)
    , m_operatorRoad(operatorRoad)
    , m_operatorServer(operatorServer)
{ }

CBulkReadRoad::~CBulkReadRoad()
{
    quitThread();
}

void CBulkReadRoad::addRead(ReadMaker make)
{
    const quint64 ticket = m_operatorRoad->queuedCount();
    addCommand(new CRead(this, std::move(make), ticket));
}

void CBulkReadRoad::followServer(std::function<bool(ISmsCommunicationInterface *)> connect)
{
    addCommand(new CFollowServer(this, std::move(connect)));
}

void CBulkReadRoad::runRead(const ReadMaker &make, quint64 ticket)
{
    m_operatorRoad->waitUntilRun(std::max(ticket, m_handedUpTo));
    if (!readsHere()) {
        m_handedUpTo = m_operatorRoad->addCommand(make(m_operatorServer));
        return;
    }
    ICommandInterface *command = make(m_smsComHandle);
    const int result = command->execute();
    delete command;
    noteResult(result);
}

bool CBulkReadRoad::readsHere()
{
    // Stopping or broken off: the read fails here at once, as the
    // operator's would.
    if (!getThreadRunnable() || callsBrokenOff())
        return true;
    switch (m_state.load()) {
    case State::Ready:
        return true;
    case State::Refused:
        return false;
    case State::Down:
        break;
    }
    if (std::chrono::steady_clock::now() < m_nextTry)
        return false;
    return bringUp();
}

bool CBulkReadRoad::bringUp()
{
    const auto connect = std::move(m_pendingConnect);
    m_pendingConnect = nullptr;
    // A session the server no longer knows is left (the interface, in
    // default-user mode, logs the monitoring user in again on its
    // connection); else it connects and logs in unless it is.
    const bool sessionLost = m_sessionLost;
    m_sessionLost = false;
    bool connected = false;
    if (connect)
        connected = connect(m_smsComHandle);
    else if (sessionLost)
        connected = m_smsComHandle->logout() == ResultCode::Success;
    else
        connected = m_smsComHandle->autoConnect() == ResultCode::Success;
    if (connected) {
        m_loginFailureTold = false;
        changeState(State::Ready, QStringLiteral("logged in as the monitoring user on a connection of their own"));
        return true;
    }
    // Broken off meanwhile: tried again at the next read.
    const bool brokenOff = callsBrokenOff();
    m_nextTry = brokenOff ? std::chrono::steady_clock::time_point {} : std::chrono::steady_clock::now() + RetryAfter;
    if (!brokenOff && !m_loginFailureTold) {
        m_loginFailureTold = true;
        CLogger::Warning(QStringLiteral("CBulkReadRoad: the large lists are read among the operator's requests - "
                                        "the monitoring login on a connection of their own failed; tried again "
                                        "every %1 s")
                             .arg(RetryAfter.count()));
    }
    return false;
}

void CBulkReadRoad::noteResult(int result)
{
    if (result == ResultCode::TransportFailure && getThreadRunnable() && !callsBrokenOff()) {
        // The connection failed. A server that keeps a session for the next
        // connection from the same address would hand this worker's next
        // connection the operator's session while the operator's connection
        // is down too: the reads go to the operator's worker until that has
        // long connected again (or the console connects anew).
        m_nextTry = std::chrono::steady_clock::now() + RetryAfter;
        changeState(State::Down, QStringLiteral("their connection failed"));
    } else if (result == NotLoggedIn) {
        // The session went (a restart of the server): logged in again at the
        // next read.
        m_nextTry = {};
        m_sessionLost = true;
        changeState(State::Down, QStringLiteral("the server no longer knows their session"));
    } else if (result == NotAllowedForRole) {
        changeState(State::Refused, QStringLiteral("the monitoring user may not read them"));
    }
}

void CBulkReadRoad::changeState(State state, const QString &why)
{
    const State before = m_state.exchange(state);
    if (before == state)
        return;
    const QString text = QStringLiteral("CBulkReadRoad: the large lists are read %1 - %2")
                             .arg(state == State::Ready ? QStringLiteral("apart from the operator's requests")
                                                        : QStringLiteral("among the operator's requests"),
                                 why);
    if (state == State::Ready)
        CLogger::Info(text);
    else
        CLogger::Warning(text);
}
