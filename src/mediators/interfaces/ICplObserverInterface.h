#pragma once

#include <QMap>
#include <QString>
#include <QVector>

class CCplInformation;
class CSpecialClipInformation;

// Results of the composition and special-clip requests.
// Called on the command engine's worker thread while the mediator fans a
// result out: copy what you keep at once (records are valid only during the
// call), hand it to the GUI thread through a queued signal and touch no
// widget here. Unregister before teardown (see TObserverRegistration).
class ICplObserverInterface
{
public:
    virtual ~ICplObserverInterface() = default;
    virtual void notifyCplList(int result, CCplInformation *cpls) = 0;
    virtual void notifyCpl(int result) = 0;
    virtual void notifyCplDelete(int result, QString id) = 0;
    virtual void notifyStartCplCheck(int result, QString id) = 0;
    virtual void notifyCancelCplCheck(int result, QString id) = 0;
    virtual void notifySpecialClipList(int result, CSpecialClipInformation *clips) = 0;
    virtual void notifyCplGetDelError(int result, QMap<QString, QVector<unsigned int>> errors) = 0;
};
