// Why a request of the server adapter failed, in the words of its log.

#include "CWebServiceProxyCall.h"

QString requestName(const char *failureText)
{
    if (!failureText)
        return QStringLiteral("CWebServiceProxy: a request");
    const QString text = QString::fromUtf8(failureText);
    return text.left(text.indexOf(QLatin1Char(' ')));
}

QString CWebServiceProxy::failureReason(int status, int soapStatus) const
{
    QString reason;
    if (!m_answerBoundsFault.isEmpty()) {
        reason = m_answerBoundsFault;
    } else if (status != soapStatus && status == SOAP_NO_DATA) {
        reason = QStringLiteral("the answer's Body holds no response");
    } else if (status == SOAP_SYNTAX_ERROR && (status != soapStatus || !m_answerXml.reason().isEmpty())) {
        const QString fault = m_answerXml.reason();
        const QString end = m_answerXml.endReason();
        reason = QStringLiteral("the answer is not well-formed XML")
                 + (!fault.isEmpty() ? QStringLiteral(": ") + fault
                                     : QStringLiteral(" (%1)").arg(end.isEmpty() ? QStringLiteral("it ends within its document") : end));
    } else {
        struct soap *soap = m_soapProxy->soap;
        if (!soap_fault_string(soap))
            soap_set_fault(soap);
        const char *text = soap_fault_string(soap);
        const char *detail = soap_fault_detail(soap);
        reason = QString::fromUtf8(text ? text : "no reason given").simplified();
        if (detail && *detail)
            reason += QStringLiteral(" - ") + QString::fromUtf8(detail).simplified();
    }
    return QStringLiteral("result 1, %1 (gSOAP status %2)").arg(reason.left(300)).arg(status);
}
