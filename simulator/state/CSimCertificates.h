#pragma once

#include "CSimResultCodes.h"

#include <string>
#include <vector>

// One certificate the server hands out, as PEM text.
struct CSimCertificate
{
    std::string kind;
    std::string id;
    std::string error; // a text, empty when the certificate is fine
    std::string pem;
};

// The server's certificates: its own ("zolt_id") and that of the immersive
// sound renderer ("immersive_sound_renderer"). Any other kind is refused.
class CSimCertificates
{
public:
    CSimCertificates();

    std::vector<CSimCertificate> certificates;

    // UnknownId for a kind the server does not have.
    SimResult pem(const std::string &kind, std::string &text) const;
    // A PEM block whose body is made from the kind (not a real certificate).
    static std::string simulatedPem(const std::string &kind);
};
