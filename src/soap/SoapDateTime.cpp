// The console's serialisers of the dates of every message (xsd__dateTime_,
// a time_t). A date with a zone ("Z", +hh:mm, -hh:mm) is read by gSOAP as it
// stands. A date without one is the server's local time: it is read at the
// server's offset once one is known (SoapServerTimeZone), else by gSOAP in
// the console's time zone. Dates are written as gSOAP writes them, in UTC
// with "Z".

#include "SoapServerTimeZone.h"
#include "SoapSimpleElement.h"

#include <cstring>
#include <string>

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The text without the white space around it.
std::string trimmed(const char *text)
{
    const char *begin = text;
    while (isSpace(*begin))
        ++begin;
    const char *end = begin + std::strlen(begin);
    while (end > begin && isSpace(end[-1]))
        --end;
    return std::string(begin, end);
}

// Whether the date says its zone: it ends in "Z", or a sign follows the
// time; a date without a time has a zone when it holds a "+" or the colon of
// an offset. (A text that is no date at all is gSOAP's to refuse.)
bool hasZone(const std::string &date)
{
    if (date.empty() || date.back() == 'Z' || date.back() == 'z')
        return true;
    const std::size_t time = date.find('T');
    if (time == std::string::npos)
        return date.find_first_of("+:") != std::string::npos;
    return date.find_first_of("+-", time) != std::string::npos;
}

} // namespace

SOAP_FMAC3S int SOAP_FMAC4S soap_s2xsd__dateTime_(struct soap *soap, const char *s, time_t *a)
{
    if (!s)
        return soap->error;
    // gSOAP judges the text as it stands: what it refuses stays refused.
    if (soap_s2dateTime(soap, s, a) != SOAP_OK)
        return soap->error;
    const std::string date = trimmed(s);
    long long offset = 0;
    if (hasZone(date) || !SoapServerTimeZone::offsetInSeconds(&offset))
        return SOAP_OK;
    // The server's wall-clock time, read as if in UTC, less its offset.
    time_t wallClock = 0;
    if (soap_s2dateTime(soap, (date + 'Z').c_str(), &wallClock) != SOAP_OK)
        return soap->error;
    *a = static_cast<time_t>(static_cast<long long>(wallClock) - offset);
    return SOAP_OK;
}

SOAP_FMAC3S const char *SOAP_FMAC4S soap_xsd__dateTime_2s(struct soap *soap, time_t n)
{
    return soap_dateTime2s(soap, n);
}

SOAP_FMAC1 void SOAP_FMAC2 soap_default_xsd__dateTime_(struct soap *soap, time_t *a)
{
    (void)soap;
    *a = 0;
}

SOAP_FMAC1 int SOAP_FMAC2 soap_out_xsd__dateTime_(struct soap *soap, const char *tag, int id, const time_t *a,
                                                  const char *type)
{
    return soap_outdateTime(soap, tag, id, a, type, SOAP_TYPE_xsd__dateTime_);
}

SOAP_FMAC1 time_t *SOAP_FMAC2 soap_in_xsd__dateTime_(struct soap *soap, const char *tag, time_t *a, const char *type)
{
    return SoapSimpleElement::read<time_t, &soap_s2xsd__dateTime_>(soap, tag, a, type, SOAP_TYPE_xsd__dateTime_);
}
