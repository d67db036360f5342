#pragma once

#include <QStringList>

namespace PendrelTest {

// Catches the messages logged at WARN and above while it lives, from any
// thread, whatever the log's files hold or roll over: the warnings of one
// call, as an installer would read them.
class CapturedWarnings
{
public:
    CapturedWarnings();
    ~CapturedWarnings();
    CapturedWarnings(const CapturedWarnings &) = delete;
    CapturedWarnings &operator=(const CapturedWarnings &) = delete;

    // The messages caught so far, oldest first; they are forgotten.
    QStringList take();

private:
    class Appender;
    // Shared with the root logger through the count of references it keeps.
    Appender *m_appender;
};

} // namespace PendrelTest
