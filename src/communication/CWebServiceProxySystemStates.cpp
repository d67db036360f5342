// Maps of the system states (storage, RAID, file-system check, settings
// test, log exports) from the messages to the domain: the two enumerations
// share their numbers; any other value gives the first state.

#include "CLogger.h"
#include "CWebServiceProxy.h"

namespace {

// invalidCaseText, when not null, is logged for a value outside [0, last].
template <typename Domain, typename Message>
Domain sameNumber(Message value, Message last, const char *invalidCaseText)
{
    const int number = static_cast<int>(value);
    if (number >= 0 && number <= static_cast<int>(last))
        return static_cast<Domain>(number);
    if (invalidCaseText)
        CLogger::Debug(QLatin1String(invalidCaseText));
    return static_cast<Domain>(0);
}

} // namespace

StorageState CWebServiceProxy::interpretStorageState(ns1__StorageState state)
{
    return sameNumber<StorageState>(state, ns1__StorageState__Error,
        "Invalid case in CWebServiceProxy::interpretStorageState(ns1__StorageState state)");
}

RAIDState CWebServiceProxy::interpretRAIDState(ns1__RAIDState state)
{
    return sameNumber<RAIDState>(state, ns1__RAIDState__InError,
        "Invalid case in CWebServiceProxy::interpretRAIDState(ns1__RAIDState state)");
}

FileSystemCheckState CWebServiceProxy::interpretFileSystemCheckState(ns1__FileSystemCheckState state)
{
    return sameNumber<FileSystemCheckState>(state, ns1__FileSystemCheckState__Failed,
        "Invalid case in CWebServiceProxy::interpretFileSystemCheckState("
        "ns1__FileSystemCheckState state)");
}

TestSettingsState CWebServiceProxy::interpretTestSattingsState(ns1__TestSettingsState state)
{
    return sameNumber<TestSettingsState>(state, ns1__TestSettingsState__Error,
        "Invalid case in CWebServiceProxy::interpretTestSattingsState(ns1__TestSettingsState state)");
}

SecureLogExportState CWebServiceProxy::interpretSecureLogExportState(ns1__SecureLogExportState state)
{
    return sameNumber<SecureLogExportState>(state, ns1__SecureLogExportState__Canceled, nullptr);
}

SystemLogExportState CWebServiceProxy::interpretSystemLogExportState(ns1__SystemLogExportState state)
{
    return sameNumber<SystemLogExportState>(state, ns1__SystemLogExportState__Canceled, nullptr);
}
