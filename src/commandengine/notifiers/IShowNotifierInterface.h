#pragma once

#include <QMap>
#include <QString>
#include <QVector>

class CShowDetailedInformation;
class CShowInformation;

// Results of the show requests.
// Called on the command engine's worker thread; a record handed over by
// pointer or reference is valid only during the call.
class IShowNotifierInterface
{
public:
    virtual ~IShowNotifierInterface() = default;

    virtual void notifyShowList(int result, CShowInformation *shows) = 0;
    virtual void notifyShow(int result, const CShowDetailedInformation *show) = 0;
    virtual void notifyExportShow(int result, QString showPlaylist) = 0;
    virtual void notifyShowDelete(int result, QString id) = 0;
    virtual void notifyAddShow(int result) = 0;
    virtual void notifySelectedShow(int result, const CShowDetailedInformation *show) = 0;
    virtual void notifyShowGetDelError(int result, QMap<QString, QVector<unsigned int>> errors) = 0;
};
