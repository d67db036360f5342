#pragma once

#include <QString>
#include <QStringList>

class CShowDetailedInformation;
class IShowObserverInterface;

// Shows: the list, one show, the player's selected show, export, deletion,
// upload and delete conflicts.
// Requests queue one command on the command engine and return at once; the
// result reaches the registered observers on the engine's worker thread.
class IShowMediatorInterface
{
public:
    virtual ~IShowMediatorInterface() = default;
    virtual void addObserver(IShowObserverInterface *observer) = 0;
    virtual void removeObserver(IShowObserverInterface *observer) = 0;
    virtual void getShow(QString id) = 0;
    virtual void getSelectedShow() = 0;
    virtual void exportShow(QString id) = 0;
    virtual void getShowList() = 0;
    virtual void deleteShow(QString id) = 0;
    // The engine copies the show before this returns.
    virtual void addShow(CShowDetailedInformation *show) = 0;
    virtual void getShowDeleteErrors(QStringList ids) = 0;
};
