#pragma once

#include <QString>

class CShowDetailedInformation;

// What a show holds that an editor changes and the server keeps: its title
// and, row by row, every clip's and cue's content. Left out are the dates,
// the issuer and creator, and what the server adds on reading (a clip's
// status, url, error and frame count, a cue's status and icon), and the
// case of a clip's content kind. Two copies
// of a show with the same key hold the same show, whichever road (the
// server's answer or the editor's own copy) they came by.
class CShowContentKey
{
public:
    CShowContentKey() = delete;

    static QString of(const CShowDetailedInformation &show);
    // The key as 64 hexadecimal digits (SHA-256), for keeping and comparing.
    static QString digestOf(const CShowDetailedInformation &show);
    // Whether text has the form digestOf gives.
    static bool isDigest(const QString &text);
};
