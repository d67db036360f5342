// Connection, TLS, login and interface version of the server adapter.

#include "AnswerXmlBounds.h"
#include "CDeploymentFileFaults.h"
#include "CMonitorAccount.h"
#include "CRegularFile.h"
#include "CServerEndpoint.h"
#include "CSoapDeclarationNames.h"
#include "CUtf8TextCheck.h"
#include "CWebServiceProxyCall.h"

#include <cstring>
#include "IListItemStream.h"
#include "ResultCode.h"

#include <QFile>
#include <QStringList>
#include <QUrl>

#include <algorithm>
#include <csignal>
#include <mutex>

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <arpa/inet.h>
#include <limits>

#include <netinet/in.h>
#include <sys/socket.h>

const int CWebServiceProxy::DEFAULT_TIMEOUT = 10;
const int CWebServiceProxy::CONNECT_TIMEOUT = 5;
// 10 s per wait, 30 s for one whole message: a peer that trickles its answer
// byte by byte cannot hold the worker thread longer than that.
const int CWebServiceProxy::TRANSFER_TIMEOUT_FACTOR = 3;
// 64 MiB: far above any answer but the lists of a large library, far below
// what would exhaust the console's memory.
const quint64 CWebServiceProxy::MAX_MESSAGE_SIZE = 64ull * 1024 * 1024;
// 1 GiB: the lists of a large library, which a server may write in any
// legal style. A composition takes about 3.1 KB of a plain list answer, and
// up to three times that with xsi:type and a namespace declaration on every
// element, or with the fields of a later interface: some 400 MB for 40 000
// compositions. The composition and key lists are converted item by item as
// they arrive (TListItemStream), so that reading them holds their records,
// not their text, however verbose; the limit only bounds the time a hostile
// answer can cost, which the transfer time-out bounds as well.
const quint64 CWebServiceProxy::MAX_LIST_MESSAGE_SIZE = 1024ull * 1024 * 1024;
// 8 MiB: room for the largest documents carried as text (compositions,
// schedules, settings definitions).
const int CWebServiceProxy::MAX_TEXT_LENGTH = AnswerTextLimit::DocumentText;
const QString CWebServiceProxy::USERNAME_DEFAULT = QStringLiteral("Monitor");
const char *const CWebServiceProxy::SKIP_HOST_NAME_CHECK_KEY = "Connection/SkipHostNameCheck";

namespace {

// A CA file holds a few certificates; a larger file is no CA file.
constexpr qint64 MAX_CA_FILE_SIZE = 4 * 1024 * 1024;

using FaultReason = CDeploymentFileFaults::Reason;

// Why the CA file cannot give the certificates the server is checked
// against, and its kind for the login page; empty when it holds at least one
// certificate in PEM form.
QString caFileFault(const QString &path, FaultReason &kind)
{
    kind = FaultReason::Missing;
    if (path.isEmpty())
        return QStringLiteral("no CA file is configured");
    const CRegularFile::Content file = CRegularFile::read(path, MAX_CA_FILE_SIZE);
    if (file.status == CRegularFile::Status::Missing)
        return QStringLiteral("it does not exist");
    if (!CRegularFile::usable(file.status)) {
        kind = file.status == CRegularFile::Status::NotRegular ? FaultReason::NotRegularFile
               : file.status == CRegularFile::Status::TooLarge ? FaultReason::TooLarge
                                                               : FaultReason::Unreadable;
        return file.error;
    }
    kind = FaultReason::NotPem;
    const auto *der = reinterpret_cast<const unsigned char *>(file.bytes.constData());
    if (X509 *certificate = d2i_X509(nullptr, &der, long(file.bytes.size()))) {
        X509_free(certificate);
        return QStringLiteral("it is not PEM: it holds a certificate in DER form (openssl x509 -inform DER "
                              "-outform PEM converts it)");
    }
    ERR_clear_error();
    const QString textFault = CUtf8TextCheck::fault(file.bytes, true);
    if (!textFault.isEmpty()) {
        kind = file.bytes.isEmpty()                      ? FaultReason::Empty
               : CUtf8TextCheck::isUtf16(file.bytes) ? FaultReason::Utf16
                                                         : FaultReason::NotPem;
        return textFault;
    }
    int certificates = 0;
    BIO *bytes = BIO_new_mem_buf(file.bytes.constData(), int(file.bytes.size()));
    if (bytes) {
        while (X509 *certificate = PEM_read_bio_X509_AUX(bytes, nullptr, nullptr, nullptr)) {
            X509_free(certificate);
            ++certificates;
        }
        BIO_free(bytes);
    }
    // The end of the file is reported as an error too.
    ERR_clear_error();
    if (certificates == 0)
        return QStringLiteral("it is not PEM: it holds no certificate between \"-----BEGIN CERTIFICATE-----\" and "
                              "\"-----END CERTIFICATE-----\"");
    return QString();
}

// Up to this size gSOAP's look-aside buffer (where it gathers each text of
// an answer) is kept from one request to the next.
constexpr size_t KeptLookAsideBuffer = 64 * 1024;

// A peer that closes the connection while a request is written must fail the
// call, not end the process with SIGPIPE (TLS writes do not take MSG_NOSIGNAL).
void ignoreBrokenPipes()
{
    static std::once_flag once;
    std::call_once(once, [] { std::signal(SIGPIPE, SIG_IGN); });
}

// The deployment's settings; the monitoring password only in default-user
// mode, where it is used.
CAdapterSettings deploymentSettings(bool defaultUserMode, const QString &monitorPasswordFile)
{
    if (defaultUserMode)
        return CAdapterSettings::readDeployment(
            monitorPasswordFile.isEmpty() ? CMonitorAccount::defaultFilePath() : monitorPasswordFile);
    CAdapterSettings settings;
    settings.skipHostNameCheck = CAdapterSettings::readSkipHostNameCheck();
    return settings;
}

} // namespace

CWebServiceProxy::CWebServiceProxy(QString endpointUrl, QString certificateFile, bool autoConnect, QString userName,
                                   QString password, QString remoteAddress, QString monitorPasswordFile)
    : CWebServiceProxy(endpointUrl, certificateFile, autoConnect, userName, password, remoteAddress,
                       deploymentSettings(userName.isEmpty(), monitorPasswordFile))
{
}

CWebServiceProxy::CWebServiceProxy(QString endpointUrl, QString certificateFile, bool autoConnect, QString userName,
                                   QString password, QString remoteAddress, const CAdapterSettings &settings)
    : m_endpoint(endpointUrl.toStdString()),
      m_certificateFile(QFile::encodeName(certificateFile).toStdString()),
      m_skipHostNameCheck(settings.skipHostNameCheck),
      m_defaultUserMode(userName.isEmpty()),
      m_userName(userName),
      m_password(password),
      m_remoteAddress(remoteAddress)
{
    if (m_defaultUserMode)
        m_defaultPassword = settings.monitorPassword;
    if (autoConnect)
        CWebServiceProxy::autoConnect();
}

CWebServiceProxy::~CWebServiceProxy()
{
    deleteProxy();
}

QString CWebServiceProxy::createDestinationUrl(QString host, int port)
{
    QString reason;
    const QString url = CServerEndpoint::buildUrl(host, port, &reason);
    if (url.isEmpty())
        CLogger::Error(QStringLiteral("CWebServiceProxy: no endpoint for the server - %1").arg(reason));
    return url;
}

QString CWebServiceProxy::toQString(const std::string &text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string CWebServiceProxy::toStdString(const QString &text)
{
    return text.toUtf8().toStdString();
}

bool CWebServiceProxy::isVersionEqualOrHigher(QString required, QString actual)
{
    return CInterfaceVersion::fromText(actual).isAtLeast(CInterfaceVersion::fromText(required));
}

void CWebServiceProxy::deleteProxy()
{
    if (!m_soapProxy)
        return;
    m_callBreaker.forgetSocket(-1);
    freeAllocatedSoapMemory();
    delete m_soapProxy;
    m_soapProxy = nullptr;
}

void CWebServiceProxy::freeAllocatedSoapMemory()
{
    if (m_soapProxy && m_soapProxy->soap) {
        struct soap *soap = m_soapProxy->soap;
        soap_destroy(soap);
        // soap_end would also free gSOAP's scratch state (its pointer and id
        // tables, which it clears in full, and the look-aside buffer); the
        // next request frees it anyway when it begins, so that is left to
        // it, unless a long text grew the look-aside buffer or a list read
        // broke off with its blocks still held: that memory goes at once
        // rather than wait for a request that may be far off.
        if (soap->lablen > KeptLookAsideBuffer || soap->blist) {
            soap_end(soap);
            return;
        }
        soap_dealloc(soap, nullptr);
        soap_closesock(soap);
    }
}

int CWebServiceProxy::noteElementBegin(struct soap *soap, const char *tag)
{
    // Level 2 is an element directly inside the SOAP Body.
    if (soap->level == 2 && soap->user) {
        auto *adapter = static_cast<CWebServiceProxy *>(soap->user);
        if (!adapter->m_answerHasBodyElement && tag)
            adapter->m_answerBodyElement = QString::fromUtf8(tag).left(100);
        adapter->m_answerHasBodyElement = true;
    }
    CSoapDeclarationNames::forget(soap);
    if (soap->user) {
        auto *adapter = static_cast<CWebServiceProxy *>(soap->user);
        adapter->m_record.elementBegins(soap->level, tag);
        // A record that ended without a field it requires: the answer is
        // read no further.
        const bool holdsNoRecord = soap->null || *soap->href;
        if (!adapter->m_nestedRecords.elementBegins(soap->level, tag, holdsNoRecord)) {
            adapter->refuseAnswer("noteElementBegin", adapter->m_nestedRecords.fault());
            return SOAP_NO_DATA;
        }
        ++adapter->m_elementsBegun;
        for (IListItemStream *stream : adapter->m_itemStreams)
            stream->elementBegins(soap, tag);
    }
    return SOAP_OK;
}

int CWebServiceProxy::noteUnknownElement(struct soap *soap, const char *)
{
    // With this hook set, gSOAP leaves it to the hook to refuse a header
    // element that must be understood.
    if (soap->mustUnderstand && !soap->other)
        return SOAP_MUSTUNDERSTAND;
    if (!soap->user)
        return SOAP_OK;
    auto *adapter = static_cast<CWebServiceProxy *>(soap->user);
    for (IListItemStream *stream : adapter->m_itemStreams)
        stream->elementUnknown(soap);
    // gSOAP began this element too (noteElementBegin).
    const quint64 unknown = ++adapter->m_elementsUnknown;
    // Those of the items left out were begun when they were read before,
    // and none of them was unknown (TListItemStream).
    const quint64 known = adapter->m_elementsBegun + adapter->m_itemCut.elementsLeftOut() - unknown;
    if (unknown > AnswerXmlBounds::FreeUnknownElements + known) {
        adapter->refuseAnswer("noteUnknownElement",
                              QStringLiteral("holds more than %1 elements the console does not know beyond one for "
                                             "each it reads")
                                  .arg(AnswerXmlBounds::FreeUnknownElements));
        return SOAP_SYNTAX_ERROR;
    }
    return SOAP_OK;
}

void CWebServiceProxy::configureLimits()
{
    struct soap *soap = m_soapProxy->soap;
    soap->connect_timeout = CONNECT_TIMEOUT;
    // The time-outs last set survive a new connection.
    applyTimeOuts(true);
    soap->recv_maxlength = MAX_MESSAGE_SIZE;
    // gSOAP's own bound on the items of a list (100 000 unless set) is none
    // of the interface's: a list is as long as the server's. What it costs
    // is bounded by its answer's size (MAX_LIST_MESSAGE_SIZE) and the
    // transfer time-out.
    soap->maxoccurs = std::numeric_limits<size_t>::max();
    soap->maxlength = MAX_TEXT_LENGTH;
    soap->socket_flags = MSG_NOSIGNAL;
    soap->user = this;
    m_socketSend = soap->fsend;
    soap->fsend = &CWebServiceProxy::sendNotingFailure;
    m_socketReceive = soap->frecv;
    soap->frecv = &CWebServiceProxy::receiveWithinLength;
    soap->fpoll = &CWebServiceProxy::checkKeptConnection;
    soap->feltbegin = &CWebServiceProxy::noteElementBegin;
    soap->fignore = &CWebServiceProxy::noteUnknownElement;
    soap->fpreparerecv = &CWebServiceProxy::checkAnswerBytes;
    m_parseHeader = soap->fparse;
    soap->fparse = &CWebServiceProxy::readAnswerHeader;
    m_parseHeaderField = soap->fparsehdr;
    soap->fparsehdr = &CWebServiceProxy::readAnswerHeaderField;
    m_closeConnection = soap->fclose;
    soap->fclose = &CWebServiceProxy::closeConnection;
    m_closeSocket = soap->fclosesocket;
    soap->fclosesocket = &CWebServiceProxy::closeSocket;
}

void CWebServiceProxy::replaceSocketTransfer(SocketSend send, SocketReceive receive)
{
    m_socketSend = send;
    m_socketReceive = receive;
}

bool CWebServiceProxy::configureTls()
{
    struct soap *soap = m_soapProxy->soap;
    unsigned short flags = SOAP_SSL_DEFAULT | SOAP_SSL_NO_DEFAULT_CA_PATH | SOAP_TLSv1_2 | SOAP_TLSv1_3;
    if (m_skipHostNameCheck) {
        flags |= SOAP_SSL_SKIP_HOST_CHECK;
        CLogger::Warning(QStringLiteral("CWebServiceProxy: the server's host name is not checked against its "
                                        "certificate (setting %1)")
                             .arg(QLatin1String(SKIP_HOST_NAME_CHECK_KEY)));
    }
    // OpenSSL reads the CA file by name: a FIFO in its place would hold this
    // thread, /dev/zero would be read for ever. Neither is handed to it, nor
    // is a file that holds no certificate it could read.
    const QString caFile = QFile::decodeName(m_certificateFile.c_str());
    FaultReason faultKind = FaultReason::Missing;
    const QString caFault = caFileFault(caFile, faultKind);
    bool ok = caFault.isEmpty();
    if (!ok) {
        CLogger::Error(QStringLiteral("CWebServiceProxy: the CA file %1 is not read - %2").arg(caFile, caFault));
        CDeploymentFileFaults::set(CDeploymentFileFaults::File::CaFile, caFile, faultKind);
    }
    if (ok) {
        soap_ssl_init();
        soap->fsslverify = &CWebServiceProxy::noteCertificateCheck;
        ok = soap_ssl_client_context(soap, flags, nullptr, nullptr, m_certificateFile.c_str(), nullptr, nullptr)
             == SOAP_OK;
        if (!ok) {
            const char *fault = soap_fault_string(soap);
            CLogger::Error(QStringLiteral("CWebServiceProxy: the CA file %1 is not read - OpenSSL refused it: %2")
                               .arg(caFile, QString::fromUtf8(fault ? fault : "")));
            CDeploymentFileFaults::set(CDeploymentFileFaults::File::CaFile, caFile, FaultReason::RefusedByOpenSsl);
        } else {
            CDeploymentFileFaults::clear(CDeploymentFileFaults::File::CaFile);
        }
        // OpenSSL reads whatever has arrived at once instead of each
        // record's header and its body on their own: one system call less
        // per record of an answer. gSOAP always asks OpenSSL before it waits
        // on the socket, and the kept-connection check counts the bytes
        // OpenSSL holds (checkKeptConnection), so none is overlooked.
        if (ok && soap->ctx) {
            SSL_CTX_set_read_ahead(soap->ctx, 1);
            SSL_CTX_set_app_data(soap->ctx, this);
            SSL_CTX_set_info_callback(soap->ctx, &CWebServiceProxy::noteHandshake);
        }
    }
    if (!ok)
        CLogger::Error(QString::asprintf("CWebServiceProxy::initSoapSsl failed! (endpoint: %s, cert. file: %s)",
                                         m_endpoint.c_str(), m_certificateFile.c_str()));
    return ok;
}

bool CWebServiceProxy::initSoapSsl()
{
    ignoreBrokenPipes();
    deleteProxy();
    m_soapProxy = new sms_USCORE1Soap12();
    m_soapProxy->soap_endpoint_url = m_endpoint.c_str();
    const bool useTls = CServerEndpoint::usesTls(toQString(m_endpoint));
    bool result = false;
    if (m_soapProxy->soap) {
        configureLimits();
        result = !useTls || configureTls();
        if (result) {
            // Answers are read as plain trees: the server's literal answers
            // carry no id/ref graphs, and gSOAP's id table mishandles an id
            // an answer repeats (it copies the id onto itself).
            soap_set_imode(m_soapProxy->soap, SOAP_IO_KEEPALIVE | SOAP_C_UTFSTRING | SOAP_XML_TREE);
            soap_set_omode(m_soapProxy->soap, SOAP_IO_KEEPALIVE | SOAP_C_UTFSTRING);
        }
        CLogger::Debug(QStringLiteral("init soap done - using ssl: %1, result: %2").arg(int(useTls)).arg(int(result)));
    }
    // Without a verified TLS context no request may leave: the proxy goes.
    if (!result)
        deleteProxy();
    return result;
}

void CWebServiceProxy::resetLoginState()
{
    m_refusalWarned = false;
    m_loggedIn = false;
    m_apiVersion = CInterfaceVersion();
}

bool CWebServiceProxy::connectToServer(QString url)
{
    resetLoginState();
    QString reason;
    if (!CServerEndpoint::isValidUrl(url, &reason)) {
        CLogger::Error(QStringLiteral("CWebServiceProxy::connectToServer() endpoint refused - %1").arg(reason));
        deleteProxy();
        m_endpoint.clear();
        return false;
    }
    deleteProxy();
    m_endpoint = url.toStdString();
    if (!initSoapSsl())
        return false;
    bool ok = true;
    if (m_defaultUserMode)
        ok = loginAsDefaultUser() == 0;
    requestVersion(m_apiVersion);
    return ok;
}

bool CWebServiceProxy::connectToServer(QString host, int port)
{
    const QString url = createDestinationUrl(host, port);
    if (url.isEmpty())
        return false;
    return connectToServer(url);
}

int CWebServiceProxy::loginAsDefaultUser()
{
    if (m_defaultPassword.isEmpty()) {
        CLogger::Warning(QStringLiteral("CWebServiceProxy: no monitoring password configured (%1) - the monitoring "
                                        "login is skipped")
                             .arg(QLatin1String(CMonitorAccount::FILE_NAME)));
        return ResultCode::TransportFailure;
    }
    return login(USERNAME_DEFAULT, m_defaultPassword);
}

int CWebServiceProxy::login(QString userName, QString password)
{
    CLogger::Debug(QStringLiteral("CWebServiceProxy::login() called, username ") + userName);
    _ns1__Login request;
    request.userName = toStdString(userName);
    request.password = toStdString(password);
    request.sessionInfo = toStdString(m_sessionInfo);
    _ns1__LoginResponse response;
    m_loggedIn = false;
    const int result = callServer("CWebServiceProxy::login() Soap error %d\n", &sms_USCORE1Soap12::__ns1__Login,
                                  request, response, &_ns1__LoginResponse::LoginResult);
    std::fill(request.password.begin(), request.password.end(), '\0');
    if (m_lastSoapStatus != SOAP_OK)
        return ResultCode::TransportFailure;
    if (result == ResultCode::Success) {
        m_userName = userName;
        m_password = password;
        m_loggedIn = true;
    } else if (m_defaultUserMode && userName != USERNAME_DEFAULT) {
        loginAsDefaultUser();
    }
    if (!m_apiVersion.isKnown())
        requestVersion(m_apiVersion);
    return result;
}

int CWebServiceProxy::logout()
{
    m_loggedIn = false;
    // The operator's password is not kept past a logout, delivered or not.
    m_password.clear();
    // Nor the lists read in the session.
    m_compositionsRead.clear();
    m_keysRead.clear();
    int result = callSimple("CWebServiceProxy::logout() Soap error %d", &sms_USCORE1Soap12::__ns1__Logout,
                            &_ns1__LogoutResponse::LogoutResult);
    if (m_lastSoapStatus != SOAP_OK)
        return ResultCode::TransportFailure;
    m_userName.clear();
    if (m_defaultUserMode)
        result = loginAsDefaultUser();
    return result;
}

int CWebServiceProxy::autoConnect()
{
    if (m_loggedIn)
        return ResultCode::Success;
    const QString url = toQString(m_endpoint);
    bool connected = false;
    if (!url.isEmpty())
        connected = connectToServer(url);
    if (connected)
        return login(m_userName, m_password);
    return ResultCode::TransportFailure;
}

void CWebServiceProxy::abortCalls()
{
    m_callBreaker.abort();
}

void CWebServiceProxy::allowCalls()
{
    m_callBreaker.allow();
}

bool CWebServiceProxy::isConnected()
{
    if (!m_soapProxy)
        return false;
    callSimple("CWebServiceProxy::isConnected() Soap error %d\n", &sms_USCORE1Soap12::__ns1__GetVersion,
               &_ns1__GetVersionResponse::GetVersionResult);
    if (m_lastSoapStatus != SOAP_OK) {
        m_loggedIn = false;
        return false;
    }
    return true;
}

int CWebServiceProxy::getVersion(QString &version)
{
    CInterfaceVersion numbers;
    const int result = requestVersion(numbers);
    if (result == ResultCode::Success)
        version = numbers.toString();
    return result;
}

int CWebServiceProxy::requestVersion(CInterfaceVersion &version)
{
    _ns1__GetVersion request;
    _ns1__GetVersionResponse response;
    const int result = callServer("CWebServiceProxy::getVersion Soap error %d\n", &sms_USCORE1Soap12::__ns1__GetVersion,
                                  request, response, &_ns1__GetVersionResponse::GetVersionResult);
    if (result != ResultCode::Success)
        return result;
    if (!response.apiVersion) {
        // A server that does not tell its version gets the older messages.
        CLogger::Debug(QStringLiteral("CWebServiceProxy::getVersion the server sent no version"));
        version = CInterfaceVersion();
        return ResultCode::Success;
    }
    version = CInterfaceVersion(response.apiVersion->Major, response.apiVersion->Minor);
    CLogger::Debug(QStringLiteral("Current version is ") + version.toString());
    return ResultCode::Success;
}

// Only noted here: the context belongs to the thread that calls the server,
// which takes the time-outs at its next request (applyTimeOuts()).
void CWebServiceProxy::setTimeOut(int receiveSeconds, int sendSeconds)
{
    m_receiveTimeout = receiveSeconds < 1 ? DEFAULT_TIMEOUT : receiveSeconds;
    m_sendTimeout = sendSeconds < 1 ? DEFAULT_TIMEOUT : sendSeconds;
}

void CWebServiceProxy::applyTimeOuts(bool always)
{
    struct soap *soap = m_soapProxy->soap;
    const int receive = m_receiveTimeout;
    const int send = m_sendTimeout;
    if (!always && receive == m_appliedReceiveTimeout && send == m_appliedSendTimeout)
        return;
    m_appliedReceiveTimeout = receive;
    m_appliedSendTimeout = send;
    soap->recv_timeout = receive;
    soap->send_timeout = send;
    soap->transfer_timeout = TRANSFER_TIMEOUT_FACTOR * std::max(receive, send);
}

void CWebServiceProxy::getHostInformation(QString *host, int *port)
{
    const QUrl url(toQString(m_endpoint));
    if (host)
        *host = url.host();
    if (port)
        *port = url.port(-1);
}

int CWebServiceProxy::setSessionInfo(QString remoteAddress)
{
    if (!m_soapProxy)
        return ResultCode::Success;
    m_remoteAddress = remoteAddress;
    CLogger::Debug(QStringLiteral(" setSessionInfo - remote address = ") + remoteAddress);
    struct soap *soap = m_soapProxy->soap;
    if (soap && soap_valid_socket(soap->socket)) {
        struct sockaddr_storage address;
        socklen_t length = sizeof(address);
        unsigned int localPort = 65535;
        if (getsockname(soap->socket, reinterpret_cast<struct sockaddr *>(&address), &length) == 0) {
            if (address.ss_family == AF_INET)
                localPort = ntohs(reinterpret_cast<struct sockaddr_in *>(&address)->sin_port);
            else if (address.ss_family == AF_INET6)
                localPort = ntohs(reinterpret_cast<struct sockaddr_in6 *>(&address)->sin6_port);
        }
        m_sessionInfo = remoteAddress + QLatin1Char(':') + QString::number(localPort);
    }
    return ResultCode::Success;
}
