/*
 * Reads one flag out of a settings document: the static entry point binds a short-lived parser to
 * the caller's variable, and parseRootElement() writes the result through that reference.
 */
#include "CSmsSettingsParser.h"

#include <QDomElement>

CSmsSettingsParser::CSmsSettingsParser(bool &isDownloadCertificateEnabled)
    : CXmlDocumentParser(QStringLiteral("SmsSettings"), QStringLiteral("Error: Not a valid settings file"))
    , m_isDownloadCertificateEnabled(isDownloadCertificateEnabled)
{
}

bool CSmsSettingsParser::parseUISettings(const QString &text, bool &isDownloadCertificateEnabled)
{
    CSmsSettingsParser parser(isDownloadCertificateEnabled);
    return parser.readXmlString(text);
}

void CSmsSettingsParser::parseRootElement(const QDomElement &root)
{
    // Stands when the loops meet no element; an element without the attribute reads as empty text
    // and so gives false.
    bool enabled = true;
    for (QDomElement open = root.firstChildElement(QStringLiteral("OpenSettings")); !open.isNull();
         open = open.nextSiblingElement(QStringLiteral("OpenSettings"))) {
        for (QDomElement web = open.firstChildElement(QStringLiteral("WebPendrel")); !web.isNull();
             web = web.nextSiblingElement(QStringLiteral("WebPendrel"))) {
            enabled = web.attribute(QStringLiteral("IsDownloadCertificateEnabled")) == QLatin1String("true");
        }
    }
    m_isDownloadCertificateEnabled = enabled;
}
