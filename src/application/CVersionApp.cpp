#include "CVersionApp.h"

QString CVersionApp::getVersion()
{
    // The project's version (the top CMakeLists.txt).
    return QStringLiteral(PENDREL_VERSION);
}
