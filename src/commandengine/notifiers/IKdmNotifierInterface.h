#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

class CKdmInformation;

// Results of the key delivery message requests.
// Called on the command engine's worker thread; a record handed over by
// pointer or reference is valid only during the call.
class IKdmNotifierInterface
{
public:
    virtual ~IKdmNotifierInterface() = default;

    virtual void notifyKdmList(int result, CKdmInformation *kdms) = 0;
    virtual void notifyKdmDelete(int result, QStringList ids) = 0;
    virtual void notifyKdmDeleteByCplId(int result, QString cplId) = 0;
    virtual void notifyKdm(int result) = 0;
    virtual void notifyKdmGetDelError(int result, QMap<QString, QVector<unsigned int>> errors) = 0;
};
