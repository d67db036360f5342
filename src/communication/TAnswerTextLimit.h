#pragma once

#include "AnswerTextLimit.h"
#include "soapStub.h"

// The longest text field an answer of a response type may carry, in bytes
// (AnswerTextLimit.h): the answers that carry documents or the output of
// checks take the document limit, those that carry a show's document the
// bound of a show's, all others the field limit.
template <typename Response>
struct TAnswerTextLimit
{
    static constexpr int value = AnswerTextLimit::FieldText;
};

#define PENDREL_ANSWER_TEXT_LIMIT(Response, limit)                                                                     \
    template <>                                                                                                        \
    struct TAnswerTextLimit<Response>                                                                                  \
    {                                                                                                                  \
        static constexpr int value = limit;                                                                            \
    };
#define PENDREL_ANSWER_CARRIES_DOCUMENT(Response) PENDREL_ANSWER_TEXT_LIMIT(Response, AnswerTextLimit::DocumentText)

PENDREL_ANSWER_CARRIES_DOCUMENT(_ns1__GetCertificateResponse)
PENDREL_ANSWER_CARRIES_DOCUMENT(_ns1__GetCplResponse)
PENDREL_ANSWER_CARRIES_DOCUMENT(_ns1__GetErrorMessageMapResponse)
PENDREL_ANSWER_CARRIES_DOCUMENT(_ns1__GetErrorMessagesResponse)
PENDREL_ANSWER_CARRIES_DOCUMENT(_ns1__GetExternalStorageItemResponse)
PENDREL_ANSWER_CARRIES_DOCUMENT(_ns1__GetKdmResponse)
PENDREL_ANSWER_CARRIES_DOCUMENT(_ns1__GetScheduleResponse)
PENDREL_ANSWER_CARRIES_DOCUMENT(_ns1__GetSettingsDefinitionResponse)
PENDREL_ANSWER_CARRIES_DOCUMENT(_ns1__GetSettingsResponse)
PENDREL_ANSWER_CARRIES_DOCUMENT(_ns1__GetShowAndCplListResponse)
PENDREL_ANSWER_CARRIES_DOCUMENT(_ns1__GetVersionDetailsResponse)
PENDREL_ANSWER_CARRIES_DOCUMENT(_ns1__GetCplCheckStatusResponse)
PENDREL_ANSWER_CARRIES_DOCUMENT(_ns1__GetFileSystemCheckStatusResponse)
PENDREL_ANSWER_CARRIES_DOCUMENT(_ns1__GetTestSettingsStatusResponse)
PENDREL_ANSWER_CARRIES_DOCUMENT(_ns1__GetImmersiveSoundRendererInfoResponse)

// A show's document: the console opens every show it saves.
PENDREL_ANSWER_TEXT_LIMIT(_ns1__GetSelectedShowResponse, AnswerTextLimit::ShowText)
PENDREL_ANSWER_TEXT_LIMIT(_ns1__GetShowResponse, AnswerTextLimit::ShowText)

#undef PENDREL_ANSWER_CARRIES_DOCUMENT
#undef PENDREL_ANSWER_TEXT_LIMIT
