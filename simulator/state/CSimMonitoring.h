#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One monitored value as the server defines it.
struct CSimMonitoringDefinition
{
    std::string name;
    std::string format;
};

// The server's monitored values: their definitions and the current values,
// one per definition, stamped with the time they are read.
class CSimMonitoring
{
public:
    std::vector<CSimMonitoringDefinition> definitions{
        {"CpuTemperature", "%d C"}, {"FanSpeed", "%d rpm"}, {"StorageTemperature", "%d C"}};
    std::vector<int> values{52, 2400, 38};
};
