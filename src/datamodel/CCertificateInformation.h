#pragma once

#include "CCertificateInfo.h"
#include "TRecordList.h"

#include <QVector>

// The media server's certificates, in the order added; duplicates are kept.
class CCertificateInformation
{
public:
    void addCertificate(const CCertificateInfo *certificate) { m_certificateList.add(certificate); }
    QVector<CCertificateInfo> *getCertificateList() { return m_certificateList.list(); }

private:
    TRecordList<CCertificateInfo, &CCertificateInfo::getId> m_certificateList;
};
