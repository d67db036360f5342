#pragma once

class CCplInfo;
class CKdmInfo;
class CShowInfo;

// Whether two records of a list answer are alike in every field the server
// sends: the test by which a list read again is told from the one held.
bool sameRecord(const CCplInfo &a, const CCplInfo &b);
bool sameRecord(const CKdmInfo &a, const CKdmInfo &b);
bool sameRecord(const CShowInfo &a, const CShowInfo &b);
