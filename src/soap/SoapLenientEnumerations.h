#pragma once

// The enumerations of the content records that a later server may extend,
// declared here for C++ (soapStub.h includes this file; the interface header
// types.h declares them for soapcpp2 with the same names, in the same order).
// Each has a fixed underlying type and one member more than the schema:
// Unrecognised, what the console's reader (SoapLenientEnumerations.cpp)
// makes of a value it does not know. It is never written.

enum ns1__ContentState : int {
    ns1__ContentState__Idle,
    ns1__ContentState__SelectedInPlayer,
    ns1__ContentState__BeingIngested,
    ns1__ContentState__BeingChecked,
    ns1__ContentState__Deleted,
    ns1__ContentState__Unrecognised = -1
};

enum ns1__IntegrityState : int {
    ns1__IntegrityState__NotChecked,
    ns1__IntegrityState__Valid,
    ns1__IntegrityState__Corrupted,
    ns1__IntegrityState__Incomplete,
    ns1__IntegrityState__Unrecognised = -1
};

enum ns1__MainPictureEncodingType : int {
    ns1__MainPictureEncodingType__Unknown,
    ns1__MainPictureEncodingType__Mpeg2,
    ns1__MainPictureEncodingType__Jpeg2000,
    ns1__MainPictureEncodingType__Jpeg2000_USCOREStereoscopic,
    ns1__MainPictureEncodingType__Unrecognised = -1
};
