#pragma once

#include <QMap>
#include <QString>
#include <QVector>

class CCplCheckStatus;
class CCplInformation;
class CSpecialClipInformation;

// Results of the composition, special-clip and composition-check requests.
// Called on the command engine's worker thread; a record handed over by
// pointer or reference is valid only during the call.
class ICplNotifierInterface
{
public:
    virtual ~ICplNotifierInterface() = default;

    virtual void notifyCplList(int result, CCplInformation *cpls) = 0;
    virtual void notifyCpl(int result) = 0;
    virtual void notifyCplDelete(int result, QString id) = 0;
    virtual void notifyStartCplCheck(int result, QString id) = 0;
    virtual void notifyCancelCplCheck(int result, QString id) = 0;
    virtual void notifySpecialClipList(int result, CSpecialClipInformation *clips) = 0;
    virtual void notifyGetCplCheckOptions(int result, QVector<QString> options) = 0;
    virtual void notifyGetCplCheckStatus(int result, CCplCheckStatus *status) = 0;
    virtual void notifyCplGetDelError(int result, QMap<QString, QVector<unsigned int>> errors) = 0;
};
