#pragma once

#include "CRecordFields.h"
#include "soapStub.h"

#include <type_traits>

// The record an answer of a response type carries beside its result: every
// single record of the interface is a required element, so an answer with
// result 0 whose record element is missing (or holds text in place of the
// record's fields) is a broken answer, and is read as a failed one
// (callServer()). A list may be empty and is not named here. A record the
// server sends as xsi:nil says it has none, which the operation reads as
// such, except where the console has nothing to show without it: the main
// status and the player status. The interface version's record is not named:
// a server that sends none is an older one, which the console still serves.
// A record must hold every field the interface requires of it (fields()):
// one that lacks any is a broken answer too, not defaults.
template <typename Response>
struct TAnswerRecord
{
    // The local name of the record's element; null for an answer without one.
    static constexpr const char *element = nullptr;
    static constexpr bool nilAllowed = true;
    static bool isNull(const Response &) { return false; }
    static const CRecordFields &fields()
    {
        static const CRecordFields none;
        return none;
    }
};

#define PENDREL_ANSWER_RECORD(Response, member, nil)                                                                   \
    template <>                                                                                                        \
    struct TAnswerRecord<Response>                                                                                     \
    {                                                                                                                  \
        static constexpr const char *element = #member;                                                                \
        static constexpr bool nilAllowed = nil;                                                                        \
        static bool isNull(const Response &response) { return !response.member; }                                      \
        static const CRecordFields &fields()                                                                           \
        {                                                                                                              \
            static const CRecordFields record                                                                          \
                = CRecordFields::of<std::remove_pointer_t<decltype(Response::member)>>();                              \
            return record;                                                                                             \
        }                                                                                                              \
    };

// The answers the console cannot show without their record. The light
// output mode goes back to the projector whole at the operator's next change:
// without one read, the tab would send its fields' defaults as the mode.
PENDREL_ANSWER_RECORD(_ns1__GetMainStatusResponse, status, false)
PENDREL_ANSWER_RECORD(_ns1__GetPlayerStatusResponse, status, false)
PENDREL_ANSWER_RECORD(_ns1__GetProjectorLightOutputModeResponse, lightOutputMode, false)

PENDREL_ANSWER_RECORD(_ns1__GetKdmInformationResponse, kdmInformation, true)
PENDREL_ANSWER_RECORD(_ns1__GetCplInformationResponse, cplInformation, true)
PENDREL_ANSWER_RECORD(_ns1__GetCplCheckStatusResponse, status, true)
PENDREL_ANSWER_RECORD(_ns1__GetShowInformationResponse, showInformation, true)
PENDREL_ANSWER_RECORD(_ns1__GetExternalStorageParsingStatusResponse, status, true)
PENDREL_ANSWER_RECORD(_ns1__GetParsingReportResponse, report, true)
PENDREL_ANSWER_RECORD(_ns1__GetSecureLogExportStatusResponse, status, true)
PENDREL_ANSWER_RECORD(_ns1__GetTestSettingsStatusResponse, status, true)
PENDREL_ANSWER_RECORD(_ns1__GetSystemLogExportStatusResponse, status, true)
PENDREL_ANSWER_RECORD(_ns1__GetDefaultInputClipResponse, defaultInputClip, true)
PENDREL_ANSWER_RECORD(_ns1__GetLiveIpStreamingDetectionStatusResponse, status, true)
PENDREL_ANSWER_RECORD(_ns1__GetGpioStatusResponse, gpioStatus, true)
PENDREL_ANSWER_RECORD(_ns1__GetProjectorStatusResponse, status, true)
PENDREL_ANSWER_RECORD(_ns1__GetScheduleStatusResponse, status, true)
PENDREL_ANSWER_RECORD(_ns1__GetNextScheduledEventInformationResponse, nextSchedule, true)
PENDREL_ANSWER_RECORD(_ns1__GetStorageStatusResponse, status, true)
PENDREL_ANSWER_RECORD(_ns1__GetRAIDStatusResponse, status, true)
PENDREL_ANSWER_RECORD(_ns1__GetFileSystemCheckStatusResponse, status, true)
PENDREL_ANSWER_RECORD(_ns1__GetImmersiveSoundRendererInfoResponse, info, true)
PENDREL_ANSWER_RECORD(_ns1__GetProductInformationResponse, productInfo, true)
PENDREL_ANSWER_RECORD(_ns1__GetCurrentUserResponse, user, true)
PENDREL_ANSWER_RECORD(_ns1__GetPlayerRecoveryInformationResponse, recovery, true)

#undef PENDREL_ANSWER_RECORD
