#pragma once

#include "CSimResultCodes.h"
#include "CSimTimedJob.h"
#include "soapStub.h"

#include <cstdint>
#include <map>
#include <string>

// The server's settings: one document per settings part, the settings
// definition, the test of a settings document and the factory restores.
// The part "OpenSettings" is an "SmsSettings" document that tells whether
// the console may download the certificates; tests may put any text there
// (documents["OpenSettings"]).
class CSimSettings
{
public:
    static const char *const OpenSettingsPart;

    CSimSettings();

    std::map<std::string, std::string> documents;
    std::string definition;
    std::int64_t testDurationMs = 5000;

    // Rewrites the "OpenSettings" document with the flag.
    void setDownloadCertificateEnabled(bool enabled);
    static std::string openSettingsDocument(bool downloadCertificateEnabled);

    // UnknownId for a part without a document.
    SimResult document(const std::string &part, std::string &text) const;
    // InvalidArgument for a text that is not an "SmsSettings" document; the
    // certificate-download flag it carries, if any, is taken over.
    SimResult update(const std::string &text);
    // InvalidArgument for an empty definition.
    SimResult uploadDefinition(const std::string &text);

    // WrongState while a test runs. A text that is not well-formed XML ends
    // the test in Error, any other in Successful.
    SimResult startTest(const std::string &text, std::int64_t nowMs);
    ns1__TestSettingsState testState(std::int64_t nowMs) const;
    std::string testOutput(std::int64_t nowMs) const;

    void restoreFactory();
    // UnknownId for a part without a document.
    SimResult restorePart(const std::string &part);
    void restoreFactoryWebApp() { ++m_webAppRestores; }
    int webAppRestores() const { return m_webAppRestores; }
    int updates() const { return m_updates; }

private:
    static std::map<std::string, std::string> factoryDocuments();

    CSimTimedJob m_test;
    bool m_testedDocumentIsValid = false;
    int m_webAppRestores = 0;
    int m_updates = 0;
};
