#pragma once

#include "CSimResultCodes.h"
#include "soapStub.h"

#include <string>
#include <vector>

// The projector behind the server: identity, state, lamp and dowser, sleep
// mode, its macros and test patterns, its lens and its light output.
//
// Two macro lists: allMacros (GetAllProjectorMacros) and presetMacros
// (GetProjectorMacros, the ones offered on the preset pages); a macro of
// neither list is refused (UnknownId). A test pattern must be one of
// testPatterns or one of the framing patterns of the resolution; the empty
// name switches the active pattern off. The light output mode is kept as
// sent. Sleep mode needs isSleepModeSupported (else WrongState); it puts the
// lamp out and waking lights it again.
class CSimProjector
{
public:
    CSimProjector();

    std::string ipAddress = "192.168.100.20";
    std::string vendor = "Lumen";
    std::string model = "L-4000";
    ns1__ProjectorState state = ns1__ProjectorState__Connected;
    unsigned int error = 0;
    unsigned int lampRunTimeInSeconds = 1200u * 3600;
    unsigned int lampMaximumRunTimeInSeconds = 3000u * 3600;
    bool isSleepModeSupported = true;
    std::vector<std::string> allMacros;
    std::vector<std::string> presetMacros;
    std::vector<std::string> testPatterns;
    std::string lensIdentifier = "LENS-1.45-2.05";
    std::string lensDescription = "Zoom lens 1.45-2.05:1";
    // The light output mode, as last sent.
    bool isCLOEnabled = false;
    bool isLampDimmingInPercent = false;
    unsigned int lampDimming = 100;
    unsigned int targetFootlambert = 1400;

    // 4096 x 2160 when true, else 2048 x 1080.
    void setResolution4K(bool is4K) { m_is4K = is4K; }
    unsigned int maximumWidth() const { return m_is4K ? 4096u : 2048u; }
    unsigned int maximumHeight() const { return m_is4K ? 2160u : 1080u; }

    void turnLamp(bool on) { m_lampOn = on; }
    void setDowser(bool closed) { m_dowserClosed = closed; }
    SimResult activateMacro(const std::string &name);
    SimResult activateTestPattern(const std::string &name);
    SimResult setInSleepMode();
    SimResult setOutOfSleepMode();
    void controlLens(ns1__ProjectorLensOperation operation);
    void setLightOutputMode(const ns1__ProjectorLightOutputMode &mode);

    bool isLampOn() const { return m_lampOn; }
    bool isDowserClosed() const { return m_dowserClosed; }
    bool isInSleepMode() const { return m_inSleepMode; }
    const std::string &activeMacro() const { return m_activeMacro; }
    const std::string &activeTestPattern() const { return m_activeTestPattern; }
    // The last lens operation and how many were made.
    ns1__ProjectorLensOperation lastLensOperation() const { return m_lastLensOperation; }
    int lensOperationCount() const { return m_lensOperationCount; }

private:
    static bool contains(const std::vector<std::string> &names, const std::string &name);

    bool m_is4K = true;
    bool m_lampOn = true;
    bool m_dowserClosed = false;
    bool m_inSleepMode = false;
    std::string m_activeMacro;
    std::string m_activeTestPattern;
    ns1__ProjectorLensOperation m_lastLensOperation = ns1__ProjectorLensOperation__ShiftLeft;
    int m_lensOperationCount = 0;
};
