#pragma once

#include <QString>
#include <QStringList>

class IKdmListObserverInterface;

// Key delivery messages: the list, deletion and delete conflicts.
// Requests queue one command on the command engine and return at once; the
// result reaches the registered observers on the engine's worker thread.
class IKdmListMediatorInterface
{
public:
    virtual ~IKdmListMediatorInterface() = default;
    virtual void addObserver(IKdmListObserverInterface *observer) = 0;
    virtual void removeObserver(IKdmListObserverInterface *observer) = 0;
    virtual void deleteKdm(QStringList ids) = 0;
    virtual void getKdmList() = 0;
    virtual void deleteKdmByCplId(QString cplId) = 0;
    virtual void getKdmDeleteErrors(QStringList ids) = 0;
};
