// The Qt headers our libraries include most, compiled once per library: of
// each module the library links (its headers are on the include path).
// Library headers only: our own headers may depend on a target's definitions.
#pragma once

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>
#if __has_include(<QWidget>)
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>
#endif
