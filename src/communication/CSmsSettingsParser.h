#pragma once

#include "CXmlDocumentParser.h"

// Reads the server's "SmsSettings" document for one flag: whether the media
// server's certificates may be downloaded. Only the attribute
// "IsDownloadCertificateEnabled" of the "WebPendrel" elements inside the
// root's "OpenSettings" elements counts.
class CSmsSettingsParser : public CXmlDocumentParser
{
public:
    explicit CSmsSettingsParser(bool &isDownloadCertificateEnabled);

    // Reads the flag from the document. A readable document without any
    // "WebPendrel" element enables the download; each such element sets the
    // flag to whether its attribute is exactly "true", the last one winning.
    // A document that cannot be read (malformed, a document type, another
    // root) returns false and leaves the flag as it was, so it never enables
    // the download.
    static bool parseUISettings(const QString &text, bool &isDownloadCertificateEnabled);

protected:
    void parseRootElement(const QDomElement &root) override;

private:
    bool &m_isDownloadCertificateEnabled;
};
