#pragma once

#include <QStringList>

class ns1__ArrayOfString;

// Conversions between the service's string arrays and Qt lists, every text
// as UTF-8 both ways.
class CSoapStringArray
{
public:
    // The entries of the array in order; empty for a null array.
    static QStringList toStringList(const ns1__ArrayOfString *array);
    // Replaces the array's entries by the texts, in order.
    static void fill(ns1__ArrayOfString &array, const QStringList &texts);
};
