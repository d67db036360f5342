#pragma once

#include "CSettingsStore.h"

#include <QList>
#include <QString>

#include <array>

class CParsingOptions;

// The options of an ingest scan kept in the console's settings file (group
// "Ingest-ParsingOption"), and the translated words for true and false shown
// on the settings page.
class CIngestOptionsSettings
{
public:
    CIngestOptionsSettings() = delete;

    enum class Option { MaximumFolderDepth, AreMxfFilesParsed, AreAssetmapSubFoldersParsed };
    static const QList<Option> AllOptions;

    // What the file held of each option when it was read.
    enum class Stored {
        Missing,    // not in the file, which was read whole
        Read,       // in the file, and read
        Unreadable, // in the file but not a value of the option, or maybe in
                    // the file: it could not be read whole
    };
    struct Reading
    {
        // By Option.
        std::array<Stored, 3> stored {Stored::Missing, Stored::Missing, Stored::Missing};

        bool anyUnreadable() const;
        // The file was read whole and holds none of the options.
        bool noneStored() const;
    };

    // Fills the options from the settings file and returns true; returns
    // false and leaves them untouched when the file holds no ingest options
    // (or could not be read). reading, when given, says what the file held
    // of each option.
    static bool readIngestOptions(CParsingOptions &options, Reading *reading = nullptr);
    // Stores the options given (all of them by default), the depth as a
    // decimal number and each flag as "True" or "False", the same words
    // whatever the interface language; the file's other values stay as they
    // are. False when the settings file could not be written.
    static bool writeIngestOptions(const CParsingOptions &options, const QList<Option> &which = AllOptions);
    // The change of the settings file that writeIngestOptions saves, for a
    // save off the GUI thread.
    static CSettingsStore::Change ingestOptionsChange(const CParsingOptions &options,
                                                      const QList<Option> &which = AllOptions);

    // The interface language's word for true or false, for display.
    static QString boolToString(bool value);
    // True only for the interface language's word for true.
    static bool stringToBool(const QString &text);
};
