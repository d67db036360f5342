// Why a request of the server adapter failed, in the words of its log.

#include "CContentCodingFault.h"
#include "CWebServiceProxyCall.h"

#include <QLocale>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace {

// Enough for the reason of any failure; the rest would be noise.
constexpr qsizetype MaxReasonLength = 300;

QString simplifiedText(const char *text)
{
    return text ? QString::fromUtf8(text).simplified() : QString();
}

} // namespace

QString operationName(const std::type_info &request)
{
    // The generated request of operation Op is the class _ns1__Op.
    int status = -1;
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(request.name(), nullptr, nullptr, &status), &std::free);
    QString name = QString::fromLatin1(status == 0 && demangled ? demangled.get() : request.name());
    const QLatin1String prefix("_ns1__");
    if (name.startsWith(prefix))
        name.remove(0, prefix.size());
    return name;
}

QString requestName(const char *failureText, const std::type_info &request)
{
    if (!failureText)
        return QStringLiteral("CWebServiceProxy: %1").arg(operationName(request));
    const QString text = QString::fromUtf8(failureText);
    return text.left(text.indexOf(QLatin1Char(' ')));
}

QString CWebServiceProxy::failureReason(int status, int soapStatus, const QString &operation) const
{
    struct soap *soap = m_soapProxy->soap;
    // The root element of the answer's XML ended, nothing malformed before.
    const bool answerWhole = m_answerXml.isFollowing() && m_answerXml.isComplete();
    // A compressed content gSOAP decoded itself (the page of an HTTP error);
    // the console decodes that of a SOAP message (CCompressedContent), and
    // refuses it for its faults.
    const bool decodedByGsoap = m_compressed && !m_compressedContent.isDecoding();
    QString reason;
    const bool soapFault = status == SOAP_CLI_FAULT || status == SOAP_SVR_FAULT || status == SOAP_FAULT;
    if (m_answerHeaderRead && m_headerFields.isHtml() && !soapFault) {
        // A web server's page, whatever the checks of a SOAP message made
        // of it.
        reason = QStringLiteral("the server answered HTTP %1 with an HTML page").arg(soap->status);
    } else if (!m_answerBoundsFault.isEmpty()) {
        // The answer ended before its declared length or its last chunk.
        reason = m_answerBoundsFault;
    } else if (!m_answerRefusal.isEmpty()) {
        // The adapter's own refusal, whatever gSOAP made of it afterwards.
        reason = m_answerRefusal;
    } else if (decodedByGsoap
               && (status == SOAP_ZLIB_ERROR || soapStatus == SOAP_ZLIB_ERROR
                   || (soap->d_stream && soap->d_stream->msg))) {
        // gSOAP says no more than "Zlib/gzip error": the reason names the
        // coding and what failed.
        reason = QStringLiteral("the answer")
                 + CContentCodingFault::decodingFault(m_headerFields.coding(),
                                                      soap->d_stream ? soap->d_stream->msg : nullptr);
    } else if (status != soapStatus && status == SOAP_NO_DATA) {
        reason = QStringLiteral("the answer's Body holds no response");
    } else if (status == SOAP_SYNTAX_ERROR && (status != soapStatus || !m_answerXml.reason().isEmpty())) {
        const QString fault = m_answerXml.reason();
        const QString end = m_answerXml.endReason();
        reason = QStringLiteral("the answer is not well-formed XML")
                 + (!fault.isEmpty() ? QStringLiteral(": ") + fault
                                     : QStringLiteral(" (%1)").arg(end.isEmpty() ? QStringLiteral("it ends within its document") : end));
    } else if (!m_receiveEnd.isEmpty() && !answerWhole) {
        // The bytes stopped before the answer was whole: gSOAP reports the
        // end of its input, or the HTTP status of the header it read.
        reason = m_receiveEnd;
    } else if (status >= 200 && status < 300) {
        // gSOAP gives the HTTP status of an answer it could not make sense of.
        if (m_answerXml.isFollowing() && !answerWhole)
            reason = QStringLiteral("the answer is not well-formed XML (it ends within its document)");
        else if (!m_answerBodyElement.isEmpty())
            reason = QStringLiteral("the answer's Body holds %1 instead of the %2Response")
                         .arg(m_answerBodyElement, operation);
        else
            reason = QStringLiteral("the answer could not be read (HTTP %1)").arg(status);
    } else {
        if (!soap_fault_string(soap))
            soap_set_fault(soap);
        const QString detail = simplifiedText(soap_fault_detail(soap));
        if (status >= 300 && status < 600) {
            // gSOAP's text says no more than "HTTP Error"; the page follows.
            // A Fault gSOAP could not read (a Reason in more than one
            // language) is told in the console's language, else the first.
            const CSoapFaultReason::Fault fault
                = m_faultReason.read(QLocale().name().section(QLatin1Char('_'), 0, 0));
            if (fault.text.isEmpty())
                reason = QStringLiteral("the server answered HTTP %1").arg(status);
            else
                reason = QStringLiteral("the server answered HTTP %1 with a SOAP Fault%2: %3")
                             .arg(status)
                             .arg(fault.code.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(fault.code),
                                  fault.text);
        } else {
            reason = simplifiedText(soap_fault_string(soap));
            if (reason.isEmpty())
                reason = QStringLiteral("no reason given");
            if (status == SOAP_CLI_FAULT || status == SOAP_SVR_FAULT || status == SOAP_FAULT)
                reason = QStringLiteral("the server answered with a SOAP Fault%1: %2")
                             .arg(status == SOAP_CLI_FAULT   ? QStringLiteral(" (Sender)")
                                  : status == SOAP_SVR_FAULT ? QStringLiteral(" (Receiver)")
                                                             : QString(),
                                  reason);
        }
        if (!detail.isEmpty())
            reason += QStringLiteral(" - ") + detail;
    }
    return QStringLiteral("result 1, %1 (gSOAP status %2)").arg(reason.left(MaxReasonLength)).arg(status);
}
