#pragma once

#include "AnswerTextLimit.h"
#include "soapStub.h"

// The longest text field an answer of a response type may carry, in bytes
// (AnswerTextLimit.h): the answers that carry documents or the output of
// checks take the document limit, all others the field limit.
template <typename Response>
struct TAnswerTextLimit
{
    static constexpr int value = AnswerTextLimit::FieldText;
};

#define PENDREL_ANSWER_CARRIES_DOCUMENT(Response)                                                                      \
    template <>                                                                                                        \
    struct TAnswerTextLimit<Response>                                                                                  \
    {                                                                                                                  \
        static constexpr int value = AnswerTextLimit::DocumentText;                                                    \
    };

PENDREL_ANSWER_CARRIES_DOCUMENT(_ns1__GetCertificateResponse)
PENDREL_ANSWER_CARRIES_DOCUMENT(_ns1__GetCplResponse)
PENDREL_ANSWER_CARRIES_DOCUMENT(_ns1__GetErrorMessageMapResponse)
PENDREL_ANSWER_CARRIES_DOCUMENT(_ns1__GetErrorMessagesResponse)
PENDREL_ANSWER_CARRIES_DOCUMENT(_ns1__GetExternalStorageItemResponse)
PENDREL_ANSWER_CARRIES_DOCUMENT(_ns1__GetKdmResponse)
PENDREL_ANSWER_CARRIES_DOCUMENT(_ns1__GetScheduleResponse)
PENDREL_ANSWER_CARRIES_DOCUMENT(_ns1__GetSelectedShowResponse)
PENDREL_ANSWER_CARRIES_DOCUMENT(_ns1__GetSettingsDefinitionResponse)
PENDREL_ANSWER_CARRIES_DOCUMENT(_ns1__GetSettingsResponse)
PENDREL_ANSWER_CARRIES_DOCUMENT(_ns1__GetShowAndCplListResponse)
PENDREL_ANSWER_CARRIES_DOCUMENT(_ns1__GetShowResponse)
PENDREL_ANSWER_CARRIES_DOCUMENT(_ns1__GetVersionDetailsResponse)
PENDREL_ANSWER_CARRIES_DOCUMENT(_ns1__GetCplCheckStatusResponse)
PENDREL_ANSWER_CARRIES_DOCUMENT(_ns1__GetFileSystemCheckStatusResponse)
PENDREL_ANSWER_CARRIES_DOCUMENT(_ns1__GetTestSettingsStatusResponse)
PENDREL_ANSWER_CARRIES_DOCUMENT(_ns1__GetImmersiveSoundRendererInfoResponse)

#undef PENDREL_ANSWER_CARRIES_DOCUMENT
