#include "CVersionApp.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.contains(QStringLiteral("--version")) || arguments.contains(QStringLiteral("-v"))) {
        QTextStream(stdout) << CVersionApp::getVersion() << Qt::endl;
        return 0;
    }
    return 0;
}
