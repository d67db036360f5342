#pragma once

// A number that changes whenever the application font does (a language
// change): the delegates' caches keep measures made in that font and look
// at this number at every ask, which costs less than fetching the font
// (under the application's font lock) and comparing it, tens of thousands
// of times in a layout of a long list.
class CApplicationFontSerial
{
public:
    CApplicationFontSerial() = delete;

    // The current number; a new application object counts as a change.
    static int current();
};
