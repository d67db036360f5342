#include "CVersionApp.h"

QString CVersionApp::getVersion()
{
    return QStringLiteral("1.8.0");
}
