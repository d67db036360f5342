#pragma once

#include <QString>

class CParsingOptions;

// The options of an ingest scan kept in the console's settings file (group
// "Ingest-ParsingOption"), and the translated words for true and false shown
// on the settings page.
class CIngestOptionsSettings
{
public:
    CIngestOptionsSettings() = delete;

    // Fills the options from the settings file and returns true; returns
    // false and leaves them untouched when the file holds no ingest options.
    static bool readIngestOptions(CParsingOptions &options);
    // Stores the depth as a decimal number and each flag as "True" or
    // "False", the same words whatever the interface language. False when
    // the settings file could not be written.
    static bool writeIngestOptions(const CParsingOptions &options);

    // The interface language's word for true or false, for display.
    static QString boolToString(bool value);
    // True only for the interface language's word for true.
    static bool stringToBool(const QString &text);
};
