#pragma once

class CCplInformation;
class CErrorMessageInformation;
class CErrorMessageMap;
class CIngestJobInformation;
class CKdmInformation;
class CMainStatus;
class CPlayerStatus;
class CProjectorStatus;
class CScheduledShowsInformation;
class CShowDetailedInformation;

// Fills a caller's record with values no reader writes ("before", 4242,
// one list item), so that a read that fails and still touches the record
// is seen.
class FuzzSentinels
{
public:
    FuzzSentinels() = delete;

    static void fill(CCplInformation &cpls);
    static void fill(CErrorMessageInformation &messages);
    static void fill(CErrorMessageMap &map);
    static void fill(CIngestJobInformation &jobs);
    static void fill(CKdmInformation &kdms);
    static void fill(CMainStatus &status);
    static void fill(CPlayerStatus &status);
    static void fill(CProjectorStatus &status);
    static void fill(CScheduledShowsInformation &schedule);
    static void fill(CShowDetailedInformation &show);
};
