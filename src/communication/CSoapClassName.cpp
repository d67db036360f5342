/*
 * Turns a type_info into a readable class name, or its raw name when demangling fails.
 */
#include "CSoapClassName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

std::string CSoapClassName::of(const std::type_info &type)
{
    int status = -1;
    // __cxa_demangle() allocates with malloc, so the deleter must be free().
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}
