#pragma once

#include <QString>

// The server's endpoint URL and the rules it must follow: a host without
// "/", "?", "#", "@", white space or control characters (a ":" only inside
// a bracketed IPv6 literal such as "[::1]") and a port from 1 to 65535.
// Static members only; never instantiated.
class CServerEndpoint
{
public:
    CServerEndpoint() = delete;

    // "https://" + host + ":" + port; empty, with the reason, when the host or
    // the port is not valid.
    static QString buildUrl(const QString &host, int port, QString *reason);
    // Whether the URL can be used as an endpoint: scheme "https" or "http"
    // (any letter case), a valid host and port, nothing but "/" as the path,
    // no user information, query or fragment.
    static bool isValidUrl(const QString &url, QString *reason);
    static bool isValidHost(const QString &host, QString *reason);
    static bool isValidPort(int port);
    // TLS is used when the URL's scheme is "https", in any letter case.
    static bool usesTls(const QString &url);
};
