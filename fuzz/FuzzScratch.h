#pragma once

#include <QFileDevice>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

// The file system of a fuzz process: one temporary folder that is the
// application directory, with a fresh settings store per input. Made on
// first use; Qt's and the program's log messages are dropped, so that a
// campaign prints only libFuzzer's lines and the findings.
class FuzzScratch
{
public:
    static FuzzScratch &instance();

    // The application directory, with a trailing "/".
    QString applicationDirectory() const;
    // Writes the bytes to the file of the application directory, replacing
    // it, with the given permissions; returns its path.
    QString writeFile(const QString &name, const std::uint8_t *data, std::size_t size,
                      QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Points the console's settings store (QSettings, user scope) at a new,
    // empty folder and removes the previous one: no input sees what an
    // earlier one left, and Qt's cache of settings files never serves a
    // stale one. Returns the settings file's path in it.
    QString freshSettingsStore();

private:
    [[noreturn]] static void refuseScratch(const QString &path, const QString &reason);
    FuzzScratch();

    QTemporaryDir m_directory;
    int m_settingsStores = 0;
};
