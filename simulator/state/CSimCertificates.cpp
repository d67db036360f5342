/*
 * Provides the two simulated certificates and looks up their PEM text by kind. The constructor
 * fills the list with blocks made by simulatedPem().
 */
#include "CSimCertificates.h"

#include <QByteArray>

CSimCertificates::CSimCertificates()
{
    certificates.push_back({"zolt_id", "urn:uuid:5f0c6e3e-6d4b-4c55-9d3a-1b2f2c6a0001", "", simulatedPem("zolt_id")});
    certificates.push_back({"immersive_sound_renderer", "urn:uuid:5f0c6e3e-6d4b-4c55-9d3a-1b2f2c6a0002", "",
                            simulatedPem("immersive_sound_renderer")});
}

SimResult CSimCertificates::pem(const std::string &kind, std::string &text) const
{
    for (const CSimCertificate &certificate : certificates) {
        if (certificate.kind == kind) {
            // The text is written only on a match; for an unknown kind the caller's string stays
            // as it was.
            text = certificate.pem;
            return SimResult::Success;
        }
    }
    return SimResult::UnknownId;
}

std::string CSimCertificates::simulatedPem(const std::string &kind)
{
    QByteArray body;
    // The kind is part of the repeated line, so each kind gets a different body.
    for (int i = 0; i < 8; ++i)
        body += QByteArray("Simulated certificate of the media server: ") + QByteArray::fromStdString(kind) + '\n';
    const QByteArray base64 = body.toBase64();
    std::string pem = "-----BEGIN CERTIFICATE-----\n";
    // PEM bodies are cut into lines of 64 characters; mid() returns a shorter last piece when
    // fewer remain.
    for (qsizetype i = 0; i < base64.size(); i += 64)
        pem += base64.mid(i, 64).toStdString() + "\n";
    return pem + "-----END CERTIFICATE-----\n";
}
