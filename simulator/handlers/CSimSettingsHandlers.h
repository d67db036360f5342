#pragma once

class CSimHandlerRegistry;

// The settings documents, their test, definition and factory restores, and
// the certificates.
class CSimSettingsHandlers
{
public:
    static void registerIn(CSimHandlerRegistry &registry);
};
