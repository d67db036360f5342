#pragma once

#include <string>
#include <vector>

// The operations the service interface declares, in declaration order. The
// definitions come from the build: a generated source scans the bindings and
// defines every operation's server function next to this list, so a program
// that uses the list (the server does) links them all.
class CSimOperationList
{
public:
    static const std::vector<std::string> &declared();
    static bool isDeclared(const std::string &operation);
};
