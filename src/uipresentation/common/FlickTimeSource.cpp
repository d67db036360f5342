/*
 * Supplies the default millisecond clock from one timer, started on first use and shared by its
 * callers from then on.
 */
#include "FlickTimeSource.h"

#include <QElapsedTimer>

namespace {

class SystemFlickTimeSource : public FlickTimeSource
{
public:
    SystemFlickTimeSource() { m_timer.start(); }
    qint64 nowMs() const override { return m_timer.elapsed(); }

private:
    QElapsedTimer m_timer;
};

} // namespace

const FlickTimeSource *FlickTimeSource::system()
{
    static const SystemFlickTimeSource source;
    return &source;
}
