/*
 * Fixes at compile time how many elements an answer of each response type may hold. Code that
 * names a response type reads the constant `value`: the general template gives the record bound,
 * and a specialization further down replaces it for a type that carries a list. Nothing runs and
 * no state is kept. A specialization has to be seen before the first use that would instantiate
 * the general template for its type, so the table stands beside the template.
 */
#pragma once

#include "AnswerXmlBounds.h"
#include "soapStub.h"

#include <cstddef>

// The most elements an answer of a response type may hold: an answer of one
// record (however many fields, its documents carried as text) holds a few
// dozen, and is refused beyond AnswerXmlBounds::MaxRecordElements; an answer
// that carries a list, however short, at any depth, grows with it and has
// no bound but its size and the number of its items.
template <typename Response>
struct TAnswerElementBound
{
    // Also what a type without a line below gets, such as _ns1__GetCplResponse. A response that
    // gains a list but no line still compiles, and its longer answers are then refused.
    static constexpr std::size_t value = AnswerXmlBounds::MaxRecordElements;
};

// A full specialization takes nothing over from the general template, so it must define `value`
// itself. Naming a type twice is a redefinition and does not compile.
#define PENDREL_ANSWER_CARRIES_LIST(Response)                                                                          \
    template <>                                                                                                        \
    struct TAnswerElementBound<Response>                                                                               \
    {                                                                                                                  \
        static constexpr std::size_t value = AnswerXmlBounds::AnyElements;                                             \
    };

// The order of the lines has no effect. A type may also have its single record in TAnswerRecord,
// as _ns1__GetPlayerStatusResponse does: the two tables are independent, and a list inside that
// record is enough to need a line here.
PENDREL_ANSWER_CARRIES_LIST(_ns1__GetAllProjectorMacrosResponse)
PENDREL_ANSWER_CARRIES_LIST(_ns1__GetCertificateListResponse)
PENDREL_ANSWER_CARRIES_LIST(_ns1__GetCplCheckOptionsResponse)
PENDREL_ANSWER_CARRIES_LIST(_ns1__GetCplCheckStatusResponse)
PENDREL_ANSWER_CARRIES_LIST(_ns1__GetCplIdListResponse)
PENDREL_ANSWER_CARRIES_LIST(_ns1__GetCplInformationResponse)
PENDREL_ANSWER_CARRIES_LIST(_ns1__GetCplListResponse)
PENDREL_ANSWER_CARRIES_LIST(_ns1__GetCueListResponse)
PENDREL_ANSWER_CARRIES_LIST(_ns1__GetCurrentSessionsResponse)
PENDREL_ANSWER_CARRIES_LIST(_ns1__GetDeleteCplErrorsResponse)
PENDREL_ANSWER_CARRIES_LIST(_ns1__GetDeleteKdmErrorsResponse)
PENDREL_ANSWER_CARRIES_LIST(_ns1__GetDeleteShowErrorsResponse)
PENDREL_ANSWER_CARRIES_LIST(_ns1__GetExternalStorageListResponse)
PENDREL_ANSWER_CARRIES_LIST(_ns1__GetExternalStorageParsingStatusResponse)
PENDREL_ANSWER_CARRIES_LIST(_ns1__GetFileSystemCheckOptionsResponse)
PENDREL_ANSWER_CARRIES_LIST(_ns1__GetFileSystemCheckStatusResponse)
PENDREL_ANSWER_CARRIES_LIST(_ns1__GetGpioStatusResponse)
PENDREL_ANSWER_CARRIES_LIST(_ns1__GetIngestJobListResponse)
PENDREL_ANSWER_CARRIES_LIST(_ns1__GetInputClipListResponse)
PENDREL_ANSWER_CARRIES_LIST(_ns1__GetKdmIdListResponse)
PENDREL_ANSWER_CARRIES_LIST(_ns1__GetKdmListResponse)
PENDREL_ANSWER_CARRIES_LIST(_ns1__GetLiveIpStreamingDetectionStatusResponse)
PENDREL_ANSWER_CARRIES_LIST(_ns1__GetMonitoringDefinitionResponse)
PENDREL_ANSWER_CARRIES_LIST(_ns1__GetMonitoringValuesResponse)
PENDREL_ANSWER_CARRIES_LIST(_ns1__GetParsedCplListPageResponse)
PENDREL_ANSWER_CARRIES_LIST(_ns1__GetParsedKdmListPageResponse)
PENDREL_ANSWER_CARRIES_LIST(_ns1__GetParsedShowListPageResponse)
PENDREL_ANSWER_CARRIES_LIST(_ns1__GetPlayerStatusResponse)
PENDREL_ANSWER_CARRIES_LIST(_ns1__GetProjectorMacrosResponse)
PENDREL_ANSWER_CARRIES_LIST(_ns1__GetProjectorTestPatternsResponse)
PENDREL_ANSWER_CARRIES_LIST(_ns1__GetRAIDStatusResponse)
PENDREL_ANSWER_CARRIES_LIST(_ns1__GetShowAndCplListResponse)
PENDREL_ANSWER_CARRIES_LIST(_ns1__GetShowIdListResponse)
PENDREL_ANSWER_CARRIES_LIST(_ns1__GetShowInformationResponse)
PENDREL_ANSWER_CARRIES_LIST(_ns1__GetShowListResponse)
PENDREL_ANSWER_CARRIES_LIST(_ns1__GetSpecialClipListResponse)
PENDREL_ANSWER_CARRIES_LIST(_ns1__GetUserListResponse)

#undef PENDREL_ANSWER_CARRIES_LIST
