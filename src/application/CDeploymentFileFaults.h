#pragma once

#include <QList>
#include <QString>

// What is wrong with the files the deployment provides for the connection
// to the server (the CA file, the monitoring password file): the last fault
// found in each, kept for the login page, which shows it beside "Not
// connected". Whoever reads such a file sets its fault, or clears it when
// the file is fine; on any thread.
class CDeploymentFileFaults
{
public:
    CDeploymentFileFaults() = delete;

    enum class File { CaFile, MonitorPasswordFile };
    enum class Reason {
        Missing,
        Empty,
        NotPem,
        Utf16,
        NotUtf8,
        NotRegularFile,
        Unreadable,
        TooLarge,
        OpenToOthers,
        RefusedByOpenSsl,
    };

    struct Fault
    {
        File file;
        QString path;
        Reason reason;
    };

    static void set(File file, const QString &path, Reason reason);
    static void clear(File file);
    // The faults set and not cleared, the CA file's first.
    static QList<Fault> current();
};
