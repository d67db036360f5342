// The server's settings (read, write, test, definition, factory restores)
// and its certificates.

#include "CCertificateInformation.h"
#include "CLatin1Text.h"
#include "CSmsSettingsParser.h"
#include "CTestSettingsStatus.h"
#include "CWebServiceProxyLoggedCall.h"
#include "ResultCode.h"

// Each method here makes one request to the server and returns its result code. Methods that only
// send text go through sendText(), which is given the request member to fill, and the plain
// restore calls go through callSimpleLogged(). The reading methods build request and response
// themselves and copy to the caller's object only after a Success, so a failed read leaves it as
// it was. isDownloadCertificateEnabled() sends no request of its own but reads one settings part
// through getSettings().
int CWebServiceProxy::updateSettings(const QString &document)
{
    return sendText("CWebServiceProxy::updateSettings() Soap error %d\n",
        "CWebServiceProxy::updateSettings() sms error %d\n", &sms_USCORE1Soap12::__ns1__UpdateSettings,
        &_ns1__UpdateSettings::data, toStdString(document),
        &_ns1__UpdateSettingsResponse::UpdateSettingsResult);
}

int CWebServiceProxy::getSettings(const QString &part, QString &document)
{
    _ns1__GetSettings request;
    request.settingsPart = CLatin1Text::toStdString(part);
    _ns1__GetSettingsResponse response;
    // callLogged() takes two message formats, one for a failed Soap exchange and one for an error
    // code the server itself returned.
    const int result = callLogged("CWebServiceProxy::getSettings() Soap error %d\n",
        "CWebServiceProxy::getSettings() sms error %d\n", &sms_USCORE1Soap12::__ns1__GetSettings, request,
        response, &_ns1__GetSettingsResponse::GetSettingsResult);
    // Written only on Success, so after a failure the caller still holds the text it passed in.
    if (result == ResultCode::Success)
        document = toQString(response.data);
    return result;
}

// The flag is found by fetching the settings part "OpenSettings" and parsing it. The caller's flag
// is assigned in one place, after both steps have succeeded.
int CWebServiceProxy::isDownloadCertificateEnabled(bool &enabled)
{
    QString document;
    // The class-qualified name binds to this class's own getSettings(), even if a derived class
    // were to override it.
    const int result = CWebServiceProxy::getSettings(QStringLiteral("OpenSettings"), document);
    if (result != ResultCode::Success)
        return result;
    // An unreadable document is a failed read: it must not turn the
    // download on (nor off).
    bool readFlag = enabled;
    // The parser writes to a local copy that starts at the caller's value. A parse that fails
    // halfway therefore cannot leak a half-read flag into enabled.
    if (!CSmsSettingsParser::parseUISettings(document, readFlag)) {
        CLogger::Debug(
            QStringLiteral("CWebServiceProxy::isDownloadCertificateEnabled() unreadable settings "
                           "document (%1 characters)")
                .arg(document.size()));
        // The server did answer here, yet the caller gets the same code as for a lost connection,
        // so it needs just one failure path.
        return ResultCode::TransportFailure;
    }
    enabled = readFlag;
    return ResultCode::Success;
}

int CWebServiceProxy::getSettingsDefinition(QString &document)
{
    _ns1__GetSettingsDefinition request;
    _ns1__GetSettingsDefinitionResponse response;
    const int result = callLogged("CWebServiceProxy::getSettingsDefinition() Soap error %d\n",
        "CWebServiceProxy::getSettingsDefinition() sms error %d\n",
        &sms_USCORE1Soap12::__ns1__GetSettingsDefinition, request, response,
        &_ns1__GetSettingsDefinitionResponse::GetSettingsDefinitionResult);
    if (result == ResultCode::Success)
        document = toQString(response.data);
    return result;
}

// The document is converted with CLatin1Text, while updateSettings() uses the class's own
// toStdString(). Keep each call's conversion when changing either.
int CWebServiceProxy::uploadSettingsDefinition(QString document)
{
    return sendText("CWebServiceProxy::uploadSettingsDefinition() Soap error %d\n",
        "CWebServiceProxy::uploadSettingsDefinition() sms error %d\n",
        &sms_USCORE1Soap12::__ns1__UploadSettingsDefinition, &_ns1__UploadSettingsDefinition::data,
        CLatin1Text::toStdString(document),
        &_ns1__UploadSettingsDefinitionResponse::UploadSettingsDefinitionResult);
}

int CWebServiceProxy::testSettings(QString document)
{
    return sendText("CWebServiceProxy::testSettings() Soap error %d\n",
        "CWebServiceProxy::testSettings() sms error %d\n", &sms_USCORE1Soap12::__ns1__TestSettings,
        &_ns1__TestSettings::data, CLatin1Text::toStdString(document),
        &_ns1__TestSettingsResponse::TestSettingsResult);
}

int CWebServiceProxy::getTestSettingsStatus(CTestSettingsStatus *status)
{
    // Checked before the request, so a null status costs no round trip to the server.
    if (!status)
        return ResultCode::TransportFailure;
    _ns1__GetTestSettingsStatus request;
    _ns1__GetTestSettingsStatusResponse response;
    const int result = callServer("CWebServiceProxy::getTestSettingsStatus() Soap error %d\n",
        &sms_USCORE1Soap12::__ns1__GetTestSettingsStatus, request, response,
        &_ns1__GetTestSettingsStatusResponse::GetTestSettingsStatusResult);
    // Success without a status record is still returned as Success, with the caller's object
    // untouched. A caller that must know whether it was filled has to preset it.
    if (result == ResultCode::Success && response.status) {
        status->setError(response.status->Error);
        status->setTextOutput(CLatin1Text::toQString(response.status->TextOutput));
        status->setState(interpretTestSattingsState(response.status->State));
    }
    return result;
}

int CWebServiceProxy::restoreFactorySettings()
{
    return callSimpleLogged("CWebServiceProxy::restoreFactorySettings() Soap error %d\n",
        "CWebServiceProxy::restoreFactorySettings() sms error %d\n",
        &sms_USCORE1Soap12::__ns1__RestoreFactorySettings,
        &_ns1__RestoreFactorySettingsResponse::RestoreFactorySettingsResult);
}

// The part name travels in the request's settingsPart member, the same member name getSettings()
// uses to choose a part.
int CWebServiceProxy::restorePartialFactorySettings(QString part)
{
    return sendText("CWebServiceProxy::restorePartialFactorySettings() Soap error %d\n",
        "CWebServiceProxy::restorePartialFactorySettings() sms error %d\n",
        &sms_USCORE1Soap12::__ns1__RestorePartialFactorySettings,
        &_ns1__RestorePartialFactorySettings::settingsPart, CLatin1Text::toStdString(part),
        &_ns1__RestorePartialFactorySettingsResponse::RestorePartialFactorySettingsResult);
}

int CWebServiceProxy::restoreFactoryWebApp()
{
    return callSimpleLogged("CWebServiceProxy::restoreFactoryWebApp() Soap error %d\n",
        "CWebServiceProxy::restoreFactoryWebApp() sms error %d\n",
        &sms_USCORE1Soap12::__ns1__RestoreFactoryWebApp,
        &_ns1__RestoreFactoryWebAppResponse::RestoreFactoryWebAppResult);
}

int CWebServiceProxy::getCertificateList(CCertificateInformation *certificates)
{
    if (!certificates)
        return ResultCode::TransportFailure;
    _ns1__GetCertificateList request;
    _ns1__GetCertificateListResponse response;
    const int result = callLogged("CWebServiceProxy::getCertificateList() Soap error %d\n",
        "CWebServiceProxy::getCertificateList() sms error %d\n",
        &sms_USCORE1Soap12::__ns1__GetCertificateList, request, response,
        &_ns1__GetCertificateListResponse::GetCertificateListResult);
    // A missing list on Success counts as an empty one: the result stays Success and no
    // certificate is added.
    if (result != ResultCode::Success || !response.list)
        return result;
    // Entries are added to what certificates already holds; this method does not clear it first,
    // so a caller that reuses the object must empty it itself.
    for (const ns1__CertificateInformation *in : response.list->CertificateInformation) {
        // The list holds pointers, and a null one is skipped instead of ending the loop, so the
        // entries after it are still read.
        if (!in)
            continue;
        CCertificateInfo certificate;
        certificate.setKind(toQString(in->Kind));
        certificate.setId(toQString(in->Id));
        certificate.setError(toQString(in->Error));
        // The address is that of a local that ends with this pass of the loop, so the pointer is
        // good only during the call.
        certificates->addCertificate(&certificate);
    }
    return result;
}

int CWebServiceProxy::getCertificate(QString kind, QString &certificate)
{
    _ns1__GetCertificate request;
    request.certificateKind = CLatin1Text::toStdString(kind);
    _ns1__GetCertificateResponse response;
    // Only a Soap error format is passed here, so this method adds no log line of its own when the
    // server refuses the request.
    const int result = callServer("CWebServiceProxy::getCertificate() Soap error %d\n",
        &sms_USCORE1Soap12::__ns1__GetCertificate, request, response,
        &_ns1__GetCertificateResponse::GetCertificateResult);
    // A refusal hands out nothing, whatever text came with it.
    if (result == ResultCode::Success)
        certificate = CLatin1Text::toQString(response.certificate);
    return result;
}
