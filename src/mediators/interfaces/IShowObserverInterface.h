#pragma once

#include <QMap>
#include <QString>
#include <QVector>

class CShowDetailedInformation;
class CShowInformation;

// Results of the show requests.
// Called on the command engine's worker thread while the mediator fans a
// result out: copy what you keep at once (records are valid only during the
// call), hand it to the GUI thread through a queued signal and touch no
// widget here. Unregister before teardown (see TObserverRegistration).
class IShowObserverInterface
{
public:
    virtual ~IShowObserverInterface() = default;
    virtual void notifyShowList(int result, CShowInformation *shows) = 0;
    virtual void notifyShow(int result, const CShowDetailedInformation *show) = 0;
    virtual void notifyShowDelete(int result, QString id) = 0;
    virtual void notifyAddShow(int result) = 0;
    virtual void notifyExportShow(int result, QString showPlaylist) = 0;
    virtual void notifySelectedShow(int result, const CShowDetailedInformation *show) = 0;
    virtual void notifyShowGetDelError(int result, QMap<QString, QVector<unsigned int>> errors) = 0;
};
