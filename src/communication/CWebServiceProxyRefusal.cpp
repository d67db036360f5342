// Why the server adapter refused a server: logged where an operator or an
// installer sees it, once per connection until a request gets through again.
// The first fault the certificate check met is told in words; gSOAP's and
// OpenSSL's own account of it goes to the debug log.

#include "CWebServiceProxyCall.h"

#include <openssl/x509.h>
#include <openssl/x509_vfy.h>

namespace {

// Enough for the reason of any refusal; the rest would be noise.
constexpr qsizetype MaxReasonLength = 400;

// The first fault of the certificate check of the connection being opened
// on this thread (X509_V_OK: none). The check runs within the request that
// opens the connection, on the adapter's own thread.
thread_local int t_firstCertificateFault = X509_V_OK;

QString text(const char *value)
{
    return value ? QString::fromUtf8(value).simplified() : QString();
}

// The certificate fault in an installer's words.
QString describeCertificateFault(int fault)
{
    switch (fault) {
    case X509_V_ERR_CERT_SIGNATURE_FAILURE:
    case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT:
    case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT_LOCALLY:
    case X509_V_ERR_UNABLE_TO_VERIFY_LEAF_SIGNATURE:
    case X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT:
    case X509_V_ERR_SELF_SIGNED_CERT_IN_CHAIN:
    case X509_V_ERR_UNABLE_TO_DECRYPT_CERT_SIGNATURE:
        return QStringLiteral("the server's certificate is not signed by the configured CA");
    case X509_V_ERR_CERT_HAS_EXPIRED:
        return QStringLiteral("the server's certificate has expired");
    case X509_V_ERR_CERT_NOT_YET_VALID:
        return QStringLiteral("the server's certificate is not valid yet");
    default:
        return QStringLiteral("the server's certificate was refused: %1")
            .arg(QString::fromUtf8(X509_verify_cert_error_string(fault)));
    }
}

} // namespace

int CWebServiceProxy::noteCertificateCheck(int ok, X509_STORE_CTX *store)
{
    if (!ok && t_firstCertificateFault == X509_V_OK)
        t_firstCertificateFault = X509_STORE_CTX_get_error(store);
    // OpenSSL ends the handshake on the fault; this only takes note of it.
    return ok;
}

void CWebServiceProxy::forgetCertificateFault()
{
    t_firstCertificateFault = X509_V_OK;
}

void CWebServiceProxy::warnServerRefused()
{
    const int certificateFault = t_firstCertificateFault;
    forgetCertificateFault();
    if (m_refusalWarned)
        return;
    m_refusalWarned = true;
    struct soap *soap = m_soapProxy->soap;
    QString detail = text(soap_fault_string(soap));
    const QString more = text(soap_fault_detail(soap));
    if (!more.isEmpty())
        detail += (detail.isEmpty() ? QString() : QStringLiteral(" - ")) + more;
    QString reason = certificateFault != X509_V_OK ? describeCertificateFault(certificateFault) : detail;
    if (reason.isEmpty())
        reason = QStringLiteral("no reason given");
    QString host;
    int port = -1;
    getHostInformation(&host, &port);
    CLogger::Warning(QStringLiteral("CWebServiceProxy: the server %1:%2 was refused, its TLS connection did not "
                                    "pass the check: %3")
                         .arg(host)
                         .arg(port)
                         .arg(reason.left(MaxReasonLength)));
    if (certificateFault != X509_V_OK)
        CLogger::Debug(QStringLiteral("CWebServiceProxy::warnServerRefused() TLS details: %1").arg(detail));
}
