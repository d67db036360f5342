// Alternative-content input clips and the detection of live IP streams.

#include "CAdapterArgument.h"
#include "CInputClip.h"
#include "CInputClipInformation.h"
#include "CLiveIpStreamingDetectionSource.h"
#include "CLiveIpStreamingDetectionStatus.h"
#include "CSoapStringArray.h"
#include "CWebServiceProxyCall.h"
#include "ResultCode.h"

// The mirror image of fromInputClip(): both carry the same thirteen fields, so a field added to
// one has to be added to the other, or it is lost when a clip is read from the server and sent
// back.
CInputClip CWebServiceProxy::toInputClip(const ns1__InputClipInformation &in)
{
    CInputClip clip;
    clip.setTitle(toQString(in.Title));
    clip.setDurationInMilliseconds(in.DurationInMilliseconds);
    clip.setContentKind(toQString(in.ContentKind));
    clip.setProjectorMacro(toQString(in.ProjectorMacro));
    clip.setInputType(toQString(in.InputType));
    clip.setSourceIpAddress(toQString(in.SourceIpAddress));
    clip.setSourcePort(in.SourcePort);
    clip.setNetworkInterface(toQString(in.NetworkInterface));
    clip.setVideoPID(toQString(in.VideoPID));
    clip.setAudioPID(toQString(in.AudioPID));
    clip.setTextPID(toQString(in.TextPID));
    clip.setAudioDelayInMilliseconds(in.AudioDelayInMilliseconds);
    // The record keeps the error as a signed int, the message as an unsigned one. A code above
    // 2147483647 shows up as negative here, 4294967295 as -1, and the cast in fromInputClip()
    // turns it back into the same number.
    clip.setError(static_cast<int>(in.Error));
    return clip;
}

// Returns the element by value; addInputClip() keeps it in a local, because its request stores
// only the address.
ns1__InputClipInformation CWebServiceProxy::fromInputClip(const CInputClip &in)
{
    ns1__InputClipInformation clip;
    clip.Title = toStdString(in.getTitle());
    clip.DurationInMilliseconds = in.getDurationInMilliseconds();
    clip.ContentKind = toStdString(in.getContentKind());
    clip.ProjectorMacro = toStdString(in.getProjectorMacro());
    clip.InputType = toStdString(in.getInputType());
    clip.SourceIpAddress = toStdString(in.getSourceIpAddress());
    clip.SourcePort = in.getSourcePort();
    clip.NetworkInterface = toStdString(in.getNetworkInterface());
    clip.VideoPID = toStdString(in.getVideoPID());
    clip.AudioPID = toStdString(in.getAudioPID());
    clip.TextPID = toStdString(in.getTextPID());
    clip.AudioDelayInMilliseconds = in.getAudioDelayInMilliseconds();
    clip.Error = static_cast<unsigned int>(in.getError());
    return clip;
}

// Appends the server's clips to the caller's collection without emptying it first. On failure
// nothing is added and the code of callServer() is returned as it is.
int CWebServiceProxy::getInputClipList(CInputClipInformation *clips)
{
    if (isMissingArgument(clips, "getInputClipList"))
        return ResultCode::TransportFailure;
    _ns1__GetInputClipList request;
    _ns1__GetInputClipListResponse response;
    const int result = callServer("CWebServiceProxy::getInputClipList Soap error %d\n",
        &sms_USCORE1Soap12::__ns1__GetInputClipList, request, response,
        &_ns1__GetInputClipListResponse::GetInputClipListResult);
    // A successful answer without a list leaves the collection as it was and still returns
    // Success.
    if (result == ResultCode::Success && response.list) {
        for (const ns1__InputClipInformation *clip : response.list->InputClipInformation) {
            // Entries are pointers; the test is needed because toInputClip() takes a reference and
            // could not cope with a null one.
            if (clip)
                clips->addInputClip(toInputClip(*clip));
        }
    }
    return result;
}

int CWebServiceProxy::addInputClip(CInputClip *clip)
{
    if (isMissingArgument(clip, "addInputClip", "a clip"))
        return ResultCode::TransportFailure;
    // A local copy in the message's own type. It must outlive callServer(), which reads it through
    // request.clip.
    ns1__InputClipInformation element = fromInputClip(*clip);
    _ns1__AddInputClip request;
    request.clip = &element;
    _ns1__AddInputClipResponse response;
    return callServer("CWebServiceProxy::addInputClip Soap error %d\n",
        &sms_USCORE1Soap12::__ns1__AddInputClip, request, response,
        &_ns1__AddInputClipResponse::AddInputClipResult);
}

// The title is the only key that is sent, so it has to match the title the server knows the clip
// by, as getInputClipList() delivers it.
int CWebServiceProxy::deleteInputClip(QString title)
{
    _ns1__DeleteInputClip request;
    request.inputClipTitle = toStdString(title);
    _ns1__DeleteInputClipResponse response;
    return callServer("CWebServiceProxy::deleteInputClip Soap error %d\n",
        &sms_USCORE1Soap12::__ns1__DeleteInputClip, request, response,
        &_ns1__DeleteInputClipResponse::DeleteInputClipResult);
}

// Hands the server the interface, address and port to examine. The result says only how this
// request went; what was found is read with getLiveIpStreamingDetectionStatus().
int CWebServiceProxy::startLiveIpStreamingDetection(CLiveIpStreamingDetectionSource *source)
{
    if (isMissingArgument(source, "startLiveIpStreamingDetection", "a source"))
        return ResultCode::TransportFailure;
    ns1__LiveIpStreamingDetectionSource element;
    element.NetworkInterface = toStdString(source->getNetworkInterface());
    element.SourceIpAddress = toStdString(source->getSourceIpAddress());
    // The message has a signed port while the record's is converted here, and the status call
    // casts it back to unsigned. Real port numbers, 0 to 65535, fit both types, so for them the
    // casts change nothing.
    element.SourcePort = static_cast<int>(source->getSourcePort());
    _ns1__StartLiveIpStreamingDetection request;
    request.source = &element;
    _ns1__StartLiveIpStreamingDetectionResponse response;
    return callServer("CWebServiceProxy::startLiveIpStreamingDetection Soap error %d\n",
        &sms_USCORE1Soap12::__ns1__StartLiveIpStreamingDetection, request, response,
        &_ns1__StartLiveIpStreamingDetectionResponse::StartLiveIpStreamingDetectionResult);
}

// A PID list absent from the answer leaves the record's list as it was.
int CWebServiceProxy::getLiveIpStreamingDetectionStatus(CLiveIpStreamingDetectionStatus *status)
{
    // The check comes first because the code below writes through status without testing it again.
    if (isMissingArgument(status, "getLiveIpStreamingDetectionStatus"))
        return ResultCode::TransportFailure;
    _ns1__GetLiveIpStreamingDetectionStatus request;
    _ns1__GetLiveIpStreamingDetectionStatusResponse response;
    const int result = callServer("CWebServiceProxy::getLiveIpStreamingDetectionStatus Soap error %d\n",
        &sms_USCORE1Soap12::__ns1__GetLiveIpStreamingDetectionStatus, request, response,
        &_ns1__GetLiveIpStreamingDetectionStatusResponse::GetLiveIpStreamingDetectionStatusResult);
    // Two cases leave here with the record untouched: a failed call, and a successful one whose
    // answer holds no status. The second returns Success, so the caller cannot tell from the code
    // that nothing was filled in.
    if (result != ResultCode::Success || !response.status)
        return result;
    const ns1__LiveIpStreamingDetectionStatus &in = *response.status;
    // This is the error the detection reports about itself, separate from the result of the call:
    // the method can return Success while the record holds an error.
    status->setError(in.Error);
    status->setIsRunning(in.IsRunning);
    status->setNetworkInterface(toQString(in.NetworkInterface));
    status->setSourcePort(static_cast<unsigned int>(in.SourcePort));
    status->setSourceIPAddress(toQString(in.SourceIpAddress));
    // Each of the three lists is tested on its own, so an answer with audio but no video PIDs
    // replaces the audio list only. When the same record is reused for polling, a list may thus
    // stem from an earlier answer.
    if (in.AudioPID)
        status->setAudioPIDList(CSoapStringArray::toStringList(in.AudioPID));
    if (in.VideoPID)
        status->setVideoPIDList(CSoapStringArray::toStringList(in.VideoPID));
    if (in.TextPID) {
        // Converted once into a local, since the log line and the record both need the list.
        const QStringList textPids = CSoapStringArray::toStringList(in.TextPID);
        CLogger::Debug(QStringLiteral("<CWebServiceProxy::getLiveIpStreamingDetectionStatus %1")
                           .arg(textPids.join(QLatin1Char(' '))));
        status->setTextPIDList(textPids);
    }
    return result;
}
