#pragma once

// std::string as a type of QTest's data columns, declared once for all the
// tests that one runner compiles together.

#include <QMetaType>

#include <string>

Q_DECLARE_METATYPE(std::string)
