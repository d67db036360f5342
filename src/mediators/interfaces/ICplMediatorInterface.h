#pragma once

#include <QString>
#include <QStringList>

class ICplObserverInterface;

// Compositions, special clips, composition checks and delete conflicts.
// Requests queue one command on the command engine and return at once; the
// result reaches the registered observers on the engine's worker thread.
class ICplMediatorInterface
{
public:
    virtual ~ICplMediatorInterface() = default;
    virtual void addObserver(ICplObserverInterface *observer) = 0;
    virtual void removeObserver(ICplObserverInterface *observer) = 0;
    virtual void getCpl(QString id) = 0;
    virtual void getCplList() = 0;
    virtual void deleteCpl(QString id) = 0;
    virtual void startCplCheck(QString id) = 0;
    virtual void cancelCplCheck(QString id) = 0;
    virtual void getSpecialClipList() = 0;
    virtual void getCplDeleteErrors(QStringList ids) = 0;
};
