/*
 * Looks a name up by exact, case-sensitive comparison in the list from declared().
 */
#include "CSimOperationList.h"

#include <algorithm>

bool CSimOperationList::isDeclared(const std::string &operation)
{
    const std::vector<std::string> &operations = declared();
    return std::find(operations.begin(), operations.end(), operation) != operations.end();
}
