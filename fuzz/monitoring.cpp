// The diagnostics reader on one file of the application directory, read as
// the adapter reads it. A refused file leaves the caller's information as it
// was; an accepted one keeps the item that was there.

#include "CMonitoringInformation.h"
#include "CMonitoringParser.h"
#include "FuzzCheck.h"
#include "FuzzScratch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString path = FuzzScratch::instance().writeFile(QStringLiteral("Diagnostic.xml"), data, size);
    CMonitoringInformation information;
    information.addItem(QStringLiteral("before"));
    CMonitoringInfo property;
    property.setName(QStringLiteral("before"));
    information.addItemProperty(QStringLiteral("before"), property);

    CMonitoringParser parser(information);
    const bool read = parser.readFile(path);
    const QVector<CMonitoringInfo> kept = information.getItemProperties(QStringLiteral("before"));
    FuzzCheck::require(!kept.isEmpty() && kept.first().getName() == QLatin1String("before"),
                       "CMonitoringParser replaced a property the caller held");
    if (!read)
        FuzzCheck::require(information.getItemList().size() == 1 && kept.size() == 1,
                           "CMonitoringParser failed and changed the caller's information");
    return 0;
}
