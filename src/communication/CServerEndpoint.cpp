/*
 * Builds and checks endpoint URLs by one set of rules: buildUrl() and isValidUrl() both rely on
 * isValidHost() and isValidPort(), so a URL built here also passes the check. A refusal puts its
 * text in the caller's optional reason; on success the reason is left as it was, so the result
 * must be tested and not the text.
 */
#include "CServerEndpoint.h"


#include <arpa/inet.h>

namespace {

// Returns false in every case, so that a check can refuse and explain in one return statement. The
// reason may be null.
bool setReason(QString *reason, const QString &text)
{
    if (reason)
        *reason = text;
    return false;
}

// "/", "?" and "#" would end the host part of a URL and "@" would turn what precedes it into user
// information. Control and format characters are refused as well, since they do not show when the
// host is displayed.
bool isForbiddenHostCharacter(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('?') || c == QLatin1Char('#') || c == QLatin1Char('@')
           || c == QLatin1Char('\\') || c.isSpace() || c.category() == QChar::Other_Control
           || c.category() == QChar::Other_Format;
}

} // namespace

bool CServerEndpoint::isValidPort(int port)
{
    return port >= 1 && port <= 65535;
}

bool CServerEndpoint::isValidHost(const QString &host, QString *reason)
{
    if (host.isEmpty())
        return setReason(reason, QStringLiteral("the host is empty"));
    for (const QChar c : host) {
        if (isForbiddenHostCharacter(c))
            return setReason(reason, QStringLiteral("the host contains a character not allowed in a host name"));
    }
    // For "[::1]" the text between the brackets is "::1", which inet_pton() must accept as a
    // whole.
    if (host.startsWith(QLatin1Char('['))) {
        const bool closed = host.endsWith(QLatin1Char(']'));
        const QString literal = host.mid(1, host.size() - 2);
        struct in6_addr address;
        if (!closed || inet_pton(AF_INET6, literal.toLatin1().constData(), &address) != 1)
            return setReason(reason, QStringLiteral("the host is not a valid bracketed IPv6 address"));
        return true;
    }
    if (host.contains(QLatin1Char(':')) || host.contains(QLatin1Char('[')) || host.contains(QLatin1Char(']')))
        return setReason(reason, QStringLiteral("an IPv6 address must be written in brackets"));
    // Names and IPv4 addresses pass on their characters alone.
    return true;
}

QString CServerEndpoint::buildUrl(const QString &host, int port, QString *reason)
{
    if (!isValidHost(host, reason))
        return QString();
    if (!isValidPort(port)) {
        setReason(reason, QStringLiteral("the port %1 is outside 1..65535").arg(port));
        return QString();
    }
    return QStringLiteral("https://") + host + QLatin1Char(':') + QString::number(port);
}

bool CServerEndpoint::isValidUrl(const QString &url, QString *reason)
{
    const int schemeEnd = url.indexOf(QStringLiteral("://"));
    // Covers both a missing "://" (-1) and one at the very start (0), which leaves the scheme
    // empty.
    if (schemeEnd <= 0)
        return setReason(reason, QStringLiteral("the URL has no scheme"));
    const QString scheme = url.left(schemeEnd);
    if (scheme.compare(QLatin1String("https"), Qt::CaseInsensitive) != 0
        && scheme.compare(QLatin1String("http"), Qt::CaseInsensitive) != 0)
        return setReason(reason, QStringLiteral("the URL's scheme is neither https nor http"));
    QString authority = url.mid(schemeEnd + 3);
    if (authority.endsWith(QLatin1Char('/')))
        authority.chop(1);
    // The port is a final ":" and digits outside the brackets.
    QString host = authority;
    // A colon starts the port only after the last "]". In "[::1]:8080" the colon at 5 follows the
    // bracket at 4; in "[::1]" the last colon, at 2, does not, so there is no port, which is
    // accepted too.
    const int colon = authority.lastIndexOf(QLatin1Char(':'));
    if (colon >= 0 && colon > authority.lastIndexOf(QLatin1Char(']'))) {
        host = authority.left(colon);
        const QString digits = authority.mid(colon + 1);
        // At most five ASCII digits, so toInt() cannot overflow; 99999 gets past this test and is
        // refused by isValidPort().
        bool isNumber = !digits.isEmpty() && digits.size() <= 5;
        for (const QChar c : digits)
            isNumber = isNumber && c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (!isNumber || !isValidPort(digits.toInt()))
            return setReason(reason, QStringLiteral("the URL's port is outside 1..65535"));
    }
    return isValidHost(host, reason);
}

bool CServerEndpoint::usesTls(const QString &url)
{
    const int schemeEnd = url.indexOf(QStringLiteral("://"));
    return schemeEnd > 0 && url.left(schemeEnd).compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
}
