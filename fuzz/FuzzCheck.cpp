/*
 * Both checks return silently when they hold; otherwise they write one line to stderr and abort,
 * which ends the process at the offending input.
 */
#include "FuzzCheck.h"

#include <cstdio>
#include <cstdlib>

void FuzzCheck::require(bool condition, const char *message)
{
    if (condition)
        return;
    std::fprintf(stderr, "fuzz check failed: %s\n", message);
    std::fflush(stderr);
    std::abort();
}

void FuzzCheck::unchangedOnFailure(bool succeeded, const QMap<QString, QVariant> &before,
                                   const QMap<QString, QVariant> &after, const char *reader)
{
    // A successful read may change the record freely.
    if (succeeded || after == before)
        return;
    std::fprintf(stderr, "fuzz check failed: %s failed and changed the caller's record\n", reader);
    std::fflush(stderr);
    std::abort();
}
