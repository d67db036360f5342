/*
 * Swaps the stdout descriptor for a temporary file and back, flushing both C++ and C buffers
 * before each switch so that text lands on the right side.
 */
#include "StdoutCapture.h"

#include <cstdio>
#include <iostream>

#include <unistd.h>

StdoutCapture::StdoutCapture()
{
    if (!m_file.open())
        return;
    std::cout.flush();
    std::fflush(stdout);
    m_savedStdout = dup(STDOUT_FILENO);
    dup2(m_file.handle(), STDOUT_FILENO);
}

StdoutCapture::~StdoutCapture()
{
    restore();
}

void StdoutCapture::restore()
{
    if (m_savedStdout < 0)
        return;
    std::cout.flush();
    std::fflush(stdout);
    dup2(m_savedStdout, STDOUT_FILENO);
    close(m_savedStdout);
    m_savedStdout = -1;
}

QByteArray StdoutCapture::text()
{
    restore();
    // Printing moved the file offset shared with the duplicated descriptor.
    m_file.seek(0);
    return m_file.readAll();
}
