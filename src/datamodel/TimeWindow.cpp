#include "TimeWindow.h"

KDMCertType TimeWindow::getCertKind(QString kind)
{
    return kind == QLatin1String(ImmersiveSoundRendererCertificateKind)
        ? KDMCertType::ImmersiveSoundRenderer
        : KDMCertType::MediaServer;
}
