#pragma once

#include <string>

// The identity of the simulated media server and its projector, answered by
// GetProductInformation.
struct CSimProductInformation
{
    std::string productName;
    std::string model;
    std::string version;
    std::string serialNumber;
    std::string copyright;
    std::string hostname;
    std::string projectorModel;
    std::string projectorHostname;
};
