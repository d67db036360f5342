#pragma once

#include "ResultCode.h"
#include "TCommand.h"

#include <QMap>
#include <QStringList>
#include <QVector>

// Asks the server, id by id in list order, which errors deleting each item
// would raise, and reports the answers as one map (id to error codes). An
// item the server does not hold (any more: another console may have
// deleted it) is answered with its not-found code as its one error, and the
// questions go on. Stops at any other failing call and reports its result
// code with the ids answered before it. An empty id list asks nothing and
// reports 1.
template <auto ServerCall, auto Report>
class TDeleteErrorsCommand : public TNotifierCommand<typename CommandDetail::TMember<decltype(Report)>::Class>
{
public:
    using Notifier = typename CommandDetail::TMember<decltype(Report)>::Class;

    TDeleteErrorsCommand(Notifier *notifier, Server *smsComHandle, const QStringList &ids)
        : TNotifierCommand<Notifier>(notifier, smsComHandle)
        , m_ids(ids)
    { }

    int execute() override
    {
        int result = ResultCode::TransportFailure;
        QMap<QString, QVector<unsigned int>> errors;
        if (this->m_smsComHandle) {
            for (const QString &id : m_ids) {
                QVector<unsigned int> codes;
                result = (this->m_smsComHandle->*ServerCall)(id, codes);
                if (ResultCode::itemNotFound(result)) {
                    errors.insert(id, {unsigned(result)});
                    result = ResultCode::Success;
                    continue;
                }
                if (result != ResultCode::Success)
                    break;
                errors.insert(id, codes);
            }
        }
        (this->m_notifier->*Report)(result, errors);
        return result;
    }

private:
    const QStringList m_ids;
};
