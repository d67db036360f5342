#pragma once

#include <QVariant>

#include <type_traits>

namespace PendrelTest {

// How the mediator fakes record one argument: a record (or anything handed
// over by pointer) as its address, an enumeration as its number, any other
// value as itself. A test compares with recordedValue(&sample) etc.
template <typename T> QVariant recordedValue(const T &value)
{
    if constexpr (std::is_pointer_v<T>) {
        return QVariant::fromValue(reinterpret_cast<quintptr>(value));
    } else if constexpr (std::is_enum_v<T>) {
        return QVariant(static_cast<int>(value));
    } else {
        return QVariant::fromValue(value);
    }
}

} // namespace PendrelTest
