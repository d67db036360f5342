#pragma once

#include "CSimAccess.h"
#include "CSimCall.h"
#include "CSimResultCodes.h"

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <typeindex>

// The operations the simulator answers from its state, by name. An
// operation without a handler answers NotImplemented. Register with
// SIM_REGISTER, which ties the handler to the operation's message classes:
//   SIM_REGISTER(registry, Login, CSimAccess::anyone(), &loginHandler);
// where the handler is SimResult(CSimCall &, const _ns1__Login &, _ns1__LoginResponse &).
// A later registration of the same operation replaces the earlier one.
class CSimHandlerRegistry
{
public:
    using ErasedHandler = std::function<SimResult(CSimCall &, const void *request, void *response)>;

    struct Entry
    {
        std::type_index requestType = typeid(void);
        CSimAccess access = CSimAccess::loggedIn();
        ErasedHandler handler;
    };

    template <typename Request, typename Response, typename Handler>
    void add(const std::string &operation, const CSimAccess &access, Handler handler)
    {
        set(operation, Entry{typeid(Request), access, [handler](CSimCall &call, const void *request, void *response) {
                                 return handler(call, *static_cast<const Request *>(request),
                                                *static_cast<Response *>(response));
                             }});
    }

    void remove(const std::string &operation);
    std::optional<Entry> find(const std::string &operation) const;

private:
    void set(const std::string &operation, Entry entry);

    mutable std::mutex m_mutex;
    std::map<std::string, Entry> m_entries;
};

#define SIM_REGISTER(registry, Op, access, handler)                                                                     \
    (registry).add<_ns1__##Op, _ns1__##Op##Response>(#Op, access, handler)
