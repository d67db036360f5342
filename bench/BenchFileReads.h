#pragma once

#include "BenchCostlyShapes.h"

#include <QString>

#include <string>
#include <vector>

// Each file the console reads, read at the shapes given on the thread that
// reads it as the console reads it: one row per shape (its name, size,
// verdict and the thread's CPU time), true when each took at most goalMs.
namespace BenchFileReads {

using Shape = BenchCostlyShapes::Shape;

// The calling thread's CPU time so far, in milliseconds.
double threadCpuMs();
void printRow(const std::string &name, std::size_t bytes, bool read, double cpuMs);

// The access file, read (on the GUI thread) as the rights read it.
bool accessFile(const std::vector<Shape> &shapes, const QString &path, double goalMs);
// The kept show of the server, read at login on a thread of its own.
bool keptShow(const std::vector<Shape> &shapes, const QString &server, double goalMs);
// The diagnostics file, read on the command thread.
bool diagnosticsFile(const std::vector<Shape> &shapes, const QString &path, double goalMs);
// The settings file (INI) at its worst shapes, read (on the GUI thread) as
// the login page, a logout and the settings page read one setting: once
// after it was written, and again; only the shapes whose row names hold
// `only`.
bool settingsFile(const std::string &only, double goalMs);

} // namespace BenchFileReads
