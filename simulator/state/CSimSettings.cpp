/*
 * Holds the settings documents by part name, together with the settings definition and a timed
 * test of a document. Incoming XML goes through readSettings, which extracts the few facts the
 * class acts on. An update changes the stored OpenSettings document through the download flag
 * alone, and the test's outcome is fixed at its start but shown once its time has passed.
 */
#include "CSimSettings.h"

#include <QXmlStreamReader>

const char *const CSimSettings::OpenSettingsPart = "OpenSettings";

namespace {

const char *const FactoryDefinition = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                      "<SettingsDefinition>"
                                      "<Part Name=\"OpenSettings\"><Attribute Element=\"WebPendrel\" "
                                      "Name=\"IsDownloadCertificateEnabled\" Type=\"boolean\"/></Part>"
                                      "<Part Name=\"Network\"><Attribute Element=\"Interface\" Name=\"Address\" "
                                      "Type=\"string\"/></Part>"
                                      "</SettingsDefinition>";

// What a settings document holds, as far as the simulator reads it.
struct SettingsDocument
{
    bool wellFormed = false;
    bool isSmsSettings = false;
    bool hasDownloadFlag = false;
    bool downloadFlag = false;
};

// Walks the XML once, keeping the names of the open elements in path. The result counts as
// well-formed only if the end is reached without an error, so every early exit leaves wellFormed
// false.
SettingsDocument readSettings(const std::string &text)
{
    SettingsDocument document;
    QXmlStreamReader reader(QByteArray::fromStdString(text));
    QStringList path;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        // A document with a DTD is given up at once and reported as not well-formed, which makes
        // update refuse it.
        if (token == QXmlStreamReader::DTD)
            return document;
        if (token == QXmlStreamReader::StartElement) {
            // An empty path means this is the root element, the only one whose name decides
            // whether the document holds SMS settings.
            if (path.isEmpty())
                document.isSmsSettings = reader.name() == QLatin1String("SmsSettings");
            path.append(reader.name().toString());
            // Compares the full path, so a WebPendrel element anywhere else is ignored. If the
            // element occurs more than once at this place, the last one decides.
            if (path == QStringList{"SmsSettings", "OpenSettings", "WebPendrel"}) {
                document.hasDownloadFlag = true;
                document.downloadFlag =
                    reader.attributes().value(QLatin1String("IsDownloadCertificateEnabled")) == QLatin1String("true");
            }
        } else if (token == QXmlStreamReader::EndElement) {
            path.removeLast();
        }
    }
    document.wellFormed = !reader.hasError();
    return document;
}

} // namespace

CSimSettings::CSimSettings()
{
    restoreFactory();
}

std::string CSimSettings::openSettingsDocument(bool downloadCertificateEnabled)
{
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SmsSettings><OpenSettings>"
                       "<WebPendrel IsDownloadCertificateEnabled=\"")
           + (downloadCertificateEnabled ? "true" : "false") + "\"/></OpenSettings></SmsSettings>";
}

// Rebuilds the whole OpenSettings document from the flag, so nothing else that was stored under
// that part survives.
void CSimSettings::setDownloadCertificateEnabled(bool enabled)
{
    documents[OpenSettingsPart] = openSettingsDocument(enabled);
}

std::map<std::string, std::string> CSimSettings::factoryDocuments()
{
    return {
        {OpenSettingsPart, openSettingsDocument(true)},
        {"Network", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SmsSettings><Network>"
                    "<Interface Address=\"192.168.1.10\"/></Network></SmsSettings>"},
    };
}

// For an unknown part the caller's text is left untouched.
SimResult CSimSettings::document(const std::string &part, std::string &text) const
{
    const auto it = documents.find(part);
    if (it == documents.end())
        return SimResult::UnknownId;
    text = it->second;
    return SimResult::Success;
}

// A refused document changes nothing. An accepted one is counted even when it lacks the download
// flag: a document with just a Network part raises the count and leaves the stored documents as
// they are.
SimResult CSimSettings::update(const std::string &text)
{
    const SettingsDocument document = readSettings(text);
    if (!document.wellFormed || !document.isSmsSettings)
        return SimResult::InvalidArgument;
    ++m_updates;
    if (document.hasDownloadFlag)
        setDownloadCertificateEnabled(document.downloadFlag);
    return SimResult::Success;
}

SimResult CSimSettings::uploadDefinition(const std::string &text)
{
    if (text.empty())
        return SimResult::InvalidArgument;
    definition = text;
    return SimResult::Success;
}

// The verdict is stored only if the job really started, so a refused start cannot overwrite the
// result of the earlier test.
SimResult CSimSettings::startTest(const std::string &text, std::int64_t nowMs)
{
    const SimResult result = m_test.start(nowMs, testDurationMs);
    if (result == SimResult::Success)
        m_testedDocumentIsValid = readSettings(text).wellFormed;
    return result;
}

// Nothing is stored when the test ends; the state is worked out from nowMs on each call, and the
// verdict stays hidden while the job is running.
ns1__TestSettingsState CSimSettings::testState(std::int64_t nowMs) const
{
    switch (m_test.phase(nowMs)) {
    case CSimTimedJob::Phase::Running:
        return ns1__TestSettingsState__Running;
    case CSimTimedJob::Phase::Completed:
        return m_testedDocumentIsValid ? ns1__TestSettingsState__Successful : ns1__TestSettingsState__Error;
    default:
        return ns1__TestSettingsState__Idle;
    }
}

// Built on testState, so the text and the state agree for the same nowMs.
std::string CSimSettings::testOutput(std::int64_t nowMs) const
{
    switch (testState(nowMs)) {
    case ns1__TestSettingsState__Running:
        return "Testing the settings";
    case ns1__TestSettingsState__Successful:
        return "The settings are valid";
    case ns1__TestSettingsState__Error:
        return "The settings document is not well-formed XML";
    default:
        return std::string();
    }
}

// Replaces the complete map, which also drops parts the factory set lacks. The update count and a
// test in progress are not affected.
void CSimSettings::restoreFactory()
{
    documents = factoryDocuments();
    definition = FactoryDefinition;
}

// Resets a single part and leaves the definition and the other parts alone. A name outside the
// factory set is refused before the map is touched, so no empty entry is created.
SimResult CSimSettings::restorePart(const std::string &part)
{
    const std::map<std::string, std::string> factory = factoryDocuments();
    const auto it = factory.find(part);
    if (it == factory.end())
        return SimResult::UnknownId;
    documents[part] = it->second;
    return SimResult::Success;
}
