// Why the server adapter refused a server: logged where an operator or an
// installer sees it, once per connection until a request gets through again.

#include "CWebServiceProxyCall.h"

namespace {

// Enough for the reason of any refusal; the rest would be noise.
constexpr qsizetype MaxReasonLength = 400;

QString text(const char *value)
{
    return value ? QString::fromUtf8(value).simplified() : QString();
}

} // namespace

void CWebServiceProxy::warnServerRefused()
{
    if (m_refusalWarned)
        return;
    m_refusalWarned = true;
    struct soap *soap = m_soapProxy->soap;
    QString reason = text(soap_fault_string(soap));
    const QString detail = text(soap_fault_detail(soap));
    if (!detail.isEmpty())
        reason += (reason.isEmpty() ? QString() : QStringLiteral(" - ")) + detail;
    if (reason.isEmpty())
        reason = QStringLiteral("no reason given");
    QString host;
    getHostInformation(&host, nullptr);
    CLogger::Warning(QStringLiteral("CWebServiceAdapter: the server %1 was refused, its TLS connection did not pass "
                                    "the check: %2")
                         .arg(host, reason.left(MaxReasonLength)));
}
