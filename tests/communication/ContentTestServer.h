#pragma once

#include "AdapterTestServer.h"
#include "CSimSeedLoader.h"
#include "CWebServiceProxy.h"
#include "soapH.h"

#include <QDateTime>
#include <QString>
#include <QTest>

#include <memory>
#include <sstream>
#include <string>

// The simulator seeded with the content of data/content-seed.json and an
// adapter logged in as the operator "alice" (Projection); the projector's
// time-zone offset is +60 minutes; the interface version is the simulator's
// default unless given ("1.1", ...). Header-only fixture of the content tests.
class ContentTestServer
{
public:
    static constexpr int OffsetMinutes = 60;

    explicit ContentTestServer(const std::string &apiVersion = std::string())
    {
        if (!env.server.started())
            return;
        if (!apiVersion.empty())
            env.setApiVersion(apiVersion);
        QString error;
        const QString seed = QStringLiteral(PENDREL_CONTENT_SEED);
        if (!CSimSeedLoader::loadFile(seed, env.sim.state(), &error)) {
            m_error = error.toStdString();
            return;
        }
        env.sim.state().access([](CSimStateData &data) { data.mainStatus.timeZoneOffsetInMinutes = OffsetMinutes; });
        adapter = env.adapter();
        m_ready = adapter->login(QStringLiteral("alice"), QString::fromStdString(SimTestServer::AlicePassword)) == 0;
    }

    // Empty when the simulator runs, the seed loaded and alice logged in.
    std::string error() const
    {
        if (!env.server.started())
            return env.server.error();
        return m_ready ? std::string() : (m_error.empty() ? std::string("login of alice failed") : m_error);
    }

    // Seconds since 1970 of an ISO 8601 UTC text.
    static qint64 utc(const char *iso) { return QDateTime::fromString(QLatin1String(iso), Qt::ISODate).toSecsSinceEpoch(); }

    // The XML of one record as the service writes it (for canned answers).
    template <typename Record>
    static std::string recordXml(const Record &record, const char *tag)
    {
        struct soap *soap = soap_new1(SOAP_C_UTFSTRING);
        std::ostringstream out;
        soap->os = &out;
        record.soap_serialize(soap);
        if (soap_begin_send(soap) == SOAP_OK && record.soap_out(soap, tag, 0, nullptr) == SOAP_OK)
            soap_end_send(soap);
        soap->os = nullptr;
        soap_destroy(soap);
        soap_end(soap);
        soap_free(soap);
        const std::string text = out.str();
        const std::size_t start = text.find('<' + std::string(tag));
        return start == std::string::npos ? std::string() : text.substr(start);
    }

    AdapterTestServer env;
    std::unique_ptr<CWebServiceProxy> adapter;

private:
    bool m_ready = false;
    std::string m_error;
};
