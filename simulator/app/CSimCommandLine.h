#pragma once

#include "CSimApiVersion.h"
#include "CSimSessionTable.h"
#include "CSimulatorConfig.h"

#include <QString>
#include <QStringList>

#include <optional>

class CSimulator;

// The options of pendrel-simulator and how they set up a simulator.
class CSimCommandLine
{
public:
    // Reads the arguments (program name first). False with a message for
    // bad or missing values; `helpText` then holds the usage.
    bool parse(const QStringList &arguments, QString *error);
    // Loads the seed, then applies version, session mode, monitoring
    // password and clock to the simulator (before it starts).
    bool apply(CSimulator &simulator, QString *error) const;

    const CSimulatorConfig &config() const { return m_config; }
    bool logRequests() const { return m_logRequests; }
    const QString &helpText() const { return m_helpText; }

private:
    bool readMonitorPassword(std::string &password, QString *error) const;

    CSimulatorConfig m_config;
    std::optional<CSimApiVersion> m_apiVersion;
    SimSessionMode m_sessionMode = SimSessionMode::PerClient;
    QString m_monitorPasswordFile;
    QString m_seedFile;
    double m_timeScale = 1.0;
    bool m_logRequests = false;
    QString m_helpText;
};
