#pragma once

#include <QRegularExpression>
#include <QString>

// How a list filter reads its pattern. The numbers are those the pages pass.
enum class PatternSyntax : int {
    RegExp = 0,      // a regular expression, found anywhere in the text
    Wildcard = 1,    // "*" any text (also across "/"), "?" one character, found anywhere
    FixedString = 2, // the text itself, found anywhere
};

// The expression of a filter pattern: unanchored, case-insensitive unless
// asked otherwise.
QRegularExpression filterExpression(const QString &pattern, PatternSyntax syntax,
                                    Qt::CaseSensitivity sensitivity = Qt::CaseInsensitive);
