/*
 * Gives a fuzz process its own files: a single lazily built object owns a temporary folder, into
 * which inputs are written and where QSettings is redirected. The constructor must run before the
 * application path is used, so callers go through instance(). A failed write ends the process
 * instead of returning a path to incomplete data.
 */
#include "FuzzScratch.h"

#include "CApplication.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <log4cplus/appender.h>
#include <log4cplus/logger.h>
#include <log4cplus/nullappender.h>

#include <cstdio>
#include <cstdlib>

namespace {

void dropMessage(QtMsgType, const QMessageLogContext &, const QString &) { }

} // namespace

FuzzScratch &FuzzScratch::instance()
{
    static FuzzScratch scratch;
    return scratch;
}

FuzzScratch::FuzzScratch()
    : m_directory(QDir::tempPath() + QStringLiteral("/pendrel-fuzz-XXXXXX"))
{
    if (!m_directory.isValid())
        std::abort();
    qInstallMessageHandler(dropMessage);
    // The log is formatted as in the program, and then dropped.
    log4cplus::Logger::getRoot().addAppender(log4cplus::SharedAppenderPtr(new log4cplus::NullAppender));
    QDir(m_directory.path()).mkpath(QStringLiteral("app"));
    CApplication::setApplicationPath(m_directory.path() + QStringLiteral("/app"));
}

QString FuzzScratch::applicationDirectory() const
{
    return CApplication::getApplicationPath();
}

QString FuzzScratch::writeFile(const QString &name, const std::uint8_t *data, std::size_t size,
                               QFileDevice::Permissions permissions)
{
    const QString path = applicationDirectory() + name;
    QFile file(path);
    // An earlier call may have left the file without write permission, which could make opening it
    // fail; a new file avoids that.
    file.remove();
    const bool written = file.open(QIODevice::WriteOnly)
        && file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size)) == qint64(size)
        && file.flush();
    file.close();
    if (!written || file.error() != QFileDevice::NoError)
        refuseScratch(path, file.errorString());
    // Set last, so that a mode without write access cannot hinder the write above.
    file.setPermissions(permissions);
    return path;
}

void FuzzScratch::refuseScratch(const QString &path, const QString &reason)
{
    // A full or read-only scratch disk is not the reader's fault: say so, so
    // that the input libFuzzer keeps for this stop is not taken for a finding.
    std::fprintf(stderr, "fuzz scratch: cannot write %s: %s (full or read-only disk; not a finding)\n",
                 qPrintable(path), qPrintable(reason));
    std::abort();
}

QString FuzzScratch::freshSettingsStore()
{
    // The counter names the current store: the first call finds no settings-0 to remove and makes
    // settings-1, the second removes settings-1 and makes settings-2.
    const QString previous = m_directory.path() + QStringLiteral("/settings-%1").arg(m_settingsStores);
    QDir(previous).removeRecursively();
    ++m_settingsStores;
    const QString store = m_directory.path() + QStringLiteral("/settings-%1").arg(m_settingsStores);
    QDir().mkpath(store + QStringLiteral("/Vorna"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, store);
    return store + QStringLiteral("/Vorna/Pendrel.ini");
}
