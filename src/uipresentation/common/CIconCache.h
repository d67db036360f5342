#pragma once

#include <QIcon>
#include <QString>

class QAbstractButton;

// One icon per picture file for the whole session. An icon renders each
// size it is painted at once and keeps the result in Qt's pixmap cache under
// a key of its own: a new icon made from the same file on every status
// renders the picture again at the next paint and leaves one more copy in the
// cache each time, until the cache is full (ten megabytes). Icons that
// statuses set again and again come from here.
class CIconCache
{
public:
    // The icon of `path` (a resource or file); a null icon for an empty path.
    static QIcon icon(const QString &path);
    // The name of the same picture with its format in it: a resource image
    // named without extension (":/images/error") is also built in with its
    // extension, and an image named so is read as that format without its
    // content being matched against every known type first. Any other path
    // as it is.
    static QString withFormat(const QString &path);
    // Gives `button` the icon of `path` unless it already shows it, so an
    // unchanged status neither repaints nor renders it again.
    static void setButtonIcon(QAbstractButton *button, const QString &path);
};
