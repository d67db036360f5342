/*
 * Accepts TLS connections on one thread and serves each on a thread of its own. start() builds the
 * gSOAP master context, listens and launches acceptLoop(), which hands an accepted socket to a
 * worker in a copied context and collects the workers that have finished. stop() goes the other
 * way: it ends the accept thread, drops and joins the workers, then frees the master. m_mutex
 * guards the worker list and the count of failed handshakes among workers already removed.
 */
#include "CSimServer.h"

#include "CSimConnection.h"
#include "CSimOperationList.h"
#include "soapH.h"

#include <openssl/ssl.h>

#include <netinet/in.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>

#include <chrono>
#include <sstream>

namespace {

// How often the accept loop looks for a stop request, in microseconds.
constexpr int AcceptPollMicroseconds = 100000;

// A peer that vanishes mid-answer must not kill the process: the server's
// threads block SIGPIPE (a write then fails with EPIPE instead), without
// touching how the rest of the process handles it.
void blockBrokenPipes()
{
    sigset_t brokenPipe;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);
}

} // namespace

CSimServer::CSimServer(CSimulator &simulator) : m_simulator(simulator) {}

CSimServer::~CSimServer()
{
    stop();
}

bool CSimServer::start(const CSimulatorConfig &config, std::string *error)
{
    if (isRunning()) {
        if (error)
            *error = "the simulator is already running";
        return false;
    }
    // Also links the server functions in: they live next to this list.
    if (CSimOperationList::declared().empty()) {
        if (error)
            *error = "the bindings declare no operation";
        return false;
    }
    soap_ssl_init();
    m_master = soap_new1(SOAP_IO_KEEPALIVE | SOAP_C_UTFSTRING);
    if (!listen(config, error)) {
        releaseMaster();
        return false;
    }
    // Cleared before the thread starts, or after an earlier stop() the loop would end at once.
    m_stopping = false;
    m_acceptThread = std::thread(&CSimServer::acceptLoop, this);
    return true;
}

bool CSimServer::listen(const CSimulatorConfig &config, std::string *error)
{
    const auto fail = [&](const std::string &message) {
        if (error)
            *error = message;
        return false;
    };
    if (soap_ssl_server_context(m_master, SOAP_SSL_NO_AUTHENTICATION | SOAP_SSL_NO_DEFAULT_CA_PATH | SOAP_TLSv1_2
                                              | SOAP_TLSv1_3,
                                nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "pendrel-simulator"))
        return fail("cannot create the TLS context: " + soapError());
    // Certificate and key come from separate files, so they are loaded here
    // rather than by gSOAP (which reads both from one file).
    if (SSL_CTX_use_certificate_chain_file(m_master->ctx, config.certificateFile.c_str()) != 1)
        return fail("cannot load the certificate " + config.certificateFile);
    // The certificate has to be loaded first, as OpenSSL compares the key with it here.
    if (SSL_CTX_use_PrivateKey_file(m_master->ctx, config.keyFile.c_str(), SSL_FILETYPE_PEM) != 1)
        return fail("cannot load the private key " + config.keyFile + ", or it does not match the certificate");
    if (SSL_CTX_check_private_key(m_master->ctx) != 1)
        return fail("the private key " + config.keyFile + " does not match the certificate");

    m_master->bind_flags = SO_REUSEADDR;
    // gSOAP reads a negative timeout as microseconds, so soap_accept gives up after 0.1 s without
    // a client and the loop can look at m_stopping.
    m_master->accept_timeout = -AcceptPollMicroseconds;
    if (!soap_valid_socket(soap_bind(m_master, config.host.c_str(), config.port, 64)))
        return fail("cannot listen on " + config.host + " port " + std::to_string(config.port) + ": " + soapError());

    // The port is read back from the socket because a configured port of 0 lets the system choose
    // one.
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getsockname(m_master->master, reinterpret_cast<sockaddr *>(&address), &length) != 0)
        return fail("cannot read the listening port");
    m_port = address.ss_family == AF_INET6 ? ntohs(reinterpret_cast<sockaddr_in6 *>(&address)->sin6_port)
                                           : ntohs(reinterpret_cast<sockaddr_in *>(&address)->sin_port);
    return true;
}

void CSimServer::stop()
{
    if (!isRunning())
        return;
    // Set before the join, as the loop ends by reading it. The accept thread must be gone before
    // the workers are dropped, or it could add another, and before the master it uses is freed.
    m_stopping = true;
    m_acceptThread.join();
    dropConnections(false);
    releaseMaster();
}

void CSimServer::releaseMaster()
{
    // gSOAP needs this order: managed objects, then temporary data, then the context itself.
    soap_destroy(m_master);
    soap_end(m_master);
    soap_free(m_master);
    m_master = nullptr;
}

void CSimServer::acceptLoop()
{
    blockBrokenPipes();
    while (!m_stopping) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            removeWorkers([](const Worker &worker) { return worker.connection->hasFinished(); });
        }
        if (!soap_valid_socket(soap_accept(m_master))) {
            // The poll interval passed; or accepting failed (as when out of
            // descriptors): then pause rather than spin.
            if (m_master->errnum != 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            continue;
        }
        struct soap *context = soap_copy(m_master);
        if (!context) {
            // Without a copy the master still owns the accepted socket, so it is closed through
            // the master.
            soap_force_closesock(m_master);
            continue;
        }
        m_master->socket = SOAP_INVALID_SOCKET; // the connection's from now on
        startWorker(context);
    }
}

void CSimServer::startWorker(struct soap *context)
{
    ++m_accepted;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_workers.emplace_back();
    Worker &worker = m_workers.back();
    worker.connection = std::make_unique<CSimConnection>(m_simulator, context, m_nextConnectionId++);
    // Started from the accept loop's thread, the worker inherits its blocked SIGPIPE.
    worker.thread = std::thread(&CSimConnection::run, worker.connection.get());
}

// Joins the workers it removes, so it must not run on a connection's own thread. With idleOnly
// false every worker is told to drop before the first join, so they wind down side by side.
void CSimServer::dropConnections(bool idleOnly)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto selected = [idleOnly](const Worker &worker) { return !idleOnly || worker.connection->isIdle(); };
    for (Worker &worker : m_workers) {
        if (selected(worker))
            worker.connection->drop();
    }
    removeWorkers(selected);
}

// Nothing is joined here: the dropped workers stay listed until a later pass of the accept loop
// finds them finished.
void CSimServer::dropConnectionsExcept(int connectionId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (Worker &worker : m_workers) {
        if (worker.connection->id() != connectionId)
            worker.connection->drop();
    }
}

// The caller holds m_mutex. The join comes before the erase, since destroying a joinable
// std::thread ends the process, and a failed handshake is added to the running count before its
// connection is destroyed.
template <typename Predicate>
void CSimServer::removeWorkers(Predicate predicate)
{
    for (auto it = m_workers.begin(); it != m_workers.end();) {
        if (!predicate(*it)) {
            ++it;
            continue;
        }
        it->thread.join();
        if (it->connection->handshakeFailed())
            ++m_endedHandshakeFailures;
        it = m_workers.erase(it);
    }
}

int CSimServer::failedHandshakes() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Starts from the workers already removed, so 2 failures counted at removal and 1 among those
    // still listed make 3.
    int failures = m_endedHandshakeFailures;
    for (const Worker &worker : m_workers)
        failures += worker.connection->handshakeFailed() ? 1 : 0;
    return failures;
}

int CSimServer::openConnections() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    int open = 0;
    // A finished worker can stay listed until the accept loop joins it, so being listed is not
    // enough to count as open.
    for (const Worker &worker : m_workers)
        open += worker.connection->hasFinished() ? 0 : 1;
    return open;
}

std::string CSimServer::soapError() const
{
    std::ostringstream text;
    soap_stream_fault(m_master, text);
    std::string message = text.str();
    // Trailing line breaks are cut because the text ends a message built by listen(). m_master
    // must still exist when this is called.
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r'))
        message.pop_back();
    return message;
}
