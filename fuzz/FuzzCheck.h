#pragma once

#include <QMap>
#include <QString>
#include <QVariant>

// The checks a fuzz target makes on a reader's result. A failed check is a
// finding: it prints what went wrong and aborts, so that libFuzzer (or the
// replay) stops on the input.
class FuzzCheck
{
public:
    FuzzCheck() = delete;

    // Aborts with the message unless the condition holds.
    static void require(bool condition, const char *message);
    // A read that failed must leave the caller's record as it was: its
    // whole content (toJsonVariantMap()) before and after the read.
    static void unchangedOnFailure(bool succeeded, const QMap<QString, QVariant> &before,
                                   const QMap<QString, QVariant> &after, const char *reader);
};
