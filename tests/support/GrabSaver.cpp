/*
 * Writes widget grabs and ready images as PNG files into one artifact folder. A grab is rendered
 * to an image first and then takes the same path as a ready picture: the folder is made, the name
 * cleaned, the file written. A null widget, a folder that cannot be made or a failed write gives a
 * warning and an empty path.
 */
#include "GrabSaver.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace PendrelTest {

namespace {

// Separators are replaced too, so "menu/open" becomes "menu_open" and stays in the folder. "a b"
// and "a/b" share one file, the later replacing the earlier.
QString safeFileName(const QString &name)
{
    QString safe;
    safe.reserve(name.size());
    for (const QChar c : name) {
        const bool allowed = (c.unicode() < 128 && c.isLetterOrNumber()) || c == u'-' || c == u'_'
                             || c == u'.';
        safe.append(allowed ? c : QChar(u'_'));
    }
    // A leading dot would hide the file: ".x" becomes "_.x".
    if (safe.isEmpty() || safe.startsWith(u'.'))
        safe.prepend(u'_');
    return safe;
}

} // namespace

QString artifactDirectory()
{
    const QString configured = qEnvironmentVariable("PENDREL_TEST_ARTIFACTS");
    if (!configured.isEmpty())
        return configured;
    // Run by hand, outside ctest: next to the executable.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/test-artifacts/")
           + QCoreApplication::applicationName();
}

QString saveGrab(QWidget *widget, const QString &name)
{
    if (!widget) {
        qWarning("saveGrab: no widget to grab for %s", qPrintable(name));
        return QString();
    }
    return saveImage(widget->grab().toImage(), name);
}

QString saveImage(const QImage &image, const QString &name)
{
    const QString folder = artifactDirectory();
    if (!QDir().mkpath(folder)) {
        qWarning("saveGrab: cannot create %s", qPrintable(folder));
        return QString();
    }
    const QString path = folder + u'/' + safeFileName(name) + QStringLiteral(".png");
    if (!image.save(path, "PNG")) {
        qWarning("saveGrab: cannot write %s", qPrintable(path));
        return QString();
    }
    return path;
}

} // namespace PendrelTest
