#pragma once

#include "ICommandInterface.h"
#include "ISmsCommunicationInterface.h"
#include "ResultCode.h"

#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

// The shared shape of the commands: each keeps the notifier, the server
// interface and copies of its request's parameters, and its execute() calls
// one server operation and reports once to the notifier.
//
// The regular commands are one-line classes over TCommand, grouped by
// notifier in the *Commands.h headers. Written out are those that depart
// from the shape: CCommandConnectToHost, CCommandGetConnectionStatus,
// CCommandGetHostInformation, CCommandGetCpl, CCommandDeleteKdm,
// CCommandGetSchedule, CCommandAdjustSecureTime,
// CCommandGetExternalStorageParsingStatus, CCommandForgetParsingStatus, and
// the delete-error queries (TDeleteErrorsCommand).

using Server = ISmsCommunicationInterface;

namespace CommandDetail {

// The class and the parameter types of a member function.
template <typename Function> struct TMember;

template <typename Class_, typename Return, typename... Params> struct TMember<Return (Class_::*)(Params...)>
{
    using Class = Class_;
    using Params_ = std::tuple<Params...>;
};

template <auto Function> using TParam = typename TMember<decltype(Function)>::Params_;

// A kept value or a result record as the argument of a parameter of type
// Param: a record goes by its address where Param is a pointer, otherwise the
// value itself (bound to a reference, or copied for a value parameter).
template <typename Param, typename Value> decltype(auto) asArgument(Value &value)
{
    if constexpr (std::is_pointer_v<Param> && !std::is_pointer_v<Value>) {
        return &value;
    } else {
        return (value);
    }
}

template <auto Function, typename Object, std::size_t... Index, typename... Values>
auto invokeIndexed(Object *object, std::index_sequence<Index...>, Values &...values)
{
    using Params = TParam<Function>;
    static_assert(std::tuple_size_v<Params> == sizeof...(Values), "argument count");
    return (object->*Function)(asArgument<std::tuple_element_t<Index, Params>>(values)...);
}

// Calls the member function with the values, each adapted to its parameter.
template <auto Function, typename Object, typename... Values> auto invoke(Object *object, Values &...values)
{
    return invokeIndexed<Function>(object, std::index_sequence_for<Values...> {}, values...);
}

} // namespace CommandDetail

// Picks one overload of a server operation by its parameter types.
template <typename... Params> constexpr auto serverOperation(int (Server::*operation)(Params...))
{
    return operation;
}

// The two pointers every command holds; neither is owned. Without a server
// interface a command makes no server call and reports result code 1.
template <typename Notifier> class TNotifierCommand : public ICommandInterface
{
public:
    TNotifierCommand(Notifier *notifier, Server *smsComHandle)
        : m_notifier(notifier)
        , m_smsComHandle(smsComHandle)
    { }

protected:
    Notifier *const m_notifier;
    Server *const m_smsComHandle;
};

template <auto ServerCall, auto Report, typename Kept, typename Results, int Echo = -1> class TCommand;

// Kept: the request's parameters, copied when the command is built (records
// by copy assignment into a default-constructed record). Results: what the
// server operation fills, value-initialised (empty records, 0, false, empty
// texts) and living only for one execute(). The server operation receives
// (kept..., results...); the notifier receives (result code, the kept
// parameter at index Echo if Echo >= 0, results...).
template <auto ServerCall, auto Report, typename... Kept, typename... Results, int Echo>
class TCommand<ServerCall, Report, std::tuple<Kept...>, std::tuple<Results...>, Echo>
    : public TNotifierCommand<typename CommandDetail::TMember<decltype(Report)>::Class>
{
public:
    using Notifier = typename CommandDetail::TMember<decltype(Report)>::Class;

    TCommand(Notifier *notifier, Server *smsComHandle, const Kept &...kept)
        : TNotifierCommand<Notifier>(notifier, smsComHandle)
    {
        m_kept = std::tie(kept...);
    }

    int execute() override
    {
        int result = ResultCode::TransportFailure;
        std::tuple<Results...> data {};
        if (this->m_smsComHandle) {
            result = std::apply(
                [&](auto &...kept) {
                    return std::apply(
                        [&](auto &...filled) {
                            return CommandDetail::invoke<ServerCall>(
                                this->m_smsComHandle, kept..., filled...);
                        },
                        data);
                },
                m_kept);
        }
        std::apply([&](auto &...filled) { report(result, filled...); }, data);
        return result;
    }

private:
    template <typename... Filled> void report(int result, Filled &...filled)
    {
        if constexpr (Echo >= 0) {
            CommandDetail::invoke<Report>(this->m_notifier, result, std::get<Echo>(m_kept), filled...);
        } else {
            CommandDetail::invoke<Report>(this->m_notifier, result, filled...);
        }
    }

    std::tuple<Kept...> m_kept;
};

// A request without result data: reports only the result code.
template <auto ServerCall, auto Report, typename... Kept>
using TRequestCommand = TCommand<ServerCall, Report, std::tuple<Kept...>, std::tuple<>>;

// A request that reports its first kept parameter back with the result code.
template <auto ServerCall, auto Report, typename... Kept>
using TEchoCommand = TCommand<ServerCall, Report, std::tuple<Kept...>, std::tuple<>, 0>;

// A read without parameters: reports the result code and what was read.
template <auto ServerCall, auto Report, typename... Results>
using TQueryCommand = TCommand<ServerCall, Report, std::tuple<>, std::tuple<Results...>>;
