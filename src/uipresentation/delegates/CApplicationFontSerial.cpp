/*
 * Counts application font changes through an event filter that the first call of current()
 * installs on the application object.
 */
#include "CApplicationFontSerial.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

namespace {

int serial = 0;

// Counts the application's font changes; owned by the application object.
class FontChangeCounter : public QObject
{
public:
    explicit FontChangeCounter(QCoreApplication *application)
        : QObject(application)
    {
        application->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A filter on the application also sees events of other objects; the check of the receiver
        // counts one change once.
        if (event->type() == QEvent::ApplicationFontChange && watched == parent())
            ++serial;
        return false;
    }
};

QPointer<FontChangeCounter> counter;

} // namespace

int CApplicationFontSerial::current()
{
    if (!counter) {
        // Reached again once the application object, and the counter with it, is gone.
        ++serial;
        if (QCoreApplication *application = QCoreApplication::instance())
            counter = new FontChangeCounter(application);
    }
    return serial;
}
