/*
 * Collects the text of events at WARN and above that reach the root logger while a
 * CapturedWarnings object exists. Logging threads append under a mutex; take() returns the
 * messages gathered so far and leaves the list empty.
 */
#include "CapturedWarnings.h"

#include <log4cplus/appender.h>
#include <log4cplus/logger.h>
#include <log4cplus/spi/loggingevent.h>

#include <mutex>

namespace PendrelTest {

class CapturedWarnings::Appender : public log4cplus::Appender
{
public:
    Appender()
    {
        setName(LOG4CPLUS_TEXT("CapturedWarnings"));
        setThreshold(log4cplus::WARN_LOG_LEVEL);
    }
    // destructorImpl() calls the virtual close(), so it has to run while this derived part still
    // exists.
    ~Appender() override { destructorImpl(); }

    void close() override { closed = true; }

    QStringList take()
    {
        const std::lock_guard lock(m_mutex);
        QStringList taken;
        taken.swap(m_messages);
        return taken;
    }

protected:
    void append(const log4cplus::spi::InternalLoggingEvent &event) override
    {
        const log4cplus::tstring &message = event.getMessage();
        const std::lock_guard lock(m_mutex);
        m_messages.append(QString::fromUtf8(message.data(), qsizetype(message.size())));
    }

private:
    std::mutex m_mutex;
    QStringList m_messages;
};

CapturedWarnings::CapturedWarnings()
    : m_appender(new Appender)
{
    // An own reference keeps m_appender valid even if the logger drops its appenders before the
    // destructor runs.
    m_appender->addReference();
    log4cplus::Logger::getRoot().addAppender(log4cplus::SharedAppenderPtr(m_appender));
}

CapturedWarnings::~CapturedWarnings()
{
    log4cplus::Logger::getRoot().removeAppender(log4cplus::SharedAppenderPtr(m_appender));
    m_appender->removeReference();
}

QStringList CapturedWarnings::take()
{
    return m_appender->take();
}

} // namespace PendrelTest
