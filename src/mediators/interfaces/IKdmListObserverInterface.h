#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

class CKdmInformation;

// Results of the key delivery message requests.
// Called on the command engine's worker thread while the mediator fans a
// result out: copy what you keep at once (records are valid only during the
// call), hand it to the GUI thread through a queued signal and touch no
// widget here. Unregister before teardown (see TObserverRegistration).
class IKdmListObserverInterface
{
public:
    virtual ~IKdmListObserverInterface() = default;
    virtual void notifyKdmList(int result, CKdmInformation *kdms) = 0;
    virtual void notifyKdm(int result) = 0;
    virtual void notifyKdmDelete(int result, QStringList ids) = 0;
    virtual void notifyKdmDeleteByCplId(int result, QString cplId) = 0;
    virtual void notifyKdmGetDelError(int result, QMap<QString, QVector<unsigned int>> errors) = 0;
};
