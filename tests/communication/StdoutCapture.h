#pragma once

#include <QByteArray>
#include <QTemporaryFile>

// Redirects the process's standard output into a temporary file until
// text() or destruction, for tests that check what was printed.
class StdoutCapture
{
public:
    StdoutCapture();
    ~StdoutCapture();
    StdoutCapture(const StdoutCapture &) = delete;
    StdoutCapture &operator=(const StdoutCapture &) = delete;

    // Ends the capture and returns everything printed meanwhile.
    QByteArray text();

private:
    void restore();

    QTemporaryFile m_file;
    int m_savedStdout = -1;
};
