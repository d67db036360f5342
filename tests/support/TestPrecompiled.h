// The Qt headers that most tests include, compiled once per test runner.
// Only library headers belong here: a test's own headers may depend on the
// definitions its source is compiled with.
#pragma once

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
